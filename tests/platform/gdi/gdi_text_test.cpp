// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and text: stand-in faces with the originals' widths, what negative and
// positive heights ask for, extents and where TextOut puts the text cell.
#include "tests/platform/gdi/gdi_canvas.h"

#include <cstring>
#include <string>

namespace {

HFONT MakeFont(int height, const char* face, int width = 0, int weight = FW_NORMAL) {
    return CreateFont(height, width, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

SIZE Extent(HDC dc, const std::string& text) {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size));
    return size;
}

// A font selected for the length of a test, deselected and deleted after it.
class SelectedFont {
public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), font_(font), previous_(SelectObject(dc, font)) {}
    ~SelectedFont() {
        SelectObject(dc_, previous_);
        DeleteObject(font_);
    }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

using TextTest = CanvasTest;

} // namespace

struct FaceWidth {
    const char* face;
    const char* text;
    int width; // the original face's advance widths at a character height of 100
};

class FaceWidthTest : public CanvasTest, public ::testing::WithParamInterface<FaceWidth> {};

TEST_P(FaceWidthTest, StandInsHaveTheOriginalsWidths) {
    const FaceWidth& c = GetParam();
    SelectedFont font(Canvas(), MakeFont(-100, c.face));
    EXPECT_NEAR(Extent(Canvas(), c.text).cx, c.width, 1) << c.face;
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceWidthTest,
                         ::testing::Values(FaceWidth{"Arial", "Hello", 228}, FaceWidth{"arial", "Hello", 228},
                                           FaceWidth{"MS Sans Serif", "Hello", 228},
                                           FaceWidth{"Times New Roman", "Hello", 222},
                                           FaceWidth{"Courier New", "Hello", 300},
                                           FaceWidth{"Courier New", "iiiii", 300}));

TEST_F(TextTest, NegativeHeightIsTheCharacterHeightAndTheExtentTheCell) {
    // Arial asked for 12 pixels of character height has a 14-pixel cell
    // (ascent 11, descent 3), as on Windows.
    SelectedFont font(Canvas(), MakeFont(-12, "Arial"));
    EXPECT_EQ(Extent(Canvas(), "Hello").cy, 14);
    EXPECT_EQ(Extent(Canvas(), "").cy, 14);
    EXPECT_EQ(Extent(Canvas(), "").cx, 0);
    const DWORD packed = GetTextExtent(Canvas(), "Hello", 5);
    EXPECT_EQ(LOWORD(packed), Extent(Canvas(), "Hello").cx);
    EXPECT_EQ(HIWORD(packed), 14);
}

TEST_F(TextTest, PositiveHeightIsTheCellHeight) {
    for (int cell : {14, 20, 40}) {
        SelectedFont font(Canvas(), MakeFont(cell, "Arial"));
        EXPECT_NEAR(Extent(Canvas(), "Hg").cy, cell, 1) << cell;
    }
}

TEST_F(TextTest, ZeroHeightGivesADefaultFont) {
    SelectedFont font(Canvas(), MakeFont(0, "Arial"));
    const SIZE size = Extent(Canvas(), "Hello");
    EXPECT_GT(size.cy, 10);
    EXPECT_LT(size.cy, 30);
}

TEST_F(TextTest, WidthStretchesTheAverageCharacter) {
    // The report's print font: 10 characters of a fixed-pitch face 22 wide.
    SelectedFont font(Canvas(), MakeFont(-52, "Courier New", 22));
    EXPECT_NEAR(Extent(Canvas(), "ABCDEFGHIJ").cx, 220, 3);
    EXPECT_EQ(Extent(Canvas(), "").cy, Extent(Canvas(), "ABC").cy);
}

TEST_F(TextTest, BoldIsWiderThanNormal) {
    int normal = 0;
    {
        SelectedFont font(Canvas(), MakeFont(-40, "Arial"));
        normal = Extent(Canvas(), "Vantrel").cx;
    }
    SelectedFont font(Canvas(), MakeFont(-40, "Arial", 0, FW_BOLD));
    EXPECT_GT(Extent(Canvas(), "Vantrel").cx, normal);
}

