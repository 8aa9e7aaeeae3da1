// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, rectangles, brushes, stock objects and the life of selected objects,
// read back pixel by pixel.
#include "tests/platform/gdi/gdi_canvas.h"

namespace {

// Draws shapes on the white canvas and reads single pixels back, mostly in pairs: the last one a
// shape should cover and the first one it should not. Other tests follow the life of GDI objects,
// from selection through deletion, and what the calls return when they refuse. Pixels are read in
// device coordinates, so the same checks work after a change of mapping mode. The colours here are
// the exact ones expected of the stock pens and brushes.
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Gray = RGB(128, 128, 128);
constexpr COLORREF LightGray = RGB(192, 192, 192);

using ShapesTest = CanvasTest;

} // namespace

TEST_F(ShapesTest, RectangleFramesWithThePenAndFillsWithTheBrushRightAndBottomExcluded) {
    SelectObject(Canvas(), GetStockObject(BLACK_PEN));
    SelectObject(Canvas(), GetStockObject(LTGRAY_BRUSH));
    ASSERT_TRUE(Rectangle(Canvas(), 10, 20, 30, 40));
    EXPECT_EQ(DevicePixel(10, 20), Black);
    // The corner (30, 40) is excluded, so the frame's last column is 29 and its last row 39.
    EXPECT_EQ(DevicePixel(29, 39), Black);
    EXPECT_EQ(DevicePixel(29, 30), Black);
    EXPECT_EQ(DevicePixel(11, 21), LightGray);
    EXPECT_EQ(DevicePixel(28, 38), LightGray);
    EXPECT_EQ(DevicePixel(30, 30), White);
    EXPECT_EQ(DevicePixel(20, 40), White);
    EXPECT_EQ(DevicePixel(9, 30), White);
    // Only the black frame counts as dark: the light gray filling sums to 576, above the limit of
    // 384 in DarkBox.
    const RECT box = DarkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 40);
}

TEST_F(ShapesTest, RectangleWithoutAPenFillsOnePixelLess) {
    SelectObject(Canvas(), GetStockObject(NULL_PEN));
    SelectObject(Canvas(), GetStockObject(BLACK_BRUSH));
    Rectangle(Canvas(), 10, 10, 20, 20);
    const RECT box = DarkBox();
    // With no pen the outermost column and row stay unpainted: the fill covers 10 to 18, and 19 is
    // the exclusive edge.
    EXPECT_EQ(box.right, 19);
    EXPECT_EQ(box.bottom, 19);
}

TEST_F(ShapesTest, LineToDrawsFromTheCurrentPositionAndStopsShortOfTheEnd) {
    // A width of 0 asks for a line one pixel wide, which the white pixel at (24, 49) confirms.
    HPEN gray = CreatePen(PS_SOLID, 0, Gray);
    HGDIOBJ previous = SelectObject(Canvas(), gray);
    MoveTo(Canvas(), 5, 50);
    LineTo(Canvas(), 25, 50);
    // Each line leaves out its end point but moves the current position there, so (25, 50) is
    // painted by this second line, not by the first.
    LineTo(Canvas(), 25, 10);
    EXPECT_EQ(DevicePixel(5, 50), Gray);
    EXPECT_EQ(DevicePixel(24, 50), Gray);
    EXPECT_EQ(DevicePixel(25, 50), Gray); // the start of the second line
    EXPECT_EQ(DevicePixel(25, 11), Gray);
    EXPECT_EQ(DevicePixel(25, 10), White);
    EXPECT_EQ(DevicePixel(4, 50), White);
    EXPECT_EQ(DevicePixel(24, 49), White);
    // MoveTo hands back the position the lines left.
    const DWORD last = MoveTo(Canvas(), 0, 0);
    EXPECT_EQ(LOWORD(last), 25);
    EXPECT_EQ(HIWORD(last), 10);
    // Selecting the old pen hands back the one it replaces; after that the gray pen is free to be
    // deleted.
    EXPECT_EQ(SelectObject(Canvas(), previous), gray);
    EXPECT_TRUE(DeleteObject(gray));
}

