// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/printer_pdf_pages.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <unistd.h>

namespace {

// Gets at the contents of a PDF by running the poppler tools and picking values out of their text.
// ReadPdfPages has pdftotext write an HTML file next to the PDF, so that folder must be writable,
// and a regular expression walks its tags into pages and words that FindWord can search.
// PdfCreator goes its own way and reads the lines pdfinfo prints. When a tool cannot be run, the
// result is empty and no error is raised.
std::string Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string(name) + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(tag, match, pattern) ? match[1].str() : std::string();
}

// Turns the character entities of the HTML back into plain text, so that a word written as R&amp;D
// there can be looked up as R&D.
std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), plain);
        }
    }
    return text;
}

} // namespace

std::vector<PdfPage> ReadPdfPages(const std::string& path) {
    const std::string html = path + ".bbox.html";
    const std::string command = "pdftotext -bbox '" + path + "' '" + html + "' 2>/dev/null";
    // A missing tool and a file it cannot read both end here, with a status other than zero.
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    std::ifstream in(html);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text is in memory by now, so the helper file can go before the parsing starts.
    unlink(html.c_str());
    std::vector<PdfPage> pages;
    // The groups are the tag's kind, its attributes and the text up to the next tag. Closing tags
    // do not match, as their slash stands where the name must begin.
    const std::regex tag("<(page|word)([^>]*)>([^<]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string kind = (*it)[1].str();
        const std::string attributes = (*it)[2].str();
        if (kind == "page") {
            pages.push_back(PdfPage{std::atof(Attribute(attributes, "width").c_str()),
                                    std::atof(Attribute(attributes, "height").c_str()),
                                    {}});
        } else if (!pages.empty()) {
            // Words follow their page's tag in the output, so a word belongs to the page added
            // last; one ahead of the first page is dropped. An attribute that is missing reads as
            // 0.
            pages.back().words.push_back(PdfWord{
                Unescape((*it)[3].str()), std::atof(Attribute(attributes, "xMin").c_str()),
                std::atof(Attribute(attributes, "yMin").c_str()), std::atof(Attribute(attributes, "xMax").c_str()),
                std::atof(Attribute(attributes, "yMax").c_str())});
        }
    }
    return pages;
}

// The match is exact, case included. The pointer leads into the page's own vector, so it holds no
// longer than the page does and is lost when its words change.
const PdfWord* FindWord(const PdfPage& page, const std::string& text) {
    for (const PdfWord& word : page.words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

std::string PdfCreator(const std::string& path) {
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    std::string creator;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe) != nullptr) {
            std::string text = line;
            if (text.rfind("Creator:", 0) == 0) {
                text = text.substr(8);
                // The value is padded with spaces and ends with a line break; "Creator:   Writer"
                // and its newline come out as "Writer".
                const auto first = text.find_first_not_of(' ');
                const auto last = text.find_last_not_of(" \r\n");
                creator = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
            }
        }
        pclose(pipe);
    }
    return creator;
}
