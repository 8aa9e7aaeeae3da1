// SPDX-License-Identifier: GPL-3.0-or-later
// Seams for tests: every place where the program touches the outside world
// (a person answering a box, the clock, the disk failing, a printer's text
// metrics) can be fixed or recorded here, so tests never sleep or wait.
//
// Only tests include this header; the program never does.
#pragma once

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <vector>

// ---- test mode ------------------------------------------------------------------
// Creates the application object headless (offscreen) if there is none yet and
// switches message boxes and modal dialogs to the seams below. The windows
// folder becomes `windowsFolder` (created if missing).
void EnterTestMode(const char* windowsFolder);
// Forgets queued answers, recorded boxes, fixed date and file faults, destroys
// every window left over, and empties the message queue.
void ResetTestSeams();

// ---- message boxes -----------------------------------------------------------------
// A box under a test is the real widget, shown on the offscreen screen, and it
// waits in the program's modal loop as a person's does. The seam chooses what
// to press and presses it there, once the loop has nothing else to do (what
// was posted and the timers have run): a click on a button, a key, or the
// close box; the program gets the ID the widget gives for that press.
struct RecordedMessageBox {
    HWND owner;
    std::string text; // as passed: Windows-1252, or UTF-8 for MessageBoxUtf8
    std::string caption;
    UINT type;
    int answer;                       // what the box gave; 0 while it is up
    std::vector<std::string> buttons; // the captions shown, left to right ('&' marks kept)
    std::string shown;                // the text as the box shows it, in UTF-8
};
// Queues a click on the button that answers `answer` for the next box. A box
// with no queued press left gets its default button clicked (IDOK for MB_OK
// and MB_OKCANCEL, IDYES for MB_YESNO, unless MB_DEFBUTTON2 or 3 says
// otherwise). A queued answer the box has no button for is noted on standard
// error and nothing is pressed.
void SetNextMessageBoxAnswer(int answer);
// Queues a key (VK_RETURN, VK_ESCAPE, or a letter) pressed where the box has
// its focus; a press that leaves the box up (Esc on Yes/No) passes on to the
// next queued press on the same box.
void PressOnNextMessageBox(UINT virtualKey);
// Queues a click on the next box's close box.
void CloseNextMessageBox();
const std::vector<RecordedMessageBox>& RecordedMessageBoxes();
// Forgets the recorded boxes, the queued presses, a look not yet taken and the beeps.
void ClearRecordedMessageBoxes();
// The beeps (MessageBeep) since then; under a test they make no sound.
int RecordedBeeps();
// Runs `look` once, for the next box, while it is up: the first deed in its
// loop, before anything is pressed (what a person sees at that moment).
void WhileNextMessageBoxIsUp(std::function<void(const RecordedMessageBox& box)> look);

// ---- modal dialogs -------------------------------------------------------------------
// The next DialogBox of that template runs `action` with the dialog's handle
// as the person's deed in its modal loop, once WM_INITDIALOG has been handled
// and the loop has run what was posted meanwhile. The dialog is the real
// widget, shown on the offscreen screen; the action fills it in and ends it as
// a user would, pressing its buttons and keys with the User... calls below,
// and the dialog ends when its procedure calls EndDialog. A dialog still open
// once the action has returned and the loop has nothing left to do is ended
// with IDCANCEL and counted in UnansweredDialogs().
void SetNextDialogAction(const char* templateName, std::function<void(HWND dialog)> action);
int UnansweredDialogs();

// Runs queued messages and the system's pending events until the queue is
// empty (posted messages included), without blocking; list fills under way
// (list_box_fill.h) are finished first, as are they before every deed of a
// person below.
void PumpMessages();

// ---- list fills beside the window (list_box_fill.h) ---------------------------------
// From HoldListFills on, a fill's thread waits before it reads until
// ReleaseListFills, or until something finishes the fill (a message to its
// list, a person's deed below, PumpMessages), which releases every hold
// first: nothing waits for ever.
void HoldListFills();
void ReleaseListFills();
// Whether a fill is under way.
bool ListFillsUnderWay();

