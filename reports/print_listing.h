// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report listing: a header of the listing's first two lines on
// every page, then 53 report lines a page from line 3 on; line 2, the rule
// under the header, is never printed. Positions are device units of the
// printer, from the top left corner of the printable area.
#pragma once

#include "platform/windows.h"

#include <functional>
#include <string>

// Line height and character width of the print font, from the printable
// area in device pixels.
struct ListingPrintMetrics {
    int lineHeight;
    int charWidth;
};
ListingPrintMetrics ListingMetricsFor(int horizontalResolution, int verticalResolution);

constexpr int ListingLinesPerPage = 53;
constexpr int ListingLeft = 60;
constexpr int ListingTop = 150;
constexpr int ListingLineLimit = 94; // characters of a line that are printed

// The lines of a listing: line i as the listing's text control holds it.
struct ListingLines {
    int count;
    std::function<std::string(int index)> lineAt; // at most ListingLineLimit characters
};

// The lines of a report text: lines end at CR LF, and the text's closing CR LF
// leaves an empty last line, as in the listing's control.
ListingLines ListingLinesOfText(const std::string& text);
// The lines of a dialog's text control.
ListingLines ListingLinesOfControl(HWND dialog, int controlId);

enum class ListingPrinted { Printed, Cancelled, Failed };

// Prints on the printer's device context as one job named `documentName`,
// into the file `output` when not null. Failed, with nothing printed, when
// the printer refuses the job or its file cannot be written whole
// (LastPrintFileFailure says why); Cancelled when the person cancelled the
// PDF printer's save dialog. The caller keeps and deletes the device context.
ListingPrinted PrintListingOn(HDC printer, const char* documentName, const char* output, const ListingLines& lines);

// Prints the lines of the dialog's control on the default printer; the
// printer error when there is none, it refuses the job or its file cannot be
// written, nothing when the save dialog was cancelled.
void PrintListing(const char* documentName, HWND dialog, int controlId);
