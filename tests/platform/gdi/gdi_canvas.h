// SPDX-License-Identifier: GPL-3.0-or-later
// A white picture to draw on through a memory DC, and what a test reads back
// from it: pixel colours and the box of the dark pixels.
#pragma once

#include "platform/gdi.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

class CanvasTest : public WindowsFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh canvas of that many device pixels (replacing the one of SetUp).
    void MakeCanvas(int width, int height, HDC like = nullptr);
    HDC Canvas() const { return dc_; }
    // The pixel in device coordinates, whatever the mapping mode.
    COLORREF DevicePixel(int x, int y) const;
    // The smallest rectangle holding every pixel darker than mid-gray
    // (right and bottom exclusive); empty when there is none.
    RECT DarkBox() const;

    int width_ = 0;
    int height_ = 0;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void Release();
};