TEST_F(ShapesTest, WhitePenOnGray) {
    SelectObject(Canvas(), GetStockObject(NULL_PEN));
    RECT all{0, 0, 200, 100};
    FillRect(Canvas(), &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SelectObject(Canvas(), GetStockObject(WHITE_PEN));
    MoveTo(Canvas(), 10, 10);
    LineTo(Canvas(), 10, 20);
    EXPECT_EQ(DevicePixel(10, 10), White);
    EXPECT_EQ(DevicePixel(10, 19), White);
    // The line's end point keeps the gray of the ground.
    EXPECT_EQ(DevicePixel(10, 20), Gray);
    EXPECT_EQ(DevicePixel(199, 99), Gray);
}

TEST_F(ShapesTest, FillRectCoversTheRectangleWithoutItsRightAndBottomEdges) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT rect{2, 3, 12, 8};
    ASSERT_TRUE(FillRect(Canvas(), &rect, red));
    EXPECT_EQ(DevicePixel(2, 3), RGB(255, 0, 0));
    // The rectangle covers columns 2 to 11 and rows 3 to 7, so this is its last pixel.
    EXPECT_EQ(DevicePixel(11, 7), RGB(255, 0, 0));
    EXPECT_EQ(DevicePixel(12, 7), White);
    EXPECT_EQ(DevicePixel(11, 8), White);
    DeleteObject(red);
}

TEST_F(ShapesTest, LoEnglishRectangleUsesHundredthsOfAnInchWithYUp) {
    // 96 pixels an inch: one inch square from the corner downwards.
    SetMapMode(Canvas(), MM_LOENGLISH);
    SelectObject(Canvas(), GetStockObject(BLACK_BRUSH));
    // Since y grows upwards, the lower edge is at -100. A hundred hundredths of an inch at 96
    // pixels an inch give the 96 expected below.
    Rectangle(Canvas(), 0, 0, 100, -100);
    const RECT box = DarkBox();
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 96);
    EXPECT_EQ(box.bottom, 96);
    // The mode returned also shows that DarkBox, which switches to MM_TEXT for each pixel, put the
    // old one back.
    EXPECT_EQ(SetMapMode(Canvas(), MM_TEXT), MM_LOENGLISH);
}

TEST_F(ShapesTest, PatternBrushTilesItsBitmap) {
    // A 2 x 2 checker drawn through a second memory DC.
    HDC tileDc = CreateCompatibleDC(Canvas());
    HBITMAP tile = CreateCompatibleBitmap(tileDc, 2, 2);
    HGDIOBJ old = SelectObject(tileDc, tile);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // The two squares lie on the diagonal and the rest of the tile stays white, so a pixel of the
    // pattern is black where x + y is even: (5, 5) is black, (6, 7) white.
    RECT a{0, 0, 1, 1};
    RECT b{1, 1, 2, 2};
    FillRect(tileDc, &a, black);
    FillRect(tileDc, &b, black);
    // The tile is deselected and its DC deleted before the brush is made from it.
    SelectObject(tileDc, old);
    DeleteDC(tileDc);
    HBRUSH pattern = CreatePatternBrush(tile);
    DeleteObject(tile); // the brush keeps its own copy
    RECT area{0, 0, 8, 8};
    FillRect(Canvas(), &area, pattern);
    EXPECT_EQ(DevicePixel(0, 0), Black);
    EXPECT_EQ(DevicePixel(1, 0), White);
    EXPECT_EQ(DevicePixel(5, 5), Black);
    EXPECT_EQ(DevicePixel(6, 7), White);
    DeleteObject(pattern);
}