TEST_F(TextTest, TheFontKeepsItsDescriptionAsAskedFor) {
    HFONT font = MakeFont(-18, "Times New Roman", 0, FW_THIN);
    LOGFONT description{};
    ASSERT_EQ(GetObject(font, sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lfHeight, -18);
    EXPECT_EQ(description.lfWeight, FW_THIN);
    EXPECT_STREQ(description.lfFaceName, "Times New Roman");
    // The listing's way: change the face and make a font from the description.
    std::strcpy(description.lfFaceName, "Courier New");
    HFONT changed = CreateFontIndirect(&description);
    {
        SelectedFont selected(Canvas(), changed);
        EXPECT_EQ(Extent(Canvas(), "MMMM").cx, Extent(Canvas(), "iiii").cx);
    }
    DeleteObject(font);
    EXPECT_EQ(GetObject(font, sizeof description, &description), 0);
}

TEST_F(TextTest, TextOutPutsTheTopOfTheCellAtY) {
    MakeCanvas(200, 100);
    SelectedFont font(Canvas(), MakeFont(-40, "Arial"));
    SetBkMode(Canvas(), TRANSPARENT);
    const SIZE cell = Extent(Canvas(), "H");
    ASSERT_TRUE(TextOut(Canvas(), 30, 20, "H", 1));
    const RECT ink = DarkBox();
    // Liberation Sans at 40 pixels: ascent 37, capitals 29 high, so the
    // letter's top lies 8 below the cell's top and it stands on the baseline.
    EXPECT_NEAR(ink.top, 20 + 8, 1);
    EXPECT_NEAR(ink.bottom, 20 + 37, 1);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.left, 30 + 5);
    EXPECT_LE(ink.right, 30 + cell.cx);
}

TEST_F(TextTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    SelectedFont font(Canvas(), MakeFont(-12, "Arial"));
    SetBkColor(Canvas(), RGB(0, 0, 255));
    SetTextColor(Canvas(), RGB(255, 0, 0));
    const SIZE cell = Extent(Canvas(), "ab");
    TextOut(Canvas(), 10, 10, "ab", 2);
    EXPECT_EQ(DevicePixel(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(10 + cell.cx - 1, 10 + cell.cy - 1), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(10 + cell.cx, 10), RGB(255, 255, 255));
    EXPECT_EQ(DevicePixel(10, 10 + cell.cy), RGB(255, 255, 255));
}

TEST_F(TextTest, LoEnglishTextStandsBelowItsTopAtMinusY) {
    // 96 pixels an inch: a hundredth of an inch is 0.96 pixel.
    MakeCanvas(200, 200);
    SetMapMode(Canvas(), MM_LOENGLISH);
    SetBkMode(Canvas(), TRANSPARENT);
    SelectedFont font(Canvas(), MakeFont(-50, "Arial"));
    const SIZE cell = Extent(Canvas(), "H");
    // 50 hundredths are 48 pixels of em, a cell of 56 pixels: 58 hundredths.
    EXPECT_NEAR(cell.cy, 58, 1);
    TextOut(Canvas(), 50, -100, "H", 1);
    const RECT ink = DarkBox();
    // The letter's top is 0.96 * 100 plus its distance below the cell's top.
    EXPECT_GT(ink.top, 96);
    EXPECT_LT(ink.top, 96 + 20);
    EXPECT_LE(ink.bottom, 96 + 56);
    EXPECT_NEAR(ink.left, 48, 6);
}

TEST_F(TextTest, ExtentsOfAPrinterLikeDeviceScaleWithItsResolution) {
    HDC recording = CreateRecordingDC([](const std::string&) { return SIZE{}; });
    MakeCanvas(400, 400, recording);
    DeleteDC(recording);
    EXPECT_EQ(GetDeviceCaps(Canvas(), LOGPIXELSY), 300);
    SetMapMode(Canvas(), MM_LOENGLISH);
    SelectedFont font(Canvas(), MakeFont(-18, "Times New Roman"));
    // 18 hundredths at 300 dpi are 54 pixels of em; the cell is 1.15 em,
    // i.e. about 21 hundredths of an inch.
    EXPECT_NEAR(Extent(Canvas(), "Acme").cy, 21, 1);
    EXPECT_NEAR(Extent(Canvas(), "Hello").cx, 40, 1); // 222 * 0.18
}

TEST_F(TextTest, DrawTextWritesLinesFromTheTopAndClipsToTheRectangle) {
    MakeCanvas(200, 100);
    SetBkMode(Canvas(), TRANSPARENT);
    SelectedFont font(Canvas(), MakeFont(-12, "Arial"));
    RECT rect{10, 10, 60, 30};
    const int height = DrawText(Canvas(), "MMMMMMMMMMMMMMMMMMMM", -1, &rect, DT_NOPREFIX);
    EXPECT_EQ(height, 14);
    const RECT ink = DarkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 60);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 24);
}

TEST_F(TextTest, TextOfAWrongDcOrNoTextIsHarmless) {
    EXPECT_FALSE(TextOut(nullptr, 0, 0, "x", 1));
    EXPECT_TRUE(TextOut(Canvas(), 0, 0, nullptr, 0));
    EXPECT_EQ(GetTextExtent(nullptr, "x", 1), 0u);
    EXPECT_EQ(DarkBox().right, 0);
}
