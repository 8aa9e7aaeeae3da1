// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's procedure: one step for each message and command.
#include "app/app_state.h"
#include "app/data_commands.h"
#include "app/editing_flow.h"
#include "app/late_reminder.h"
#include "app/main_window.h"
#include "app/main_window_messages.h"
#include "app/memo.h"
#include "app/next_outstanding.h"
#include "dialer/dial_dialog.h"
#include "printing/envelope_dialog.h"
#include "printing/label_dialog.h"
#include "resources/resource_ids.h"
#include "setup/setup_dialog.h"
#include "ui/button_face.h"
#include "ui/hint_line.h"

namespace {

// Notifications of the lists, combo boxes and cost fields; TRUE when the
// command was one of them.
BOOL Notification(HWND window, int id, UINT code) {
    // A notification code alone does not name its control, so the list ids are tested with it; a
    // selection change from another control falls through to FALSE.
    if (code == LBN_SELCHANGE && id == IDC_COMPANYLIST) {
        SelectCompany(window);
    } else if (code == LBN_SELCHANGE && id == IDC_ORDERLIST) {
        SelectOrder(window);
    } else if (code == CBN_SELENDOK || (code == CBN_CLOSEUP && id == IDC_STATUS)) {
        // The check is posted, so CheckArrivalDate runs from WNDPROC after this notification has
        // been dealt with. A pick from any combo box asks for it; a list that closes without a
        // pick asks for it on the status box alone.
        PostMessage(window, StatusCheckMessage, 0, 0);
    } else if (code == EN_KILLFOCUS && id >= IDC_ORDERCOST && id <= IDC_MISC) {
        // The range test needs the cost fields to keep consecutive ids from IDC_ORDERCOST to
        // IDC_MISC; another control numbered between them would be handled as a cost field when it
        // loses the focus.
        LeaveCostField(window, id);
    } else if (code == EN_CHARREFUSED || code == CBN_CHARREFUSED) {
        ShowHintNotice(window, CannotStoreLine);
    } else {
        return FALSE;
    }
    return TRUE;
}

// Notifications are tried first, then the id alone picks the step, so a button, a menu item and an
// accelerator with the same id do the same thing. The result is 1 for a command handled here.
LRESULT Command(HWND window, WPARAM wParam, LPARAM lParam) {
    const int id = CommandId(wParam);
    // A notification handled above still goes on to the default procedure, and never reaches the
    // switch below.
    if (Notification(window, id, CommandCode(wParam)))
        return DefWindowProc(window, WM_COMMAND, wParam, lParam);
    switch (id) {
    case IDC_NEWCOMPANY:
        StartNewCompany(window);
        return 1;
    case IDC_DELETECOMPANY:
        DeleteCurrentCompany(window);
        return 1;
    case IDC_FINDCOMPANY:
        FindAndShowCompany(window);
        return 1;
    case IDC_NEWORDER:
        StartNewOrder(window);
        return 1;
    case IDC_DELETEORDER:
        DeleteCurrentOrder(window);
        return 1;
    case IDC_DIALORDER:
    case IDC_DIALSERVICE:
    case IDC_DIALSUPPORT:
    case IDC_DIALFAX:
        // The four buttons share this step; the id passed on tells which telephone number was
        // meant.
        DialFromPhoneButton(window, id);
        return 1;
    case IDC_TAXGUESS:
        GuessOrderTax(window);
        return 1;
    case IDC_ENVELOPE:
        StartEnvelopeDialog(window);
        return 1;
    case IDC_LABEL:
        StartLabelDialog(window);
        return 1;
    case IDC_MEMO:
        StartMemo(window);
        return 1;
    case IDC_SETUP:
        StartSetupDialog(window);
        return 1;
    case IDC_CLOSE:
        CloseMainWindow(window);
        return 1;
    case IDC_REPORTS:
        StartReports(window);
        return 1;
    case IDC_HELP:
        OpenHelp(window);
        return 1;
    case IDC_DONECOMPANY:
        FinishNewCompany(window);
        return 1;
    case IDC_DONEORDER:
        FinishNewOrder(window);
        return 1;
    case IDM_NEXTOUTSTANDING:
        // The remembered position is -1 after start-up (SetStartValues), as is the one for late
        // orders below.
        ShowNextOutstanding(App.NextOutstandingPos);
        return 1;
    case IDM_NEXTLATE:
        ShowNextLate(App.NextLatePos);
        return 1;
    case IDM_FIND:
        // As if the Find button had been pressed, also while it is disabled.
        PostMessage(window, WM_COMMAND, IDC_FINDCOMPANY, 0);
        return 1;
    case IDM_FINDORDER:
        FindAndShowOrder(window);
        return 1;
    case IDM_TRACKSHIPMENT:
        TrackShipmentOfFocus(window);
        return 1;
    default:
        return DefWindowProc(window, WM_COMMAND, wParam, lParam);
    }
}

// The program's items on the system menu; FALSE for the system's own commands.
BOOL SystemCommand(HWND window, WPARAM command) {
    // These are the ids AddSystemMenuItems appends in app/winmain.cpp. An item added there needs a
    // case here, or its command ends in DefWindowProc and does nothing of the program's.
    switch (static_cast<int>(command)) {
    case IDM_EXPORT:
        StartExport(window);
        return TRUE;
    case IDM_IMPORT:
        StartImport(window);
        return TRUE;
    case IDM_RESTOREBACKUP:
        StartRestoreBackup(window);
        return TRUE;
    case IDM_ABOUT:
        StartAbout(window);
        return TRUE;
    // Command has a case for this id too, so Find Order works whether it arrives as WM_SYSCOMMAND
    // or as WM_COMMAND.
    case IDM_FINDORDER:
        FindAndShowOrder(window);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// A case that breaks lets DefWindowProc act as well, after the program's own step; a case that
// returns keeps the message from it.
LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateMainWindow(window);
        return 1;
    case WM_INITDIALOG:
        return 1;
    case DeferredInitMessage:
        FillMainWindow(window);
        break;
    case WM_PAINT:
        ShowHint(window, HintRedraw);
        break;
    case WM_CTLCOLOR:
        // The result is the brush for the control's background, so it has to be returned as it is.
        return ColourControl(window, wParam, lParam);
    case WM_SETCURSOR:
        HintUnderPointer(window, reinterpret_cast<HWND>(wParam));
        break;
    case WM_GETMINMAXINFO:
        if (LockWindowSize(window, reinterpret_cast<MINMAXINFO*>(lParam)))
            return 1;
        break;
    case WM_DRAWITEM:
        DrawButtonFace(window, wParam, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        break;
    case WM_KEYUP:
        if (OpenSettingsInEditor(static_cast<UINT>(wParam)))
            return 1;
        break;
    case WM_COMMAND:
        return Command(window, wParam, lParam);
    case WM_SYSCOMMAND:
        // The system's own commands must go on to DefWindowProc, or moving, sizing and closing
        // from the menu would stop working.
        if (SystemCommand(window, wParam))
            return 0;
        break;
    case WM_HELP:
        OpenHelp(window); // F1, as the Help button
        return 1;
    case WM_PARENTNOTIFY:
        // A click on a child control goes to that child, and the parent learns of it here: the low
        // word of wParam is the mouse message, lParam the point. Right clicks on the bare window
        // come as WM_RBUTTONDOWN below.
        if (LOWORD(static_cast<LPARAM>(wParam)) == WM_RBUTTONDOWN)
            HintAtPoint(window, lParam);
        else if (LOWORD(static_cast<LPARAM>(wParam)) == WM_LBUTTONDBLCLK)
            TrackShipmentAtPoint(window, lParam);
        break;
    case WM_RBUTTONDOWN:
        HintAtPoint(window, lParam);
        break;
    case StatusCheckMessage:
        CheckArrivalDate(window);
        break;
    case ViewOnlyMessage:
        ShowViewingOnly(window);
        break;
    case LateReminderMessage:
        RemindOfLateOrders(window);
        break;
    case WM_ENDSESSION:
        // wParam is FALSE when the end of the session was called off, which clears the flag again.
        App.SessionEnding = wParam != FALSE;
        return 0;
    // Saving comes before DefWindowProc, which destroys the window and with it the fields that
    // hold the typed text.
    case WM_CLOSE:
        // Every way of closing keeps what was typed, not only the Close button.
        SaveCurrentRecords(window);
        break;
    case WM_DESTROY:
        DestroyMainWindow(window);
        return 1;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
