// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window_messages.h"

#include "app/app_state.h"
#include "app/control_groups.h"
#include "app/dialog_instances.h"
#include "app/form_mapping.h"
#include "app/main_window.h"
#include "app/record_lists.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/shell.h"
#include "reports/spending_dialog.h"
#include "resources/resource_ids.h"
#include "store/data_file_lock.h"
#include "store/record_store.h"
#include "tracking/tracking_settings.h"
#include "ui/help_topic.h"
#include "ui/hint_line.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr UINT KeyN = 0x4E;

// Label colours by the control's ID: company labels dark blue, order labels
// teal, payment labels green.
COLORREF LabelColour(int id) {
    if (id >= 2000 && id < 2100)
        return RGB(0, 0, 128);
    if (id >= 2100 && id < 2200)
        return RGB(0, 128, 128);
    if (id >= 2200 && id < 2300)
        return RGB(0, 128, 0);
    return RGB(255, 0, 0);
}

// A word for the text editor's command line, quoted when it holds blanks.
std::string CommandWord(const std::string& word) {
    if (word.find_first_of(" \t'\"\\") == std::string::npos)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

void CreateMainWindow(HWND window) {
    MakeDialogInstances();
    App.SplashWindow = CreateDialog(App.AppInstance, "SPLASH", window, Instances.Splash);
    App.ListingFont = nullptr;
    PostMessage(window, DeferredInitMessage, 0, 0);
}

void FillMainWindow(HWND window) {
    // The splash screen stays in front of the main window, which is shown
    // after it was made, also where no window manager keeps owned windows on top.
    if (App.SplashWindow != nullptr)
        BringWindowToTop(App.SplashWindow);
    ShowHint(window, HintProgramLine);
    FillChoiceLists(window);
    // The names are read beside the window, which shows and paints meanwhile.
    StartListingCompanies(window);
    App.SizeLock = SizeMeasure;
    EnableOrderControls(window, FALSE);
    EnableControls(window, {IDC_NEWORDER, IDC_ORDERLIST, IDC_ENVELOPE, IDC_LABEL, IDC_MEMO}, FALSE);
    SetFieldLimits(window);
    if (Store.ViewOnly)
        ShowViewingOnly(window);
    // After the window is filled and shown, so that the reminder's count of
    // the order file does not hold up the first look at it.
    PostMessage(window, LateReminderMessage, 0, 0);
}

void ShowViewingOnly(HWND window) {
    for (int i = 0; i < DataFileControlCount; ++i)
        EnableWindow(GetDlgItem(window, DataFileControls[i]), FALSE);
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    for (const int command : {IDM_IMPORT, IDM_RESTOREBACKUP})
        EnableMenuItem(systemMenu, static_cast<UINT>(command), MF_BYCOMMAND | MF_GRAYED);
    for (int i = 0; i < CompanyControlCount; ++i)
        SendDlgItemMessage(window, CompanyControls[i], EM_SETREADONLY, TRUE, 0);
    for (int i = 0; i < OrderControlCount; ++i)
        SendDlgItemMessage(window, OrderControls[i], EM_SETREADONLY, TRUE, 0);
    App.LastHint = HintOfFocus; // whatever it showed, the program line is drawn anew
    ShowHint(window, HintProgramLine);
}

LRESULT ColourControl(HWND window, WPARAM wParam, LPARAM lParam) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    const UINT kind = CtlColorKind(control);
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX) {
        if (GetDlgCtrlID(control) != IDC_ARRIVEDON)
            return DefWindowProc(window, WM_CTLCOLOR, wParam, lParam);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, RGB(0, 128, 128));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    SetBkColor(dc, GetSysColor(COLOR_SCROLLBAR));
    SetTextColor(dc, LabelColour(GetDlgCtrlID(control)));
    return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
}

// A part of a combo box shows the combo box's hint; the bare window shows the
// hint of the control that has the focus.
void HintUnderPointer(HWND window, HWND under) {
    HWND parent = GetParent(under);
    ShowHint(window, parent == window ? under : parent);
}

void HintAtPoint(HWND window, LPARAM point) {
    const POINT at{static_cast<std::int16_t>(LOWORD(point)), static_cast<std::int16_t>(HIWORD(point))};
    ShowHint(window, ChildWindowFromPoint(window, at));
}

