// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_dialog.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "reports/listing_font.h"
#include "reports/spending_drawing.h"
#include "reports/spending_files.h"
#include "reports/spending_output.h"
#include "resources/resource_ids.h"
#include "store/store_messages.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <memory>

namespace {

// The chart shown: one at a time, as the dialog is modal.
std::unique_ptr<SpendingChart>& ShownChart() {
    // Null until BuildChart has run and again after WM_DESTROY, so users of it test for null
    // first.
    static std::unique_ptr<SpendingChart> chart;
    return chart;
}

void BuildChart(HWND dialog) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetListingFont(dialog, IDC_SPENDINGCHART);
    SpendingFromFiles made = BuildSpendingFromFiles(App.ReportFrom, App.ReportTo, ShowStoreMessage);
    // Replaces, and so frees, a chart left from before.
    ShownChart() = std::make_unique<SpendingChart>(std::move(made.chart));
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// Inside the frame, in the dialog's client coordinates.
RECT ChartArea(HWND dialog) {
    RECT frame{};
    // The control's rectangle comes in screen coordinates, so both corners are converted. One
    // pixel is then taken off each side to spare the frame: 10 to 410 across becomes 11 to 409.
    GetWindowRect(GetDlgItem(dialog, IDC_SPENDINGCHART), &frame);
    POINT topLeft{frame.left, frame.top};
    POINT bottomRight{frame.right, frame.bottom};
    ScreenToClient(dialog, &topLeft);
    ScreenToClient(dialog, &bottomRight);
    return RECT{topLeft.x + 1, topLeft.y + 1, bottomRight.x - 1, bottomRight.y - 1};
}

// The labels in the listing's font, on the dialog's own gray.
void PaintChart(HWND dialog) {
    PAINTSTRUCT paint{};
    // BeginPaint and EndPaint run even with nothing to draw; without them the area would stay
    // invalid and WM_PAINT would keep coming.
    HDC dc = BeginPaint(dialog, &paint);
    LOGFONT font{};
    // GetObject returns the number of bytes it stored; any other count means font was not filled
    // in.
    if (ShownChart() != nullptr && App.ListingFont != nullptr &&
        GetObject(App.ListingFont, sizeof font, &font) == static_cast<int>(sizeof font))
        DrawSpendingChart(dc, ChartArea(dialog), *ShownChart(), SpendingLook{font, false});
    EndPaint(dialog, &paint);
}

// EndDialog only marks the dialog: the chart is still there while printing runs.
void PrintAndClose(HWND dialog) {
    EndDialog(dialog, 1);
    if (ShownChart() != nullptr)
        PrintSpendingChart(*ShownChart());
}

LRESULT OnCommand(HWND dialog, int id) {
    switch (id) {
    case IDC_PRINTSPENDING:
    // Enter arrives as IDOK and Esc as IDCANCEL, so they act as the Print and Cancel buttons.
    case IDOK:
        PrintAndClose(dialog);
        return TRUE;
    case IDC_SPENDINGCANCEL:
    case IDCANCEL:
        EndDialog(dialog, 1);
        return TRUE;
    case IDC_SPENDINGHELP:
        ShowHelpTopic("Spending");
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// TRUE marks a message as handled; FALSE leaves it to the dialog manager's default handling.
LRESULT SPENDINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        BuildChart(dialog);
        return TRUE;
    case WM_PAINT:
        PaintChart(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1, as the Help button
        return OnCommand(dialog, IDC_SPENDINGHELP);
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of wParam internally, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            EndDialog(dialog, 1);
        return FALSE;
    case WM_DESTROY:
        // Every way of closing ends in this message, so the chart is freed in one place.
        ShownChart().reset();
        return FALSE;
    default:
        return FALSE;
    }
}
