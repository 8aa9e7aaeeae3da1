// SPDX-License-Identifier: GPL-3.0-or-later
// A printed PDF read back with `pdftotext -bbox`: each page's size and the
// words on it with their boxes, in points from the page's top-left corner.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

struct PdfLine {
    double xMin, yMin; // of its first word
    double xMax;       // of its last word
    std::string text;  // its words joined by single blanks
};

struct PdfPage {
    double width, height;
    std::vector<PdfWord> words;
    // The words gathered into lines (words whose tops lie within a point of
    // each other), top to bottom.
    std::vector<PdfLine> Lines() const;
    // The same for text turned a quarter turn counter-clockwise on the sheet
    // (a landscape page printed on upright paper): positions are given in the
    // landscape page's own frame, x along the sheet's height from its bottom
    // and y along its width from its left.
    std::vector<PdfLine> TurnedLines() const;
};

// The pages, or none (with `error` set) when pdftotext cannot read the file.
std::vector<PdfPage> ReadPdfPages(const std::string& path, std::string& error);
// The document's title as `pdfinfo` tells it (the job's document name), or
// an empty text.
std::string ReadPdfTitle(const std::string& path);
