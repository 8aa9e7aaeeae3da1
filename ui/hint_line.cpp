// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_line.h"

#include "app/app_state.h"
#include "late/shown_order.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"
#include "tracking/tracking_settings.h"

#include <cstring>
#include <optional>
#include <string>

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

void SetHintText(const std::string& text, bool utf8 = false) {
    std::strncpy(App.HintText, text.c_str(), sizeof App.HintText - 1);
    App.HintInUtf8 = utf8;
}

void SetViewOnlyHint() {
    SetHintText(Store.ViewOnlyHint, true);
}

// The late order's line, or nothing when the order shown is not late.
std::string LateLineOf(HWND window) {
    const std::optional<ArrivalJudgement> shown = JudgeShownOrder(window);
    return shown && IsLate(*shown) ? LateHintText(*shown) : std::string();
}

// A control's own hint; one that has none shows the late order's line, and
// the Ship # and Status hints say what they have to do with it.
void ChooseControlText(HWND window, HWND control) {
    App.HintInUtf8 = false;
    if (LoadString(App.AppInstance, HintStringOf(control), App.HintText, sizeof App.HintText) == 0)
        App.HintText[0] = '\0';
    if (App.HintText[0] == '\0') {
        SetHintText(LateLineOf(window));
        return;
    }
    const int id = GetDlgCtrlID(control);
    if (id != IDC_STATUS && id != IDC_SHIPNUMBER)
        return;
    if (const std::optional<ArrivalJudgement> shown = JudgeShownOrder(window)) {
        const std::string mention = id == IDC_STATUS ? ArrivalMention(*shown) : DaysLateMention(*shown);
        if (!mention.empty())
            SetHintText(std::string(App.HintText) + " " + mention);
    }
}

void ChooseText(HWND window, std::intptr_t request) {
    if (request != HintRedraw)
        App.HintChosenBy = request;
    if (request == HintNotice)
        return; // the notice stays, over the mode's instruction too
    if (request == HintOfFocus)
        request = reinterpret_cast<std::intptr_t>(GetFocus());
    if (request == HintProgramLine) {
        if (Store.ViewOnly)
            SetViewOnlyHint();
        else
            SetHintText(ProgramLine);
    } else if (request == HintShownOrder) {
        SetHintText(LateLineOf(window));
    } else if (request != HintRedraw) {
        const HWND control = reinterpret_cast<HWND>(request);
        const int id = GetDlgCtrlID(control);
        if (Store.ViewOnly && ChangesDataFiles(id))
            SetViewOnlyHint();
        else
            ChooseControlText(window, control);
    }
    if (App.EditMode != ModeNormal)
        SetHintText(App.ModeHint);
    App.HintText[sizeof App.HintText - 1] = '\0';
}

} // namespace

void ShowHint(HWND window, std::intptr_t request) {
    if (request == App.LastHint)
        return;
    // A repaint draws a notice again as it stands, and a late order's line as
    // the order stands now.
    if (request == HintRedraw && (App.LastHint == HintNotice || App.LastHint == HintShownOrder))
        request = App.LastHint;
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
    ChooseText(window, request);
    // One line at the top left of the panel, cut at its right edge, "&" shown as is.
    RECT box{6, h - 18, w - 4, h - 3};
    const int length = static_cast<int>(std::strlen(App.HintText));
    (App.HintInUtf8 ? DrawTextUtf8 : DrawText)(dc, App.HintText, length, &box, DT_NOPREFIX);
    // Read aloud as the window's status bar, each new hint as it comes.
    (App.HintInUtf8 ? SetStatusLineTextUtf8 : SetStatusLineText)(window, &box, App.HintText);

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
    SetHintText(text);
    App.HintText[sizeof App.HintText - 1] = '\0';
    App.LastHint = HintRedraw; // a notice is drawn even when one is up already
    ShowHint(window, HintNotice);
}

void ShowLateOrderHint(HWND window) {
    const bool late = !LateLineOf(window).empty();
    if (!late && App.LastHint != HintShownOrder)
        return;
    App.LastHint = HintRedraw; // drawn even when it is up already
    ShowHint(window, late ? HintShownOrder : HintOfFocus);
}

void ShowHintAgain(HWND window) {
    const std::intptr_t request = App.HintChosenBy;
    if (request == HintShownOrder) {
        ShowLateOrderHint(window);
    } else if (request == HintOfFocus || IsWindow(reinterpret_cast<HWND>(request))) {
        App.LastHint = HintRedraw;
        ShowHint(window, request);
    }
}
