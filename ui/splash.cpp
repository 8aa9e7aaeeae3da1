// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"
#include "ui/gray_dialog.h"

#include <cstring>

// The last line names the licence where a proprietary program reserved its
// rights: the program is free software, as the About box and --version say.
const SplashLine SplashLines[5] = {
    {5, "Vantrel  -  Version 1.0"}, {15, "Keeps track of what"}, {25, "you order."},
    {45, "\xA9 Vantrel authors"},   {55, "Licence: GPLv3+"},
};

namespace {

// Copies the bitmap whole to (x, y) of the painted window.
void DrawBitmap(HDC dc, HDC memory, const char* name, int x, int y) {
    HBITMAP bitmap = LoadBitmap(App.AppInstance, name);
    if (bitmap == nullptr)
        return;
    BITMAP size{};
    GetObject(bitmap, sizeof size, &size);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
}

// The whole window, frame included, takes the size of the client area and is
// centred on the screen.
void CentreSplash(HWND dialog) {
    RECT client{};
    RECT screen{};
    GetClientRect(dialog, &client);
    GetWindowRect(GetDesktopWindow(), &screen);
    const POINT at = SplashPosition(client.right, client.bottom, screen.right, screen.bottom);
    MoveWindow(dialog, at.x, at.y, client.right, client.bottom, FALSE);
}

void PaintSplash(HWND dialog) {
    HFONT font = CreateFont(-9, 5, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(dialog, &paint);
    HDC memory = CreateCompatibleDC(dc);
    DrawBitmap(dc, memory, "BRINDLESW", 5, 70);
    DrawBitmap(dc, memory, "VANTREL", 4, 8);
    DeleteDC(memory);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, font);
    for (const SplashLine& line : SplashLines)
        TextOut(dc, 186, line.y, line.text, static_cast<int>(std::strlen(line.text)));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    EndPaint(dialog, &paint);
}

void CloseSplash(HWND dialog) {
    KillTimer(dialog, SplashTimerID);
    App.SplashWindow = nullptr;
    DestroyWindow(dialog);
}

// The name picture, centred across the box with its middle at five twelfths
// of the client height.
void PaintAbout(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(dialog, &paint);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = LoadBitmap(App.AppInstance, "VANTREL");
    if (bitmap != nullptr) {
        BITMAP size{};
        GetObject(bitmap, sizeof size, &size);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        const int x = client.right / 2 - size.bmWidth / 2;
        const int y = static_cast<int>(client.bottom * (5.0 / 12.0)) - size.bmHeight / 2;
        BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    EndPaint(dialog, &paint);
}

} // namespace

POINT SplashPosition(int clientWidth, int clientHeight, int screenRight, int screenBottom) {
    return POINT{screenRight / 2 - clientWidth / 2, screenBottom / 2 - clientHeight / 2};
}

LRESULT SPLASHPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        CentreSplash(dialog);
        SetTimer(dialog, SplashTimerID, SplashMilliseconds, nullptr);
        return 1;
    case WM_PAINT:
        PaintSplash(dialog);
        return 1;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    case WM_TIMER:
        CloseSplash(dialog);
        return 1;
    default:
        return 0;
    }
}

LRESULT ABOUTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return 1;
    case WM_PAINT:
        PaintAbout(dialog);
        return 1;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    case WM_COMMAND:
        // Only OK closes the box; Esc's IDCANCEL does nothing.
        if (CommandId(wParam) != IDC_ABOUTOK)
            return 0;
        EndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}
