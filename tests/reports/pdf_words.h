// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a PDF file with their boxes, as pdftotext -bbox reads them.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    double xMin;
    double yMin;
    std::string text;
};

// A line of a page: the words that share one top edge, left to right.
struct PdfLine {
    double xMin;
    double yMin;
    std::string text;           // the words joined by single blanks
    std::vector<PdfWord> words; // left to right
};

struct PdfPage {
    double width;
    double height;
    std::vector<PdfLine> lines; // top to bottom
};

// Empty when the file cannot be read.
std::vector<PdfPage> ReadPdfPages(const std::string& pdfPath);
// The document's title, from pdfinfo.
std::string ReadPdfTitle(const std::string& pdfPath);
