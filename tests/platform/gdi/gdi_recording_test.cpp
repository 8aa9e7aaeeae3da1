// SPDX-License-Identifier: GPL-3.0-or-later
// The recording DC of the tests: every TextOut kept with the font as asked,
// extents from the test's function, the DC's state kept as on any other DC.
#include "platform/gdi.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <string>

namespace {

using RecordingTest = WindowsFolderTest;

// Checks the DC that records text instead of drawing it. This function is its measure, ten units a
// character and 21 high, so the extents expected can be worked out by hand. The tests draw through
// the ordinary calls, then read the record while the DC still exists.
SIZE TwentyOneHigh(const std::string& text) {
    return SIZE{static_cast<int>(text.size()) * 10, 21};
}

} // namespace

TEST_F(RecordingTest, RecordsTextWithTheSelectedFontAsAskedFor) {
    HDC dc = CreateRecordingDC(TwentyOneHigh);
    ASSERT_NE(dc, nullptr);
    HFONT font = CreateFont(-18, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH, "Times New Roman");
    HGDIOBJ previous = SelectObject(dc, font);
    // SetMapMode returns the mode it replaces, which shows here that a new DC starts in MM_TEXT
    // and at the end of the test that the mode was kept.
    EXPECT_EQ(SetMapMode(dc, MM_LOENGLISH), MM_TEXT);
    EXPECT_TRUE(TextOut(dc, 325, -159, "Acme Supply", 11));
    // An empty text still makes a record of its own, so three are expected below.
    EXPECT_TRUE(TextOut(dc, 325, -180, "", 0));
    // With the first font back, the next text must be recorded under the face "System".
    SelectObject(dc, previous);
    TextOut(dc, 1, 2, "plain", 5);

    const auto& recorded = RecordedTextOf(dc);
    // This must stop the test on failure, since the lines below index the records.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].x, 325);
    EXPECT_EQ(recorded[0].y, -159);
    EXPECT_EQ(recorded[0].text, "Acme Supply");
    EXPECT_EQ(recorded[0].face, "Times New Roman");
    EXPECT_EQ(recorded[0].fontHeight, -18);
    EXPECT_EQ(recorded[1].text, "");
    EXPECT_EQ(recorded[2].face, "System");
    EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_LOENGLISH);
    DeleteObject(font);
    DeleteDC(dc);
}

TEST_F(RecordingTest, ExtentsComeFromTheTestsFunction) {
    HDC dc = CreateRecordingDC(TwentyOneHigh);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint(dc, "abc", 3, &size));
    // Three characters at ten units each.
    EXPECT_EQ(size.cx, 30);
    EXPECT_EQ(size.cy, 21);
    // The width is packed in the low word and the height in the high word, so even an empty text
    // reports the height of 21.
    EXPECT_EQ(GetTextExtent(dc, "", 0), static_cast<DWORD>(MAKELPARAM(0, 21)));
    DeleteDC(dc);
}

TEST_F(RecordingTest, StandsForALetterPageAtThreeHundredDpi) {
    HDC dc = CreateRecordingDC(TwentyOneHigh);
    // At 300 dots an inch, 2400 by 3150 is an area of 8 by 10.5 inches.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3150);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    // Drawing calls are accepted and leave nothing behind.
    EXPECT_TRUE(Rectangle(dc, 0, 0, 10, 10));
    MoveTo(dc, 0, 0);
    EXPECT_TRUE(LineTo(dc, 10, 10));
    EXPECT_TRUE(RecordedTextOf(dc).empty());
    DeleteDC(dc);
}

TEST_F(RecordingTest, AnUnknownDcHasNoRecord) {
    // A null DC gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(RecordedTextOf(nullptr).empty());
}