TEST_F(ShapesTest, BitBltCopiesPartOfAMemoryBitmap) {
    HDC source = CreateCompatibleDC(Canvas());
    HBITMAP picture = CreateCompatibleBitmap(source, 20, 10);
    HGDIOBJ old = SelectObject(source, picture);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT left{0, 0, 10, 10};
    // Only the left half is painted. In the copy, columns 100 to 109 are therefore blue, and
    // column 110 shows the white of the source's right half.
    FillRect(source, &left, blue);
    BITMAP description{};
    ASSERT_EQ(GetObject(picture, sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmWidth, 20);
    EXPECT_EQ(description.bmHeight, 10);
    ASSERT_TRUE(BitBlt(Canvas(), 100, 50, description.bmWidth, description.bmHeight, source, 0, 0, SRCCOPY));
    EXPECT_EQ(DevicePixel(100, 50), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(109, 59), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(110, 50), White);
    EXPECT_EQ(DevicePixel(99, 50), White);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
    DeleteObject(blue);
}

TEST_F(ShapesTest, DeletingASelectedObjectIsHarmless) {
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ previous = SelectObject(Canvas(), red);
    EXPECT_TRUE(DeleteObject(red));
    // Still drawn with until it is deselected; it cannot be selected again.
    MoveTo(Canvas(), 0, 0);
    LineTo(Canvas(), 5, 0);
    EXPECT_EQ(DevicePixel(0, 0), RGB(255, 0, 0));
    // The deleted pen is still handed back as the previous object. Once it is deselected it is
    // gone, so selecting or deleting it again fails.
    EXPECT_EQ(SelectObject(Canvas(), previous), red);
    EXPECT_EQ(SelectObject(Canvas(), red), nullptr);
    EXPECT_FALSE(DeleteObject(red));
}

TEST_F(ShapesTest, StockObjectsSurviveDeletion) {
    HGDIOBJ brush = GetStockObject(LTGRAY_BRUSH);
    EXPECT_EQ(brush, GetStockObject(LTGRAY_BRUSH));
    // Deleting a stock object reports success but does nothing: the same handle still fills below.
    EXPECT_TRUE(DeleteObject(brush));
    RECT rect{0, 0, 4, 4};
    EXPECT_TRUE(FillRect(Canvas(), &rect, static_cast<HBRUSH>(brush)));
    EXPECT_EQ(DevicePixel(0, 0), LightGray);
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_NE(GetStockObject(SYSTEM_FONT), nullptr);
}

TEST_F(ShapesTest, SelectObjectOfABitmapIntoAWindowlessPrinterLikeDcFails) {
    // The measure returns an empty size because this test writes no text.
    HDC recording = CreateRecordingDC([](const std::string&) { return SIZE{}; });
    HBITMAP picture = CreateCompatibleBitmap(recording, 4, 4);
    // Such a DC takes no bitmap, and with no pixels to read GetPixel answers CLR_INVALID.
    EXPECT_EQ(SelectObject(recording, picture), nullptr);
    EXPECT_EQ(GetPixel(recording, 0, 0), CLR_INVALID);
    DeleteDC(recording);
    DeleteObject(picture);
}

TEST_F(ShapesTest, DeviceCapsOfAMemoryDcAreItsBitmap) {
    EXPECT_EQ(GetDeviceCaps(Canvas(), HORZRES), 200);
    EXPECT_EQ(GetDeviceCaps(Canvas(), VERTRES), 100);
    EXPECT_EQ(GetDeviceCaps(Canvas(), LOGPIXELSX), 96);
    // A null DC answers 0 instead of failing.
    EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
}

TEST_F(ShapesTest, ABitmapIsSelectedIntoOneMemoryDcAtATime) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(first, 4, 4);
    HGDIOBJ old = SelectObject(first, picture);
    EXPECT_NE(old, nullptr);
    // The refusal lasts only while the first DC holds the bitmap; once it is deselected there, the
    // same call succeeds.
    EXPECT_EQ(SelectObject(second, picture), nullptr);
    // A fresh memory DC's own bitmap takes no drawing.
    RECT rect{0, 0, 1, 1};
    // The call reports success although nothing is painted, so its result does not prove that a DC
    // has a usable bitmap.
    EXPECT_TRUE(FillRect(second, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    SelectObject(first, old);
    EXPECT_NE(SelectObject(second, picture), nullptr);
    DeleteDC(first);
    // The second DC still holds the picture, so it is deleted before the picture is.
    DeleteDC(second);
    DeleteObject(picture);
}

TEST_F(ShapesTest, AbsurdFontHeightsDoNotBreakTheDc) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs one type throughout.
    for (int height : {-2147483647 - 1, 2147483647, -100000}) {
        HFONT font = CreateFont(height, 2147483647, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HGDIOBJ previous = SelectObject(Canvas(), font);
        SIZE size{};
        // Extreme heights must still give a font that can be measured and drawn with; the size
        // itself is not checked.
        EXPECT_TRUE(GetTextExtentPoint(Canvas(), "x", 1, &size)) << height;
        EXPECT_TRUE(TextOut(Canvas(), 0, 0, "x", 1));
        SelectObject(Canvas(), previous);
        DeleteObject(font);
    }
}
