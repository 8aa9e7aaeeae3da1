// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file read back as a person would see it: its pages' sizes and the
// words on them with their boxes, from `pdftotext -bbox` (poppler-utils).
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax; // points from the page's top left corner
};

struct PdfPage {
    double width, height; // points
    std::vector<PdfWord> words;
};

// The pages of the file; empty when it cannot be read.
std::vector<PdfPage> ReadPdfPages(const std::string& path);
// The first word of the page with that text, or null.
const PdfWord* FindWord(const PdfPage& page, const std::string& text);
// The Creator of the file's information, from `pdfinfo`.
std::string PdfCreator(const std::string& path);