// ---- acting as the user ----------------------------------------------------------------
// These go through the real widgets (focus changes, key events, the widgets'
// own signals), so limits, notifications and focus changes happen as they do
// for a person. Each first puts the focus where a click would put it. A
// disabled or hidden control does nothing, as for a person.
void UserSetFocus(HWND window);
// Types the text (UTF-8) key by key into the control that gets the focus;
// "\n" is the Enter key. Characters beyond the limit or outside Windows-1252
// are refused as the control refuses them.
void UserTypeText(HWND control, const char* utf8);
// Clicks a button (BN_CLICKED; check boxes and radio buttons change as a click changes them).
void UserClick(HWND button);
// Picks the entry at the index: a list box row (LBN_SELCHANGE), or an entry
// from a combo box's list (CBN_CLOSEUP, CBN_SELCHANGE, CBN_SELENDOK).
void UserSelectListItem(HWND control, int index);
// Presses and releases a key (a virtual key of windows.h) where the focus is,
// in the window's top-level window.
void UserPressKey(HWND window, UINT virtualKey, bool shift = false);
// The same with Alt held down (Alt+Space, Alt and a letter).
void UserPressKeyWithAlt(HWND window, UINT virtualKey);
// The same with the keys the flags name held down (FSHIFT, FCONTROL of
// resource_format.h, and KeyWithAlt).
constexpr UINT KeyWithAlt = 0x10;
void UserPressKeyWith(HWND window, UINT virtualKey, UINT modifierFlags);
// Presses a key there and holds it down; UserLetGoOfKey releases it where the
// focus is by then (in the active window when no control has it), as the
// window system delivers a release after what the press did.
void UserHoldKey(HWND window, UINT virtualKey);
void UserLetGoOfKey(UINT virtualKey);
// Moves the pointer to a point of the window's client area (WM_SETCURSOR for
// the window under it), or clicks the right button there (WM_PARENTNOTIFY or
// WM_RBUTTONDOWN, as the control under it takes pointer messages or not).
void UserMovePointer(HWND window, POINT clientPoint);
// The right press is followed by the request for a context menu, as the
// window system sends it.
void UserRightClick(HWND window, POINT clientPoint);
// Clicks the left button at a point of the window's client area: the widget
// under the point takes the click as it would from a person (labels and
// frames let it through).
void UserLeftClick(HWND window, POINT clientPoint);
// Double-clicks the left button there, as a person does.
void UserDoubleClick(HWND window, POINT clientPoint);
// Clicks the close box of the window's top-level window: the window system's
// request to close, which the window's procedure gets as SC_CLOSE. A window
// that is disabled (behind a modal dialog) or hidden does nothing.
void UserClickCloseBox(HWND window);
// Opens the top-level window's system menu as Alt+Space does and chooses the
// item whose text (UTF-8, '&' marks included; the accelerator after the tab
// may be left off) is given, which sends its WM_SYSCOMMAND; false when the
// menu has no such item or it is greyed.
bool UserChooseSystemMenuItem(HWND window, const char* utf8Text);
// The texts of that menu's items in order, an empty text for a separator.
std::vector<std::string> SystemMenuTexts(HWND window);
// Whether that item shows greyed (false for one the menu lacks).
bool SystemMenuItemGrayed(HWND window, const char* utf8Text);
// A system menu opened under a test (Alt+Space, Shift+F10, the Menu key, a
// right click on the background) waits in the modal loop as a person's does:
// `look` runs once, for the next menu, while it is up; then the menu is
// closed as Esc closes it.
void WhileNextMenuIsUp(std::function<void()> look);
// The screen point at the middle of that item of the menu a person has open,
// for a copy's test to click; false when no menu is open or it lacks the item.
bool OpenMenuItemOnScreen(const char* utf8Text, POINT* at);
// What the control shows a person, as UTF-8: an edit's or combo box's text, a
// label without its '&' marks, a button's caption, a list box's selected row,
// a window's title.
std::string ShownText(HWND window);
// The windows on the screen that are none of the program's: a menu or popup
// the toolkit opened of its own accord.
int ForeignWindowsShown();

// ---- accessibility -------------------------------------------------------------------
// One object of a window's accessibility tree, as a screen reader is given it.
struct AccessibleNode {
    int depth;        // 0 for the window itself, 1 for its controls, ...
    std::string role; // the toolkit's name of its role: "PushButton", "EditableText", "ComboBox", "List", ...
    std::string name; // UTF-8
    int controlId;    // the ID of the control it stands for, -1 for none
};
// The window's tree, depth first in the order a reader walks it.
std::vector<AccessibleNode> AccessibleTreeOf(HWND window);

