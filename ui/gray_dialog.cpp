// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gray_dialog.h"

#include "platform/gdi.h"

namespace {

// Answers WM_CTLCOLOR by setting the colours on the device context in wParam and returning a stock
// brush, which nobody has to delete. The two public functions differ in which control kinds they
// pass on to it.
LRESULT Gray(WPARAM wParam) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, GetSysColor(COLOR_SCROLLBAR));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
}

} // namespace

LRESULT GrayDialogColours(WPARAM wParam, LPARAM lParam) {
    const UINT kind = CtlColorKind(reinterpret_cast<HWND>(lParam));
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX)
        return 0;
    return Gray(wParam);
}

LRESULT GrayDialogBackgroundColours(WPARAM wParam, LPARAM lParam) {
    const UINT kind = CtlColorKind(reinterpret_cast<HWND>(lParam));
    // Buttons get 0 here, though GrayDialogColours would gray them.
    if (kind != CTLCOLOR_DLG && kind != CTLCOLOR_STATIC)
        return 0;
    return Gray(wParam);
}
