// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/gdi/gdi_canvas.h"

#include <algorithm>

// Keeps one memory DC with a bitmap selected into it for a test to draw on, and reads pixels back
// from it. A canvas is made for each test and may be replaced during it; the old one is released
// first. The folder fixture is set up before the canvas and torn down after it.
void CanvasTest::SetUp() {
    WindowsFolderTest::SetUp();
    MakeCanvas(200, 100);
}

void CanvasTest::TearDown() {
    Release();
    WindowsFolderTest::TearDown();
}

void CanvasTest::Release() {
    if (dc_ != nullptr) {
        // The bitmap is deselected before it is deleted. A null dc_ marks that nothing is held, so
        // releasing twice does no harm.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
        dc_ = nullptr;
    }
}

void CanvasTest::MakeCanvas(int width, int height, HDC like) {
    Release();
    width_ = width;
    height_ = height;
    dc_ = CreateCompatibleDC(like);
    bitmap_ = CreateCompatibleBitmap(dc_, width, height);
    ASSERT_NE(bitmap_, nullptr);
    previous_ = SelectObject(dc_, bitmap_);
}

COLORREF CanvasTest::DevicePixel(int x, int y) const {
    // In MM_TEXT one unit is one pixel; the caller's mode is put back afterwards.
    const int mode = SetMapMode(dc_, MM_TEXT);
    const COLORREF colour = GetPixel(dc_, x, y);
    SetMapMode(dc_, mode);
    return colour;
}

RECT CanvasTest::DarkBox() const {
    // The box starts inside out, so the first dark pixel sets all four sides. Any hit makes right
    // at least 1, hence 0 below means none was found.
    RECT box{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const COLORREF c = DevicePixel(x, y);
            // The sum of the channels counts: mid-gray gives exactly 384 and is not dark, but pure
            // red with 255 is.
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    if (box.right == 0) {
        return RECT{};
    }
    return box;
}
