// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/pdf_pages.h"

#include "tests/support/run_program.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The number of `name="…"` within a tag's text, or 0.
double Attribute(const std::string& tag, const char* name) {
    // The blank in front ties the match to the start of an attribute's name, so a longer name with
    // the same ending is not taken.
    const std::string opening = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(opening);
    // atof stops at the closing quote: width="612.0" gives 612.0.
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + opening.size());
}

std::string Unescaped(std::string text) {
    // "&amp;" last, so that an escaped "&lt;" stays "&lt;".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The search goes on one past the character just put in, so a new "&" is not read again:
    // "&amp;amp;" becomes "&amp;" and stays so.
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), plain);
    return text;
}

// The <page …> and <word …>text</word> elements of pdftotext's XHTML.
std::vector<PdfPage> ParseBoxes(const std::string& html) {
    std::vector<PdfPage> pages;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        // The blank after the name keeps out longer tag names, and a closing tag fails at its
        // slash.
        const bool page = html.compare(at, 6, "<page ") == 0;
        const bool word = html.compare(at, 6, "<word ") == 0;
        if (!page && !word)
            continue;
        const std::size_t close = html.find('>', at);
        if (close == std::string::npos)
            break;
        const std::string tag = html.substr(at, close - at);
        if (page) {
            pages.push_back({Attribute(tag, "width"), Attribute(tag, "height"), {}, {}});
        } else if (!pages.empty()) {
            // The text runs to the next tag. With no further "<", find gives npos, which min cuts
            // to the end of the text. A word before the first page has no page to go to and is
            // dropped.
            const std::size_t end = std::min(html.find('<', close), html.size());
            pages.back().words.push_back({Unescaped(html.substr(close + 1, end - close - 1)), Attribute(tag, "xMin"),
                                          Attribute(tag, "yMin"), Attribute(tag, "xMax"), Attribute(tag, "yMax")});
        }
        at = close;
    }
    return pages;
}

// Words whose tops lie within a point of a line's top word belong to it.
std::vector<PdfLine> LinesOf(std::vector<PdfWord> words) {
    // The grouping below looks only at the newest line, so it needs the words in order of their
    // tops.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    std::vector<PdfLine> lines;
    double top = 0.0;
    for (PdfWord& word : words) {
        // Measured from the line's top word, not from the word before, so small steps cannot add
        // up: tops 100.0, 100.6 and 101.2 give two lines, the third word starting the second.
        if (lines.empty() || word.yMin - top >= 1.0) {
            top = word.yMin;
            lines.emplace_back();
        }
        lines.back().words.push_back(std::move(word));
    }
    for (PdfLine& line : lines) {
        std::stable_sort(line.words.begin(), line.words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        // Taken after the sort by xMin, so yMin is the leftmost word's top, which may lie slightly
        // below the line's highest. No line is empty here, as each is created together with its
        // first word.
        line.xMin = line.words.front().xMin;
        line.yMin = line.words.front().yMin;
        line.xMax = line.words.back().xMax;
        for (const PdfWord& word : line.words)
            line.text += (line.text.empty() ? "" : " ") + word.text;
    }
    return lines;
}

} // namespace

// Maps each box into the turned frame and groups it as usual. On a sheet 842 high, a word with x
// 100 to 110 and y 700 to 760 becomes x 82 to 142 and y 100 to 110. Subtracting from the height
// swaps the ends, so yMax gives the new xMin.
std::vector<PdfLine> PdfPage::TurnedLines() const {
    std::vector<PdfWord> turned;
    for (const PdfWord& word : words)
        turned.push_back({word.text, height - word.yMax, word.xMin, height - word.yMin, word.xMax});
    return LinesOf(turned);
}

std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error) {
    const ProgramRun run = RunProgram("pdftotext", {"-bbox", path, "-"});
    // A pdftotext that could not be started gives -1 and so ends here too.
    if (run.exitCode != 0) {
        error = "pdftotext could not read " + path + ": " + run.err;
        return {};
    }
    std::vector<PdfPage> pages = ParseBoxes(run.out);
    // LinesOf sorts its own copy, so page.words keeps pdftotext's order, on which FindWord's first
    // match depends.
    for (PdfPage& page : pages)
        page.lines = LinesOf(page.words);
    return pages;
}

std::vector<PdfPage> ReadPdfPages(const std::string& path) {
    std::string ignored;
    return ReadPdfPages(path, ignored);
}

const PdfWord* FindWord(const PdfPage& page, const std::string& text) {
    const auto found =
        std::find_if(page.words.begin(), page.words.end(), [&](const PdfWord& word) { return word.text == text; });
    // The pointer leads into page.words and holds only while the page lives and its words are not
    // changed.
    return found == page.words.end() ? nullptr : &*found;
}

std::string ReadPdfInfo(const std::string& path, const std::string& field) {
    const ProgramRun run = RunProgram("pdfinfo", {path});
    if (run.exitCode != 0)
        return "";
    // With the colon, a field matches only its whole name: "Page" finds neither "Pages:" nor "Page
    // size:".
    const std::string key = field + ":";
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = std::min(run.out.find('\n', at), run.out.size());
        if (run.out.compare(at, key.size(), key) == 0) {
            const std::string value = run.out.substr(at + key.size(), end - at - key.size());
            const std::size_t first = value.find_first_not_of(" \t");
            const std::size_t last = value.find_last_not_of(" \t\r");
            return first == std::string::npos ? "" : value.substr(first, last - first + 1);
        }
        // After a last line without a newline this lies past the end, and the loop stops.
        at = end + 1;
    }
    return "";
}
