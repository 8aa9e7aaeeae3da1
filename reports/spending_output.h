// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart as a PNG picture and on paper.
#pragma once

#include "platform/types.h"
#include "reports/print_listing.h"
#include "reports/spending_chart.h"

#include <string>

constexpr int SpendingPictureWidth = 1600;
constexpr int SpendingPictureHeight = 1000;
inline constexpr const char* SpendingDocumentName = "Spending Chart";

// Makes the drawing ready (the platform's drawing and its fonts, which take a
// while the first time), so that it can be done while the files are read.
void PrepareSpendingDrawing();

// The chart in the screen's look, at 1600 x 1000 pixels, as the bytes of a
// PNG file; empty when the picture cannot be made.
std::string SpendingPngBytes(const SpendingChart& chart);

// Prints the chart as a job of one page on the printer's device context,
// scaled to its printable area, into the file `output` when not null, as the
// listing is printed: Failed, with nothing printed, when the printer refuses
// the job or its file cannot be written whole; Cancelled when the person
// cancelled the PDF printer's save dialog. The caller keeps and deletes the
// device context.
ListingPrinted PrintSpendingOn(HDC printer, const char* documentName, const char* output, const SpendingChart& chart);

// Prints the chart on the default printer, in landscape; the printer error
// when there is none, it refuses the job or its file cannot be written, as
// the listing's Print says; nothing when the save dialog was cancelled.
void PrintSpendingChart(const SpendingChart& chart);
