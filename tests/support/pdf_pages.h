// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file read back as a person would see it, from `pdftotext -bbox` and
// `pdfinfo` (poppler-utils): each page's size, the words on it with their
// boxes and the words gathered into lines, in points from the page's top-left
// corner.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

struct PdfLine {
    double xMin, yMin;          // of its first word
    double xMax;                // of its last word
    std::string text;           // its words joined by single blanks
    std::vector<PdfWord> words; // left to right
};

struct PdfPage {
    double width, height;
    std::vector<PdfWord> words; // as pdftotext gives them
    // The words gathered into lines (words whose tops lie within a point of
    // each other), top to bottom.
    std::vector<PdfLine> lines;
    // The same for text turned a quarter turn counter-clockwise on the sheet
    // (a landscape page printed on upright paper): positions are given in the
    // landscape page's own frame, x along the sheet's height from its bottom
    // and y along its width from its left.
    std::vector<PdfLine> TurnedLines() const;
};

// The pages, or none (with `error` set) when pdftotext cannot read the file.
std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error);
// The pages, or none when the file cannot be read.
std::vector<PdfPage> ReadPdfPages(const std::string& path);
// The first word of the page with that text, or null.
const PdfWord* FindWord(const PdfPage& page, const std::string& text);
// A field of the document's information as `pdfinfo` tells it ("Title",
// "Creator"), without the blanks around it; empty when there is none.
std::string ReadPdfInfo(const std::string& path, const std::string& field);
