// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reports/pdf_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace {

// Runs pdftotext and pdfinfo through the shell and turns what they print into pages, lines and
// words. ReadPdfPages walks the page and word tags in the order they come: a page tag opens a
// page, and AddWord puts each later word on the page opened last. Lines therefore stand in order
// of arrival until the final sort by top edge. A pipe that cannot be opened reads as empty output,
// which ends as no pages or an empty title.
std::string RunAndRead(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char block[4096];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;)
            output.append(block, got);
        pclose(pipe);
    }
    return output;
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" has to end as "&lt;",
    // not as "<".
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), plain);
    return text;
}

void AddWord(PdfPage& page, const PdfWord& word) {
    for (PdfLine& line : page.lines) {
        // The top edge of a line stays that of its first word added: with 100.0 there, a word at
        // 100.4 joins the line and one at 100.5 starts another.
        if (std::fabs(line.yMin - word.yMin) < 0.5) {
            if (word.xMin < line.xMin) {
                line.text = word.text + " " + line.text;
                line.xMin = word.xMin;
            } else {
                line.text += " " + word.text;
            }
            const auto at = std::find_if(line.words.begin(), line.words.end(),
                                         [&](const PdfWord& other) { return other.xMin > word.xMin; });
            line.words.insert(at, word);
            return;
        }
    }
    page.lines.push_back(PdfLine{word.xMin, word.yMin, word.text, {word}});
}

} // namespace

std::vector<PdfPage> ReadPdfPages(const std::string& pdfPath) {
    const std::string html = RunAndRead("pdftotext -bbox '" + pdfPath + "' - 2>/dev/null");
    std::vector<PdfPage> pages;
    const std::regex tag(R"re(<page width="([0-9.]+)" height="([0-9.]+)">|)re"
                         R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // Groups 1 and 2 belong to the page tag and 3 to 5 to the word tag, so an unset group 1
        // means a word.
        if (match[1].matched)
            pages.push_back(PdfPage{std::stod(match[1]), std::stod(match[2]), {}});
        else if (!pages.empty())
            AddWord(pages.back(), PdfWord{std::stod(match[3]), std::stod(match[4]), Unescaped(match[5])});
    }
    for (PdfPage& page : pages)
        std::sort(page.lines.begin(), page.lines.end(),
                  [](const PdfLine& a, const PdfLine& b) { return a.yMin < b.yMin; });
    return pages;
}

std::string ReadPdfTitle(const std::string& pdfPath) {
    const std::string info = RunAndRead("pdfinfo '" + pdfPath + "' 2>/dev/null");
    const std::regex title(R"re(Title:\s*([^\n]*))re");
    std::smatch match;
    return std::regex_search(info, match, title) ? std::string(match[1]) : std::string();
}