// ---- clock ---------------------------------------------------------------------------
// Fixes today's date; the time of day stays the system's (or the one SetNow fixed).
void SetToday(LocalDate date);
// Fixes the date and the time of day.
void SetNow(LocalTime time);
void UseSystemClock();

// ---- file faults ----------------------------------------------------------------------
// Counts every file call of platform/files.h (not GetWindowsDirectory, nor the
// error texts), the profile calls' own reading and writing of their files
// included. The `nth` call from now on (and every later one when `andAfter`)
// fails with `error` (an errno value), which FileError() then reports.
void FailFileCall(int nth, int error, bool andAfter = false);
// Fails calls of one kind only ("_lopen", "_lcreat", "CreateUniqueFile",
// "_lread", "_lwrite", "_llseek", "_lclose", "_lflush", "FileLength",
// "SetFileLength", "OpenFile", "OpenStream", "RenameFile", "FlushFolder", "CopyWholeFile",
// "CopyFileAccess", "CreateFolder", "ListFolder", "RemoveFolder",
// "CurrentFolder", "SetCurrentFolder"), the `nth` of that kind from now on.
void FailFileCallOf(const char* kind, int nth, int error, bool andAfter = false);
// The `nth` file call from now on ends the process at once with SIGKILL,
// before it does anything: a crash at that point, for a test's child process.
void KillAtFileCall(int nth);
// Forgets every fault and sets the count back to 0.
void ClearFileFaults();
// The calls counted since the last ClearFileFaults.
int FileCallCount();
// The calls of one kind (as FailFileCallOf names them) counted since then.
int FileCallCountOf(const char* kind);

// ---- data-file locks ----------------------------------------------------------------------
// While set (until ResetTestSeams), every data-file lock is given without
// locking anything, as if no other copy held one: a second copy then runs as
// a copy without the lock would.
void IgnoreDataFileLocks(bool ignore);

// ---- a copy of the program run as a person runs it --------------------------------------
// For a test's own build of the program, started as a process of its own and
// run through RunWinMain without test mode, so that its boxes and dialogs
// wait for a person as the program's do. `shown` hears of each message box
// once it is up ("box" and its text, Windows-1252), of each modal dialog once
// it is shown ("dialog" and its template name), of each file dialog once it
// is up ("file" and its title), of each window that becomes the active one
// ("active" and its name, as ActiveWindowName names it), of a system
// menu as it opens ("menu" and its items' texts, separated by " | ", a greyed
// one followed by " (grayed)") and as it closes ("gone", "menu"), of a window
// of a template as it goes ("gone" and the template's name), of each help topic shown
// ("help" and its keyword), of each web page opened ("web" and its address)
// and of the main window raised for a second start ("raised").
void WatchWhatPersonsAreShown(std::function<void(const char* kind, const char* what)> shown);
// Each line of standard input (its line end taken off) goes to `run` from the
// loop that turns at the time: the main loop, a dialog's or a box's. Called
// once the application is made (from the WinMain that RunWinMain calls).
void RunStandardInputLines(std::function<void(const std::string& line)> run);
// Clicks the button that answers `answer` on the innermost message box a
// person has up; false when none is up or it has no such button.
bool AnswerPersonsMessageBox(int answer);
// Presses a key (a virtual key of windows.h) where the innermost message box
// a person has up has its focus; false when none is up.
bool PressOnPersonsMessageBox(UINT virtualKey);
// Clicks the close box of the innermost message box a person has up; false
// when none is up.
bool ClosePersonsMessageBox();
// The innermost modal dialog a person has up, or null.
HWND PersonsDialogInFront();
// The window that has the keyboard, as "active" tells it (a template's name;
// for a message box of Qt's own, such as the file dialog's question before it
// replaces a file, its text; else the window's title), or an empty text when
// none of the program's has.
std::string ActiveWindowName();
// The window system's number of that window (an X window id), 0 when none of
// the program's has the keyboard: a test compares it with the window the X
// server sends keys to, which may follow a moment later.
unsigned long ActiveWindowSystemId();
// The window of the program a person sees at that point of the screen, named
// as "active" names it, as the window system stacks the windows there; an
// empty text when none of the program's is there.
std::string WindowNameAt(POINT screenPoint);