namespace {

// The carrier's tracking page for the number shown, when the carrier has one.
void TrackShipment(HWND window) {
    const std::optional<std::string> url = TrackingUrlOfShownOrder(window);
    if (url && !OpenWebPage(url->c_str()))
        MessageBox(window, ("Could not open the tracking page in your web browser:\n" + *url).c_str(), "Vantrel",
                   MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// A double click on the Ship # field tracks the shipment; elsewhere it does nothing.
void TrackShipmentAtPoint(HWND window, LPARAM point) {
    const POINT at{static_cast<std::int16_t>(LOWORD(point)), static_cast<std::int16_t>(HIWORD(point))};
    if (ChildWindowFromPoint(window, at) == GetDlgItem(window, IDC_SHIPNUMBER))
        TrackShipment(window);
}

// Ctrl+Enter does it from the keyboard, while the Ship # field has the focus.
void TrackShipmentOfFocus(HWND window) {
    if (GetFocus() == GetDlgItem(window, IDC_SHIPNUMBER))
        TrackShipment(window);
}

BOOL LockWindowSize(HWND window, MINMAXINFO* info) {
    if (App.SizeLock == SizeUnlocked)
        return FALSE;
    if (App.SizeLock == SizeMeasure) {
        GetWindowRect(window, &App.SavedWindowRect);
        App.SizeLock = SizeLocked;
    }
    const int width = App.SavedWindowRect.right - App.SavedWindowRect.left;
    const int height = App.SavedWindowRect.bottom - App.SavedWindowRect.top;
    info->ptMinTrackSize = POINT{width, height};
    info->ptMaxTrackSize = POINT{width, height};
    return TRUE;
}

// The settings file lives in the windows folder, which is not the editor's
// current folder, so the editor is given its full name.
BOOL OpenSettingsInEditor(UINT virtualKey) {
    if (virtualKey != KeyN)
        return FALSE;
    const std::string file = WindowsFolderPath() + "/" + Store.SettingsFileName;
    WinExec(("NOTEPAD.EXE " + CommandWord(file)).c_str(), SW_SHOW);
    return TRUE;
}

// The date selection leaves the kind of report; the window is repainted
// before the report or the chart is built.
void StartReports(HWND window) {
    DialogBox(App.AppInstance, "DATE", window, Instances.Date);
    UpdateWindow(window);
    if (App.ReportKind == SpendingReportKind)
        DialogBox(App.AppInstance, "SPENDING", window, Instances.Spending);
    else if (App.ReportKind != 0)
        DialogBox(App.AppInstance, "REPORT", window, Instances.Report);
}

void OpenHelp(HWND) {
    const char* keyword = App.EditMode == ModeNewCompany ? "Companies"
                          : App.EditMode == ModeNewOrder ? "Orders"
                                                         : "Contents";
    ShowHelpTopic(keyword);
}

void StartAbout(HWND window) {
    DialogBox(App.AppInstance, "ABOUT", window, Instances.About);
}

void SaveCurrentRecords(HWND window) {
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
}

// WM_CLOSE saves the current records, as every way of closing does; saving
// here as well would try a failed write twice and report it twice.
void CloseMainWindow(HWND window) {
    PostMessage(window, WM_CLOSE, 0, 0);
}

void DestroyMainWindow(HWND) {
    UnlockDataFiles();
    if (App.SplashWindow != nullptr)
        DestroyWindow(App.SplashWindow);
    App.SplashWindow = nullptr;
    FreeDialogInstances();
    for (int k = 1; k <= 9; ++k) {
        DestroyIcon(App.FaceIcons[k]);
        DestroyIcon(App.GrayFaceIcons[k]);
        App.FaceIcons[k] = nullptr;
        App.GrayFaceIcons[k] = nullptr;
    }
    UnregisterClass(MainWindowClassName, App.AppInstance);
    DeleteObject(App.TileBitmap);
    DeleteObject(App.TileBrush);
    if (App.ListingFont != nullptr)
        DeleteObject(App.ListingFont);
    App.TileBitmap = nullptr;
    App.TileBrush = nullptr;
    App.ListingFont = nullptr;
    QuitHelp();
    PostQuitMessage(0);
}
