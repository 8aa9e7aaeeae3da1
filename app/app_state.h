// SPDX-License-Identifier: GPL-3.0-or-later
// The application state: the process-wide variables that the main window and
// the dialogs share. One instance, set up by WinMain; every part reads and
// changes it by name. Where the files are, and whether they are open for
// viewing only, is the store's part of it (store/store_state.h).
#pragma once

#include "platform/gdi.h"
#include "platform/windows.h"
#include "store/records.h"
#include "store/store_state.h"

#include <cstdint>
#include <optional>
#include <string>

enum EditModeKind { ModeNormal, ModeNewCompany, ModeNewOrder };
enum SizeLockKind { SizeUnlocked, SizeMeasure, SizeLocked };

struct ApplicationState {
    HINSTANCE AppInstance = nullptr;
    HWND MainWindow = nullptr;
    HBITMAP TileBitmap = nullptr;
    HBRUSH TileBrush = nullptr;
    HACCEL Accelerators = nullptr;
    float TaxRate = 0.0f;
    char DialingPrefix[16] = "";
    char WordProcessorEXE[144] = "";
    char WordProcessorWorkDir[144] = "";
    char ModemPort[14] = "";
    HICON FaceIcons[10] = {};     // entries 1 to 9
    HICON GrayFaceIcons[10] = {}; // entries 1 to 9
    CompanyInMemory CurrentCompany = {{}, -1};
    OrderInMemory CurrentOrder = {{}, -1};
    // The current records' disk bytes as their files held them when read or
    // last written: what a write or deletion at their position expects to
    // find there. None for a new record, which goes where its file ends.
    std::optional<CompanyRecord> CompanyAsRead;
    std::optional<OrderRecord> OrderAsRead;
    std::uint32_t CompanyReferenceChecksum = 0;
    std::uint32_t OrderReferenceChecksum = 0;
    EditModeKind EditMode = ModeNormal;
    char ModeHint[144] = "";
    // The session is ending: the answers of questions from now on are nobody's.
    bool SessionEnding = false;
    SizeLockKind SizeLock = SizeUnlocked;
    RECT SavedWindowRect = {};
    std::intptr_t LastHint = 0;
    std::intptr_t HintChosenBy = 0; // the request whose text is shown: LastHint but for repaints
    std::int32_t LastFoundPosition = -1;
    char FindSearchText[30] = ""; // the find dialog's text, kept between openings
    char FindOrderText[81] = "";  // Find Order's text, kept between openings
    // The company and the order Find Order's Show chose; -1 after Cancel.
    std::int32_t FoundOrderCompanyPosition = -1;
    std::int32_t FoundOrderPosition = -1;
    char HintText[144] = ""; // what the hint line shows at present
    // HintText is UTF-8 (the viewing-only reason, which may name a user as
    // the system does), where it is otherwise Windows-1252.
    bool HintInUtf8 = false;
    std::int32_t NextOutstandingPos = -1;
    std::int32_t NextLatePos = -1; // Shift+F5's, as F5's above
    HWND SplashWindow = nullptr;
    char NumberToDial[60] = "";
    HFONT ListingFont = nullptr;
    int ReportKind = 0; // 0 none, 1 orders, 2 payment, 3 late (LateReportKind), 4 spending (SpendingReportKind)
    char ReportFrom[16] = "";
    char ReportTo[16] = "";
};

extern ApplicationState App;

// The ReportKind of the late-orders report, and of the spending chart.
constexpr int LateReportKind = 3;
constexpr int SpendingReportKind = 4;

// The controls that change a data file: the commands and the choices that are
// disabled while viewing only.
extern const int DataFileControls[];
extern const int DataFileControlCount;
bool ChangesDataFiles(int controlId);

// Back to the start values, the store's part too (for tests, and for WinMain
// before it fills it).
void ResetApplicationState();