// ---- drawing ---------------------------------------------------------------------------
struct RecordedText {
    int x;
    int y;
    std::string text;
    std::string face; // face of the selected font
    int fontHeight;   // as asked for in CreateFont
    int page = 0;     // 1 from the first StartPage on, 2 from the second, ...
};
// A DC that draws nothing and records TextOut (and each line of DrawText) and
// the rectangles below, with text extents that the function gives (width and height in logical
// units for a text). It stands for a 300-dpi page of 2400 x 3150 dots and
// takes print jobs: StartDoc, StartPage, EndPage, EndDoc and AbortDoc succeed
// in their order.
using TextExtentFunction = std::function<SIZE(const std::string& text)>;
HDC CreateRecordingDC(TextExtentFunction extents);
const std::vector<RecordedText>& RecordedTextOf(HDC dc);
// The rectangles that Rectangle and FillRect filled on it, in logical units
// as given, with the solid colour of the brush (a pattern or null brush
// counts as no fill).
struct RecordedRectangle {
    RECT rect;
    bool filled = false;
    COLORREF fill = 0;
    int page = 0;
};
const std::vector<RecordedRectangle>& RecordedRectanglesOf(HDC dc);
// The pages ended with EndPage, and whether the job ended with EndDoc (1),
// AbortDoc (-1) or not yet (0).
int RecordedPagesOf(HDC dc);
int RecordedJobEndOf(HDC dc);

// ---- pictures of what was drawn ------------------------------------------------------
// A DC over a fresh image of width x height pixels (MM_TEXT), filled with
// `ground`, for drawing code under test; read it back with ImagePixel, free
// it with DeleteImageDC.
HDC CreateImageDC(int width, int height, COLORREF ground);
COLORREF ImagePixel(HDC imageDC, int x, int y);
// An image DC holding the window (a dialog, or one control) as the screen
// shows it, its client area from (0, 0).
HDC CreateWindowImageDC(HWND window);
// Saves the image as a PNG file; false when it could not be written.
bool SaveImageDC(HDC imageDC, const char* pngPath);
void DeleteImageDC(HDC imageDC);
// Paints a window with its children as the screen would show it, into a PNG
// file; false when it could not be written.
bool SaveWindowImage(HWND window, const char* pngPath);

// ---- other programs --------------------------------------------------------------------
struct RecordedExec {
    std::string commandLine;
    std::string workingFolder;
    int showState;
};
// While recording, WinExec starts nothing and returns `result`.
void RecordExecs(int result);
const std::vector<RecordedExec>& RecordedExecs();

// Under a test OpenWebPage opens nothing: it records each address it takes
// and returns TRUE, or FALSE after SetWebPagesOpen(false) (a desktop without
// a browser).
const std::vector<std::string>& RecordedWebPages();
void SetWebPagesOpen(bool open);

struct RecordedHelpCall {
    HWND window;
    std::string file;
    UINT command;
    std::string keyword;
};
const std::vector<RecordedHelpCall>& RecordedHelpCalls();

// ---- desktop notifications ------------------------------------------------------------
// Under a test ShowDesktopNotification sends nothing to a bus: it records
// each notification, which the test may click as a person clicks it.
struct RecordedNotification {
    HWND owner;
    std::string title; // Windows-1252, as passed
    std::string text;
    UINT command;
};
const std::vector<RecordedNotification>& RecordedNotifications();
// Clicks the recorded notification at `index` as a person clicks it on the
// desktop (its owner brought to the front and given its command); false
// when there is none at that index.
bool ClickRecordedNotification(std::size_t index);
// While set (until ResetTestSeams), notifications go to the session bus even
// under a test: for the test of the bus itself.
void SendNotificationsToTheBus(bool send);
// The notifications sent to the bus whose answer has not come yet.
int NotificationsAwaitingAnswer();

// ---- files the user would choose --------------------------------------------------------
// The next "save as" question (the PDF printer's, or GetSaveFileName) answers
// this path: it is typed into the real dialog, up in the modal loop, and Save
// is clicked; an empty path clicks Cancel. A file dialog shown without a
// queued answer is cancelled.
void SetNextSaveFileName(const char* path);
// The same for the next GetOpenFileName.
void SetNextOpenFileName(const char* path);

// ---- printer drivers ----------------------------------------------------------------------
// A driver module of the test's: LoadLibrary(fileName) gives it (case ignored)
// until ResetTestSeams, and GetProcAddress(module, "ExtDeviceMode") gives
// `entryPoint`, or null when the test gives none.
void AddTestPrinterDriver(const char* fileName, EXTDEVICEMODE entryPoint);
// The test's driver modules loaded and not yet released.
int LoadedTestPrinterDrivers();
