// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/winmain.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "platform/gdi.h"
#include "resources/resource_ids.h"
#include "setup/setup_fields.h"
#include "store/data_file_location.h"
#include "store/data_file_lock.h"
#include "store/data_upkeep.h"
#include "store/settings.h"
#include "store/startup_files.h"

#include <cstring>

namespace {

// Starts the program and runs its message loop. WinMain hands over to StartVantrel, which fills
// the global App in a fixed order: start values, file check, window class, settings, data files
// and their lock, and last the main window. A refused check ends the start with FALSE, and WinMain
// then returns startFailure. Otherwise RunMessageLoop works with the window and accelerators left
// in App until WM_QUIT.
constexpr int FaceCount = 9;

// WinMain's result when StartVantrel stops: 0 for a second copy, 1 when the
// files cannot be used.
int startFailure = 0;

// Before anything is read into the state, created or written: a settings
// file that cannot be read, or a data file that is no regular file, ends the
// program with its message.
bool FilesCanBeUsed() {
    const std::string problem = StartupFilesProblem();
    if (problem.empty())
        return true;
    MessageBoxUtf8(nullptr, problem.c_str(), "Vantrel", MB_OK | MB_ICONSTOP);
    startFailure = 1;
    return false;
}

// With the lock held, a change a kill cut short is finished or taken back
// and what earlier runs left is removed; the person is told what was done.
void TellWhatWasSettled() {
    if (Store.ViewOnly)
        return;
    const std::string told = SettleDataFiles();
    if (!told.empty())
        MessageBoxUtf8(nullptr, told.c_str(), "Vantrel", MB_OK | MB_ICONINFORMATION);
}

// A second copy only raises the first one's window.
int RaiseRunningCopy() {
    // Looks the window up by class name alone, whatever its title; when there is no such window
    // yet, nothing is raised.
    HWND running = FindWindow(MainWindowClassName, nullptr);
    if (running != nullptr)
        BringWindowToTop(running);
    return 0;
}

// Must run before RegisterMainWindowClass, which takes App.TileBrush as the window's background.
void MakeTileBrush(HINSTANCE instance) {
    App.TileBitmap = LoadBitmap(instance, "TILEBMP");
    App.TileBrush = CreatePatternBrush(App.TileBitmap);
}

BOOL RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASS windowClass = {};
    windowClass.style = CS_HREDRAW;
    windowClass.lpfnWndProc = WNDPROC;
    windowClass.cbClsExtra = 0;
    // A class that serves a dialog template needs these extra bytes, where the dialog manager
    // keeps its own data.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIcon(instance, "vantrel");
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = App.TileBrush;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = MainWindowClassName;
    return RegisterClass(&windowClass);
}

void SetStartValues(HINSTANCE instance) {
    App.AppInstance = instance;
    App.LastHint = 0;
    App.HintChosenBy = 0;
    App.CompanyReferenceChecksum = 0;
    App.OrderReferenceChecksum = 0;
    App.SizeLock = SizeUnlocked;
    App.EditMode = ModeNormal;
    App.LastFoundPosition = -1;
    App.NextOutstandingPos = -1;
    App.NextLatePos = -1;
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
}

void ReadStartupSettings() {
    char taxRate[144];
    ReadSetting(Setting::TaxRate, taxRate, sizeof taxRate);
    App.TaxRate = TaxRateFromText(taxRate); // "." whatever the language, as Setup reads it
    // The limit is Setup's length for the prefix plus one for the terminating null, not the size
    // of the array.
    ReadSetting(Setting::DialingPrefix, App.DialingPrefix, Setting::DialingPrefixAtSetup + 1);
    ReadSetting(Setting::WordProcessorEXE, App.WordProcessorEXE, sizeof App.WordProcessorEXE);
    ReadSetting(Setting::WordProcessorWorkDir, App.WordProcessorWorkDir, sizeof App.WordProcessorWorkDir);
}

void ForgetCurrentRecords() {
    App.CurrentCompany = CompanyInMemory{{}, -1};
    App.CurrentOrder = OrderInMemory{{}, -1};
}

void LoadFaceIcons(HINSTANCE instance) {
    // Slot 0 is left alone: face 1 loads IDI_FIRSTFACE and face 9 loads IDI_FIRSTFACE + 8, so the
    // resource numbers must run without a gap.
    for (int k = 1; k <= FaceCount; ++k)
        App.FaceIcons[k] = LoadIcon(instance, MAKEINTRESOURCE(IDI_FIRSTFACE - 1 + k));
    for (int k = 1; k <= FaceCount; ++k)
        App.GrayFaceIcons[k] = LoadIcon(instance, MAKEINTRESOURCE(IDI_FIRSTGRAYFACE - 1 + k));
}

struct SystemMenuItem {
    int id;
    const char* text;
};

// The program's own items, after one separator below the system's, each with
// its key (resources/accelerators.cpp); WNDPROC dispatches their WM_SYSCOMMAND.
constexpr SystemMenuItem SystemMenuItems[] = {
    {IDM_EXPORT, "&Export...\tF6"},
    {IDM_IMPORT, "&Import...\tF7"},
    {IDM_RESTOREBACKUP, "&Restore Backup...\tF8"},
    {IDM_FINDORDER, "Find &Order...\tShift+F3"},
    {IDM_ABOUT, "&About...\tShift+F1"},
};

void AddSystemMenuItems(HWND window) {
    // FALSE asks for this window's own copy of the system menu, which can be changed; TRUE would
    // put the standard menu back.
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
    for (const SystemMenuItem& item : SystemMenuItems)
        AppendMenu(systemMenu, MF_STRING, static_cast<UINT>(item.id), item.text);
}

} // namespace

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        // Accelerators come first: IsDialogMessage dispatches what it takes by itself, so a
        // shortcut key would otherwise be lost to the dialog.
        if (TranslateAccelerator(App.MainWindow, App.Accelerators, &msg))
            continue;
        if (App.MainWindow != nullptr && IsDialogMessage(App.MainWindow, &msg))
            continue;
        if (App.SplashWindow != nullptr && IsDialogMessage(App.SplashWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // GetMessage gave 0 for WM_QUIT, whose wParam is the exit code handed to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}

BOOL StartVantrel(HINSTANCE instance, HINSTANCE previous) {
    startFailure = 0;
    if (previous != nullptr) {
        RaiseRunningCopy();
        return FALSE;
    }
    SetStartValues(instance);
    if (!FilesCanBeUsed())
        return FALSE;
    MakeTileBrush(instance);
    if (!RegisterMainWindowClass(instance))
        return FALSE;
    ReadStartupSettings();
    ForgetCurrentRecords();
    LocateDataFiles();
    if (!LockDataFiles())
        return FALSE;
    TellWhatWasSettled();
    LoadFaceIcons(instance);
    App.MainWindow = CreateDialog(instance, "VANTREL", nullptr, nullptr);
    if (App.MainWindow == nullptr)
        return FALSE;
    AddSystemMenuItems(App.MainWindow);
    ShowWindow(App.MainWindow, SW_SHOW);
    App.Accelerators = LoadAccelerators(instance, "KEYS");
    return TRUE;
}

int WinMain(HINSTANCE instance, HINSTANCE previous, const char*, int) {
    if (!StartVantrel(instance, previous))
        return startFailure;
    return RunMessageLoop();
}
