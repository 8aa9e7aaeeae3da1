// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_face.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

// Paints the main window's owner-drawn picture buttons. DrawButtonFace looks up the control's face
// number, draws frame, picture, edge and caption according to the button's state, and then
// releases the font it made. The face number indexes both the normal and the grayed icons in App,
// so the two sets must keep the same order.
const COLORREF Shadow = RGB(128, 128, 128);

struct Face {
    int id;
    int index;
};
// The four dial buttons share face 1. A control not listed here gets 0 from FaceIndexOf.
const Face Faces[] = {
    {IDC_DIALORDER, 1}, {IDC_DIALSERVICE, 1}, {IDC_DIALSUPPORT, 1}, {IDC_DIALFAX, 1},
    {IDC_TAXGUESS, 2},  {IDC_ENVELOPE, 3},    {IDC_LABEL, 4},       {IDC_MEMO, 5},
    {IDC_SETUP, 6},     {IDC_CLOSE, 7},       {IDC_REPORTS, 8},     {IDC_HELP, 9},
};

// Without an icon the button still gets its frame, edge and caption.
void DrawFaceIcon(HDC dc, int x, int y, HICON icon) {
    if (icon != nullptr)
        DrawIcon(dc, x, y, icon);
}

// A shadow two pixels wide along the inner bottom and right edges, a highlight
// along the inner left and top edges.
void DrawRaisedEdge(HDC dc, const RECT& r) {
    HPEN gray = CreatePen(PS_SOLID, 0, Shadow);
    SelectObject(dc, gray);
    MoveTo(dc, r.left + 1, r.bottom - 2);
    LineTo(dc, r.right - 2, r.bottom - 2);
    LineTo(dc, r.right - 2, r.top);
    MoveTo(dc, r.left + 1, r.bottom - 3);
    LineTo(dc, r.right - 3, r.bottom - 3);
    LineTo(dc, r.right - 3, r.top + 1);
    // Selecting the white pen also takes the gray one out of the device context, which must happen
    // before it is deleted.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    DeleteObject(gray);
    // The highlight comes after the shadow and so wins the pixel they share at the lower left.
    MoveTo(dc, r.left + 1, r.bottom - 3);
    LineTo(dc, r.left + 1, r.top + 1);
    LineTo(dc, r.right - 2, r.top + 1);
}

// A shadow along the inner top and left edges.
void DrawSunkenEdge(HDC dc, const RECT& r) {
    HPEN gray = CreatePen(PS_SOLID, 0, Shadow);
    SelectObject(dc, gray);
    MoveTo(dc, r.right - 1, r.top + 1);
    LineTo(dc, r.left + 1, r.top + 1);
    LineTo(dc, r.left + 1, r.bottom - 1);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(gray);
}

} // namespace

int FaceIndexOf(int controlId) {
    for (const Face& face : Faces)
        if (face.id == controlId)
            return face.index;
    return 0;
}

LRESULT DrawButtonFace(HWND window, WPARAM controlId, const DRAWITEMSTRUCT* item) {
    (void)controlId;
    // Large system fonts put the pictures lower.
    const int top = LOWORD(GetDialogBaseUnits()) >= 9 ? 8 : 4;
    if (item->CtlType != ODT_BUTTON)
        return 0;
    HDC dc = item->hDC;
    RECT r{};
    GetClientRect(item->hwndItem, &r);
    const RECT caption = r;

    HFONT font = CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    // The font has to be selected before the caption is measured, since GetTextExtent uses the
    // current font.
    SelectObject(dc, font);
    char text[80] = "";
    GetDlgItemText(window, static_cast<int>(item->CtlID), text, sizeof text);
    const int length = static_cast<int>(std::strlen(text));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const int textWidth = LOWORD(GetTextExtent(dc, text, length));

    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) {
        const int face = FaceIndexOf(static_cast<int>(item->CtlID));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        // A second black frame marks focus or a change of selection. `r` shrinks by a pixel on
        // each side so that the edge falls inside it, while `caption` keeps the full size and the
        // text stays put.
        if ((item->itemAction & ODA_SELECT) || (item->itemState & ODS_FOCUS)) {
            Rectangle(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
            r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        }
        // Centres the caption, less one pixel: a button 80 wide with a text of 30 gives 40 - 15 -
        // 1 = 24, and 25 while pressed.
        int x = caption.right / 2 - textWidth / 2 - 1;
        int y = caption.bottom - 14;
        // Pressed is tested before disabled. Picture and caption both move one pixel right and
        // down from their raised place, which makes the button seem to sink.
        if (item->itemState & ODS_SELECTED) {
            DrawFaceIcon(dc, r.right / 2 - 16, top, App.FaceIcons[face]);
            DrawSunkenEdge(dc, r);
            x += 1;
            y += 1;
        } else if (item->itemState & ODS_DISABLED) {
            DrawFaceIcon(dc, r.right / 2 - 17, top - 1, App.GrayFaceIcons[face]);
            DrawRaisedEdge(dc, r);
            SetTextColor(dc, Shadow);
        } else {
            DrawFaceIcon(dc, r.right / 2 - 17, top - 1, App.FaceIcons[face]);
            DrawRaisedEdge(dc, r);
        }
        TextOut(dc, x, y, text, length);
    }

    // The stock font replaces Arial first, because a font still selected must not be deleted.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    return 0;
}
