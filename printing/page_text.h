// SPDX-License-Identifier: GPL-3.0-or-later
// What label and envelope drawing share: the hourglass for the length of the
// drawing, the page's font, and measuring and writing lines whose top lies a
// distance below the corner of the printable area (MM_LOENGLISH, y upwards).
#pragma once

#include "platform/gdi.h"
#include "printing/address_lines.h"

#include <array>
#include <string>
#include <vector>

// Shows the hourglass while it lives and the arrow after.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A variable-pitch font of that face at the points' character height, selected
// into the page with black text on a transparent background in MM_LOENGLISH;
// the page's previous font is selected again and this one deleted at the end.
class PageFont {
public:
    PageFont(HDC page, int points, const char* face);
    ~PageFont();
    PageFont(const PageFont&) = delete;
    PageFont& operator=(const PageFont&) = delete;

private:
    HDC page_;
    HFONT font_;
    HGDIOBJ previous_;
};

SIZE MeasureLine(HDC page, const std::string& line);
std::array<SIZE, 4> MeasureLines(HDC page, const AddressLines& lines);
// Draws the line with its top `top` below the corner; an empty line draws nothing.
void WriteLine(HDC page, int x, int top, const std::string& line);

// The lines of the user's own return address (CompanyName, Address1, Address2
// and CityStateZip of the settings file) that are printed, in order.
std::vector<std::string> PrintedReturnLines();
std::vector<int> HeightsOf(HDC page, const std::vector<std::string>& lines);
