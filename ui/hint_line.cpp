// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_line.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"
#include "tracking/tracking_settings.h"

#include <cstring>

const char* const ProgramLine = "Vantrel   Version 1.0    \xA9 the Vantrel authors";
const char* const CannotStoreLine = "That character cannot be stored, so it was left out";

namespace {

constexpr int StripHeight = 22;

// A control's hint is the string of its ID; the Ship # field tells of its
// double click while the carrier's tracking page is known.
UINT HintStringOf(HWND control) {
    const int id = GetDlgCtrlID(control);
    if (id == IDC_SHIPNUMBER && TrackingUrlOfShownOrder(GetParent(control)))
        return IDS_TRACKSHIPMENT;
    return static_cast<UINT>(id);
}

void ChooseText(std::intptr_t request) {
    if (request == HintNotice)
        return; // the notice stays, over the mode's instruction too
    if (request == HintOfFocus)
        request = reinterpret_cast<std::intptr_t>(GetFocus());
    if (request == HintProgramLine) {
        std::strncpy(App.HintText, App.ViewOnly ? App.ViewOnlyHint.c_str() : ProgramLine, sizeof App.HintText - 1);
    } else if (request != HintRedraw) {
        const HWND control = reinterpret_cast<HWND>(request);
        const int id = GetDlgCtrlID(control);
        if (App.ViewOnly && ChangesDataFiles(id))
            std::strncpy(App.HintText, App.ViewOnlyHint.c_str(), sizeof App.HintText - 1);
        else if (LoadString(App.AppInstance, HintStringOf(control), App.HintText, sizeof App.HintText) == 0)
            App.HintText[0] = '\0';
    }
    if (App.EditMode != ModeNormal)
        std::strncpy(App.HintText, App.ModeHint, sizeof App.HintText - 1);
    App.HintText[sizeof App.HintText - 1] = '\0';
}

} // namespace

void ShowHint(HWND window, std::intptr_t request) {
    if (request == App.LastHint)
        return;
    // A repaint draws a notice again as it stands.
    if (request == HintRedraw && App.LastHint == HintNotice)
        request = HintNotice;
    App.LastHint = request;

    RECT client{};
    GetClientRect(window, &client);
    const int w = client.right;
    const int h = client.bottom;
    HDC dc = GetDC(window);
    HPEN gray = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HPEN lightGray = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));

    // The strip, light gray to its edges, and the sunken panel in it.
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    SelectObject(dc, lightGray);
    Rectangle(dc, 0, h - StripHeight, w, h);
    SelectObject(dc, gray);
    MoveTo(dc, 3, h - 3);
    LineTo(dc, 3, h - 20);
    LineTo(dc, w - 2, h - 20);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    LineTo(dc, w - 2, h - 3);
    LineTo(dc, 3, h - 3);

    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, font);
    ChooseText(request);
    // One line at the top left of the panel, cut at its right edge, "&" shown as is.
    RECT box{6, h - 18, w - 4, h - 3};
    DrawText(dc, App.HintText, static_cast<int>(std::strlen(App.HintText)), &box, DT_NOPREFIX);

    // The edge between the controls and the strip.
    MoveTo(dc, 0, h - 23);
    LineTo(dc, w, h - 23);

    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(gray);
    DeleteObject(lightGray);
    DeleteObject(font);
    ReleaseDC(window, dc);
}

void ShowHintNotice(HWND window, const char* text) {
    std::strncpy(App.HintText, text, sizeof App.HintText - 1);
    App.HintText[sizeof App.HintText - 1] = '\0';
    App.LastHint = HintRedraw; // a notice is drawn even when one is up already
    ShowHint(window, HintNotice);
}
