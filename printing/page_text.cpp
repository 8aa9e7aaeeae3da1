// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_text.h"

#include "platform/windows.h"
#include "printing/layout_numbers.h"
#include "store/settings.h"

// Prepares a device context for label and envelope text, measures and writes single lines in it,
// and collects the return address lines to print. A PageFont has to be alive while lines are
// measured or written, because extents and positions depend on the font it selects and the mapping
// mode it sets. WaitCursor and PageFont do their work in constructor and destructor, so their
// scope decides how long each effect lasts.
WaitCursor::WaitCursor() {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

WaitCursor::~WaitCursor() {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// The font is created before previous_ is initialised, since members follow their declaration
// order and SelectObject needs the finished font.
PageFont::PageFont(HDC page, int points, const char* face)
    : page_(page), font_(CreateFont(FontHeightForPoints(points), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, face)),
      previous_(SelectObject(page, font_)) {
    SetTextColor(page, RGB(0, 0, 0));
    SetBkMode(page, TRANSPARENT);
    SetMapMode(page, MM_LOENGLISH);
}

// The font is selected out of the page first, because GDI does not delete a font that is still
// selected.
PageFont::~PageFont() {
    if (previous_ != nullptr)
        SelectObject(page_, previous_);
    if (font_ != nullptr)
        DeleteObject(font_);
}

SIZE MeasureLine(HDC page, const std::string& line) {
    // The extent packs the width into the low word and the height into the high word: 0x00100064
    // is 100 wide and 16 high.
    const DWORD extent = GetTextExtent(page, line.data(), static_cast<int>(line.size()));
    return {LOWORD(extent), HIWORD(extent)};
}

std::array<SIZE, 4> MeasureLines(HDC page, const AddressLines& lines) {
    std::array<SIZE, 4> extents;
    for (std::size_t i = 0; i < lines.size(); ++i)
        extents[i] = MeasureLine(page, lines[i]);
    return extents;
}

// With y growing upwards, a distance below the corner becomes a negative coordinate: a top of 50
// is drawn at y = -50.
void WriteLine(HDC page, int x, int top, const std::string& line) {
    if (!line.empty())
        TextOut(page, x, -top, line.data(), static_cast<int>(line.size()));
}

std::vector<std::string> PrintedReturnLines() {
    std::vector<std::string> printed;
    for (const SettingKey* key :
         {&Setting::CompanyName, &Setting::Address1, &Setting::Address2, &Setting::CityStateZip}) {
        char line[Setting::CompanyName.longestValue + 1];
        ReadSetting(*key, line, sizeof line);
        // A line that is not printed takes no place in the result, so the lines after it move up
        // and the count may be below four.
        if (PrintsReturnLine(line))
            printed.emplace_back(line);
    }
    return printed;
}

std::vector<int> HeightsOf(HDC page, const std::vector<std::string>& lines) {
    std::vector<int> heights;
    for (const std::string& line : lines)
        heights.push_back(MeasureLine(page, line).cy);
    return heights;
}
