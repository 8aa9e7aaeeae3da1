// SPDX-License-Identifier: GPL-3.0-or-later
// A window's own surface: what GetDC and BeginPaint draw stays there for the
// window's paint to show, and drawing during a paint asks for no new paint.
#include "platform/gdi.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

namespace {

// Puts a small popup on the test desktop whose window procedure paints a blue corner, then reads
// single pixels back to see what its surface has kept. The procedure counts its paints in a
// global, and a second global makes it draw a further line through GetDC. The fixture clears both
// before it creates the window and pumps the waiting messages before a test body starts. A test
// asks for a paint with InvalidateRect and lets PumpMessages deliver it.
const DialogTemplate SurfaceTemplate = {"SURFACE", WS_POPUP | WS_VISIBLE, 0, 0,       100, 50, "",
                                        "",        "MS Sans Serif",       8, nullptr, 0};
const DialogTemplate* const Templates[] = {&SurfaceTemplate};
const ModuleObject SurfaceModule = {"Vantrel", Templates, 1,       nullptr, 0,       nullptr, 0,
                                    nullptr,   0,         nullptr, 0,       nullptr, 0};

int paints = 0;
bool drawDuringPaint = false;

// Paints a blue corner with BeginPaint and, when asked, draws with GetDC
// during the paint as the main window's hint line does.
LRESULT SURFACEPROC(HWND window, UINT message, WPARAM, LPARAM) {
    // Zero from a dialog procedure leaves the message to the default handling; the 1 after a paint
    // says it was dealt with here.
    if (message != WM_PAINT) {
        return 0;
    }
    ++paints;
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT corner{0, 0, 5, 5};
    FillRect(dc, &corner, blue);
    DeleteObject(blue);
    EndPaint(window, &paint);
    // EndPaint has already run, but WM_PAINT is still being handled, so this ReleaseDC counts as
    // drawing during a paint.
    if (drawDuringPaint) {
        HDC own = GetDC(window);
        MoveTo(own, 0, 10);
        LineTo(own, 10, 10);
        ReleaseDC(window, own);
    }
    return 1;
}

class WindowSurfaceTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        // Cleared before CreateDialog, because the window is created visible and a paint may come
        // before the call returns.
        paints = 0;
        drawDuringPaint = false;
        window_ = CreateDialog(&SurfaceModule, "SURFACE", nullptr, SURFACEPROC);
        ASSERT_NE(window_, nullptr);
        PumpMessages();
    }
    // Takes a fresh DC for each reading, so the colour comes from what the window kept and not
    // from the DC that drew it.
    COLORREF SurfacePixel(int x, int y) {
        HDC dc = GetDC(window_);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window_, dc);
        return colour;
    }
    HWND window_ = nullptr;
};

} // namespace

TEST_F(WindowSurfaceTest, WhatGetDcDrawsStaysOnTheSurface) {
    HDC dc = GetDC(window_);
    ASSERT_NE(dc, nullptr);
    RECT client{};
    GetClientRect(window_, &client);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), client.right);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), client.bottom);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT spot{20, 20, 30, 30};
    FillRect(dc, &spot, red);
    DeleteObject(red);
    EXPECT_EQ(ReleaseDC(window_, dc), 1);
    // The middle of the red spot, well clear of the blue corner, so a paint in between could not
    // hide a loss.
    EXPECT_EQ(SurfacePixel(25, 25), RGB(255, 0, 0));
    EXPECT_EQ(GetDC(nullptr), nullptr);
    EXPECT_EQ(ReleaseDC(window_, nullptr), 0);
}

TEST_F(WindowSurfaceTest, ThePaintDrawsWithBeginPaintOntoTheSameSurface) {
    InvalidateRect(window_, nullptr, TRUE);
    PumpMessages();
    ASSERT_GT(paints, 0);
    EXPECT_EQ(SurfacePixel(0, 0), RGB(0, 0, 255));
    // FillRect leaves out the right and bottom edges, so (4, 4) is the last blue pixel of a
    // rectangle that ends at 5, 5.
    EXPECT_EQ(SurfacePixel(4, 4), RGB(0, 0, 255));
}

TEST_F(WindowSurfaceTest, ReleaseDcOutsideAPaintAsksForOneAndInsideDoesNot) {
    drawDuringPaint = true;
    InvalidateRect(window_, nullptr, TRUE);
    PumpMessages();
    // The second pump lets paints asked for during the first run out before the count is taken; a
    // paint that asked for another would still raise it in the third.
    PumpMessages();
    const int settled = paints;
    ASSERT_GT(settled, 0);
    PumpMessages();
    EXPECT_EQ(paints, settled); // no paint of its own making

    HDC dc = GetDC(window_);
    MoveTo(dc, 0, 20);
    LineTo(dc, 10, 20);
    ReleaseDC(window_, dc);
    PumpMessages();
    EXPECT_GT(paints, settled);
}
