// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of a module: XPM text loaded by name or number and copied to a DC.
#include "tests/platform/gdi/gdi_canvas.h"

#include "platform/resource_format.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

namespace {

// Defines a small module of XPM pictures and follows them from lookup to pixels. Bitmaps are found
// by name or number, measured with GetObject and copied to the canvas through a second memory DC,
// while the icon is drawn directly. The pictures are tiny and their colours plain, so a few single
// pixels prove both position and extent.
const char* const Flag[] = {
    "4 3 2 1", "r c #FF0000", "b c #0000FF", "rrbb", "rrbb", "rrbb",
};

// A 2 x 2 icon: black top left, transparent elsewhere.
const char* const Dot[] = {
    "2 2 2 1", "k c #000000", ". c None", "k.", "..",
};

// One picture is entered twice, once with a name only and once with a number only, so either way
// of lookup must give the same 4 x 3 bitmap.
const PictureResource Bitmaps[] = {{0, "FLAG", Flag}, {42, nullptr, Flag}};
const PictureResource Icons[] = {{600, nullptr, Dot}};

// The 1 and the 2 are the lengths of Icons and Bitmaps; they must be changed along with those
// arrays.
const ModuleObject Module = {"Vantrel", nullptr, 0, nullptr, 0, nullptr, 0, Icons, 1, Bitmaps, 2, nullptr, 0};

using BitmapTest = CanvasTest;

} // namespace

TEST_F(BitmapTest, LoadsByNameWithoutRegardToCaseAndByNumber) {
    // The third entry is a number packed into a pointer, so it must not be read or printed as
    // text.
    for (const char* name : {"FLAG", "flag", MAKEINTRESOURCE(42)}) {
        HBITMAP bitmap = LoadBitmap(&Module, name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP description{};
        ASSERT_EQ(GetObject(bitmap, sizeof description, &description), static_cast<int>(sizeof description));
        EXPECT_EQ(description.bmWidth, 4);
        EXPECT_EQ(description.bmHeight, 3);
        DeleteObject(bitmap);
    }
    EXPECT_EQ(LoadBitmap(&Module, "NONE"), nullptr);
    EXPECT_EQ(LoadBitmap(&Module, MAKEINTRESOURCE(7)), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, "FLAG"), nullptr);
}

TEST_F(BitmapTest, SplashWayOfCopyingABitmapToTheWindow) {
    HDC memory = CreateCompatibleDC(Canvas());
    HBITMAP bitmap = LoadBitmap(&Module, "FLAG");
    BITMAP size{};
    GetObject(bitmap, sizeof size, &size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(Canvas(), 4, 8, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    // The bitmap is deselected before it is deleted, and the DC goes last.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EXPECT_EQ(DevicePixel(4, 8), RGB(255, 0, 0));
    // The copy covers columns 4 to 7 and rows 8 to 10, so this is its last pixel; the next two
    // checks lie just outside it.
    EXPECT_EQ(DevicePixel(7, 10), RGB(0, 0, 255));
    EXPECT_EQ(DevicePixel(8, 10), RGB(255, 255, 255));
    EXPECT_EQ(DevicePixel(4, 11), RGB(255, 255, 255));
}

TEST_F(BitmapTest, DrawIconDrawsThePictureAtItsSizeAndLeavesItsTransparentPartAlone) {
    HICON icon = LoadIcon(&Module, MAKEINTRESOURCE(600));
    ASSERT_NE(icon, nullptr);
    RECT all{0, 0, 200, 100};
    // A light gray ground differs from the icon's black and from the canvas's white, so
    // transparent pixels show whether they were left alone.
    FillRect(Canvas(), &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    ASSERT_TRUE(DrawIcon(Canvas(), 10, 20, icon));
    EXPECT_EQ(DevicePixel(10, 20), RGB(0, 0, 0));
    EXPECT_EQ(DevicePixel(11, 20), RGB(192, 192, 192));
    EXPECT_EQ(DevicePixel(10, 21), RGB(192, 192, 192));
    EXPECT_FALSE(DrawIcon(Canvas(), 0, 0, nullptr));
    DestroyIcon(icon);
}
