// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/listing_font.h"

#include "app/app_state.h"
#include "platform/gdi.h"

#include <cstring>

namespace {

// The dialog's font description with a fixed-pitch "Courier New" face, thin.
// A dialog without a font, or one whose description cannot be read, gets
// "Courier New" at the dialog font's usual 8-point size: the listing font is
// always our own, since the main window deletes it.
HFONT MakeListingFont(HWND dialog) {
    LOGFONT font{};
    const HFONT dialogFont = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    if (dialogFont == nullptr || GetObject(dialogFont, sizeof font, &font) == 0) {
        font = LOGFONT{};
        font.lfHeight = -11;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = ANSI_CHARSET;
    }
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strncpy(font.lfFaceName, "Courier New", LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    font.lfWeight = FW_THIN;
    return CreateFontIndirect(&font);
}

} // namespace

void SetListingFont(HWND dialog, int controlId) {
    if (App.ListingFont == nullptr)
        App.ListingFont = MakeListingFont(dialog);
    SendDlgItemMessage(dialog, controlId, WM_SETFONT, reinterpret_cast<WPARAM>(App.ListingFont), FALSE);
}
