// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/printing/pdf_text.h"

#include "tests/printing/private_cups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace {

// Reads a quoted number from a tag. A missing attribute gives 0.0, which a caller can't tell from
// a real zero.
double Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string(name) + "=\"([-0-9.]+)\"");
    std::smatch found;
    return std::regex_search(tag, found, pattern) ? std::atof(found[1].str().c_str()) : 0.0;
}

// The ampersand entity comes last so that text is decoded once: "&amp;lt;" becomes "&lt;" and not
// "<".
std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // The search resumes one past the replacement, which is a single character, so a decoded
        // "&" can't begin another entity.
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

} // namespace

namespace {

std::vector<PdfLine> LinesOf(std::vector<PdfWord> sorted) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMin - b.yMin) >= 1.0 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    std::vector<PdfLine> lines;
    for (const PdfWord& word : sorted) {
        // A word is compared with the top of the line's first word, not of the word before it, so
        // small differences can't add up along a line.
        if (!lines.empty() && std::abs(lines.back().yMin - word.yMin) < 1.0) {
            lines.back().text += " " + word.text;
            lines.back().xMax = word.xMax;
        } else {
            lines.push_back({word.xMin, word.yMin, word.xMax, word.text});
        }
    }
    return lines;
}

} // namespace

std::vector<PdfLine> PdfPage::Lines() const {
    return LinesOf(words);
}

// The sheet's height less y becomes x, and x becomes y. Subtracting swaps the ends, so yMax
// supplies the new xMin: on a sheet 792 high, y from 700 to 750 becomes x from 42 to 92.
std::vector<PdfLine> PdfPage::TurnedLines() const {
    std::vector<PdfWord> turned;
    for (const PdfWord& word : words)
        turned.push_back({height - word.yMax, word.xMin, height - word.yMin, word.xMax, word.text});
    return LinesOf(turned);
}

// On success `error` is left as it was, so pass it in empty if it is to be tested afterwards.
std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error) {
    int status = 0;
    const std::string html = RunProgram({"pdftotext", "-bbox", path, "-"}, status);
    std::vector<PdfPage> pages;
    if (status != 0) {
        error = "pdftotext could not read " + path + ": " + html;
        return pages;
    }
    // One pattern matches both kinds of tag, so pages and words arrive in document order and a
    // word belongs to the latest page. Only the word alternative fills the first group.
    const std::regex tag(R"(<page [^>]*>|<word [^>]*>([^<]*)</word>)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string whole = (*it)[0].str();
        if (whole.rfind("<page", 0) == 0) {
            pages.push_back({Attribute(whole, "width"), Attribute(whole, "height"), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back({Attribute(whole, "xMin"), Attribute(whole, "yMin"), Attribute(whole, "xMax"),
                                          Attribute(whole, "yMax"), Unescape((*it)[1].str())});
        }
    }
    return pages;
}

std::string ReadPdfTitle(const std::string& path) {
    int status = 0;
    const std::string info = RunProgram({"pdfinfo", path}, status);
    std::smatch found;
    // The title must start a line of the output; the first group takes that line start, so the
    // text itself is in the second.
    if (status != 0 || !std::regex_search(info, found, std::regex("(^|\n)Title: *([^\n]*)")))
        return "";
    return found[2].str();
}
