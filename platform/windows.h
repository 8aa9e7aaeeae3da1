// SPDX-License-Identifier: GPL-3.0-or-later
// Windows, dialogs, controls and the message queue.
//
// Contract, as the program relies on it:
// - Windows and dialogs are built from the templates of the instance's
//   ResourceModule; positions in dialog units are converted with the dialog
//   font's base units. Controls are children of their dialog; a control's ID is
//   the template's ID.
// - Text crosses this interface as Windows-1252 bytes (MessageBoxUtf8,
//   SetDlgItemTextUtf8 and SetStatusLineTextUtf8 alone take UTF-8, for texts
//   that name files or users as the system does). Get...Text calls copy at
//   most size - 1 bytes and always terminate; they return the count copied.
//   Set...Text calls copy the text; the caller keeps its buffer.
// - A window procedure receives every message sent or posted to its window;
//   notifications of controls reach the parent as WM_COMMAND with
//   wParam = MAKEWPARAM(id, code) and lParam = the control's window.
// - Sorted list boxes (and the lists of sorted combo boxes) sort by the
//   language's collation without regard to case: an accent counts after the
//   letters, ß and æ go as the language says, texts equal but for case keep
//   the order they came in. They keep item data with their item, and keep
//   their selection index across LB_RESETCONTENT and refills (the index, not
//   the item): LB_GETCURSEL gives LB_ERR while the list is
//   shorter than the index, and the entry at the index is selected again once
//   there is one. LB_SETCURSEL with -1 or an index past the end selects
//   nothing. Selections made by the program do not notify; the user's do.
//   Limits (EM_LIMITTEXT, CB_LIMITTEXT) bound typing only; SetDlgItemText
//   stores any length. Edits notify EN_CHANGE for every change of their text,
//   the program's included.
// - What the user types or pastes into an edit or a combo box is stored by the
//   rule of platform/windows1252.h: a character Windows-1252 lacks becomes its
//   closest letter; one without any is refused with a beep, and the control
//   posts its parent EN_CHARREFUSED (CBN_CHARREFUSED for a combo box).
// - The pointer: a right press on an enabled control, and a left double
//   click on one, reach its top-level window as WM_PARENTNOTIFY with wParam
//   WM_RBUTTONDOWN or WM_LBUTTONDBLCLK and the point in the window's client
//   area; a right press elsewhere comes as WM_RBUTTONDOWN. A disabled control
//   takes no pointer messages.
// - Posted messages wait in our own queue; GetMessage pumps the system's events
//   until one is there. SendMessage calls the procedure at once.
// - DialogBox runs a nested loop until EndDialog; EndDialog only marks the
//   dialog, which goes away when its procedure returns to the loop.
// - Failures return null handles, 0 or -1 as each call says; nothing throws.
#pragma once

#include "platform/resource_format.h"
#include "platform/types.h"

#include <cstdint>

// The program names its main window procedure WNDPROC, so the type has its own name.
using WindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
// A dialog procedure returns TRUE when it handled the message, FALSE for the
// dialog manager's default; for WM_CTLCOLOR it returns the brush (cast to
// LRESULT) or 0. A brush does not fit in a BOOL, hence LRESULT.
using DLGPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
// The parts of a WM_COMMAND.
constexpr int CommandId(WPARAM w) {
    return static_cast<std::int16_t>(w & 0xFFFF);
}
constexpr UINT CommandCode(WPARAM w) {
    return static_cast<UINT>((w >> 16) & 0xFFFF);
}
inline HWND CommandWindow(LPARAM l) {
    return reinterpret_cast<HWND>(l);
}

// ---- messages ---------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// The session ends (the desktop's end, SIGTERM or SIGHUP): sent with wParam
// TRUE to each top-level window without an owner before anything else. Every
// question up is then answered with its safe choice (No, Cancel) and every
// dialog up cancelled, nobody having answered; a question asked later is
// answered so at once; the window gets WM_CLOSE once the last has ended.
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
// wParam = the device context, lParam = the control's window (or the dialog
// itself); the kind of control is CtlColorKind(window). The returned brush is
// the background; the DC's text and background colours are applied.
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_SETCURSOR = 0x0020;     // wParam = the window under the pointer
constexpr UINT WM_GETMINMAXINFO = 0x0024; // lParam = MINMAXINFO*
constexpr UINT WM_DRAWITEM = 0x002B;      // wParam = control ID, lParam = DRAWITEMSTRUCT*
constexpr UINT WM_SETFONT = 0x0030;       // wParam = HFONT, lParam = redraw flag
constexpr UINT WM_GETFONT = 0x0031;       // returns HFONT
// F1 in a window (wParam and lParam 0): the window's help. A window that does
// not take it (DefWindowProc, or a dialog procedure returning FALSE) hands it
// on to its owner.
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_KEYDOWN = 0x0100; // wParam = virtual key
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110; // wParam = focus control, lParam = init parameter
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112; // wParam = command
constexpr UINT WM_TIMER = 0x0113;      // wParam = timer ID
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204; // lParam = MAKELPARAM(x, y), client coordinates
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_PARENTNOTIFY = 0x0210; // wParam = event, lParam = MAKELPARAM(x, y)
constexpr UINT WM_USER = 0x0400;

// Edit controls.
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10; // 1034
constexpr UINT EM_GETLINE = WM_USER + 20;      // 1044: lParam = buffer whose first WORD holds its size
constexpr UINT EM_LIMITTEXT = WM_USER + 21;    // 1045
constexpr UINT EM_SETREADONLY = WM_USER + 31;

// List boxes.
constexpr UINT LB_ADDSTRING = WM_USER + 1; // 1025: lParam = const char*; returns the index
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5; // 1029
constexpr UINT LB_SETCURSEL = WM_USER + 7;    // 1031: wParam = index or -1
constexpr UINT LB_GETCURSEL = WM_USER + 9;    // 1033: returns index or LB_ERR
constexpr UINT LB_GETTEXT = WM_USER + 10;     // wParam = index, lParam = char* (large enough)
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;        // 1036
constexpr UINT LB_FINDSTRING = WM_USER + 16;      // prefix, without regard to case
constexpr UINT LB_GETITEMDATA = WM_USER + 26;     // 1050
constexpr UINT LB_SETITEMDATA = WM_USER + 27;     // 1051: wParam = index, lParam = data
constexpr UINT LB_FINDSTRINGEXACT = WM_USER + 35; // 1059: wParam = start index (-1), lParam = text
constexpr LRESULT LB_ERR = -1;

// Combo boxes.
constexpr UINT CB_LIMITTEXT = WM_USER + 1; // 1025
constexpr UINT CB_ADDSTRING = WM_USER + 3; // 1027
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7; // 1031
constexpr UINT CB_GETLBTEXT = WM_USER + 8; // 1032: wParam = index, lParam = char*
constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;   // 1036: prefix, without regard to case
constexpr UINT CB_SELECTSTRING = WM_USER + 13; // 1037: wParam = start (-1), lParam = prefix; selects it
constexpr UINT CB_SETCURSEL = WM_USER + 14;    // 1038
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_GETITEMDATA = WM_USER + 16;
constexpr UINT CB_SETITEMDATA = WM_USER + 17;
constexpr UINT CB_FINDSTRINGEXACT = WM_USER + 24; // 1048
constexpr LRESULT CB_ERR = -1;

// Buttons.
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4; // 1028: wParam = style, lParam = redraw
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

// Notification codes (high word of a WM_COMMAND's wParam).
constexpr UINT BN_CLICKED = 0;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
// Our own, posted: a typed or pasted character could not be stored.
constexpr UINT EN_CHARREFUSED = 0x0700;
constexpr UINT CBN_CHARREFUSED = 0x0700;

// Standard command IDs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// System commands.
constexpr UINT SC_CLOSE = 0xF060; // 61536

// WM_CTLCOLOR kinds.
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;
UINT CtlColorKind(HWND window);

// ---- styles -----------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;

constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;

constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_NOPREFIX = 0x80;

// ---- show states ------------------------------------------------------------
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

// ---- owner drawing ----------------------------------------------------------
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC; // valid for the length of the WM_DRAWITEM only
    RECT rcItem;
    std::uintptr_t itemData;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// ---- virtual keys -----------------------------------------------------------
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_APPS = 0x5D; // the Menu key
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F10 = 0x79;

// ---- message boxes ----------------------------------------------------------
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;

// Shows a modal message box (Windows-1252 text and caption) and returns the ID
// of the button pressed: IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES or
// IDNO. Enter presses the focused button, at first the default one (the first,
// or as MB_DEFBUTTON2/3 say). Esc and the close box give IDCANCEL where there
// is a Cancel button and IDOK for MB_OK; a Yes/No or Abort/Retry/Ignore box
// cannot be closed without an answer. Under a test the box is the same widget,
// pressed by the seam (platform/seams.h).
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
// The same box for a text in UTF-8 (the caption stays Windows-1252): a message
// that names files, whose paths are the system's bytes, with any record text
// in it converted from Windows-1252. A byte that is not UTF-8 shows as U+FFFD;
// where message boxes go to standard error it is written as it is.
int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type);
void MessageBeep(UINT type);

// ---- classes, windows, dialogs ------------------------------------------------
constexpr UINT CS_HREDRAW = 0x0002;
constexpr int DLGWINDOWEXTRA = 30;

struct WNDCLASS {
    UINT style;
    WindowProcedure lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName;
    const char* lpszClassName;
};

// Returns nonzero on success; 0 when the class is already registered.
BOOL RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(const char* className, HINSTANCE instance);

// Builds a modeless window or dialog from a template. When the template names
// a registered class, the class's window procedure gets every message (WM_CREATE
// first, then WM_INITDIALOG) and dialogProc is ignored; otherwise dialogProc is
// the dialog procedure. The controls exist already when WM_CREATE comes. When
// WM_INITDIALOG returns nonzero the focus goes to the first tab stop. The window
// shows when the template has WS_VISIBLE. Returns null when the template is
// missing or names a class that is not registered.
HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc);
// Runs a modal dialog: disables the owner, runs a nested loop until EndDialog,
// returns EndDialog's result, or -1 when the template is missing.
int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc);
BOOL EndDialog(HWND dialog, int result);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
HWND GetParent(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window); // returns the window that had the focus
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL ShowWindow(HWND window, int showCommand);
BOOL IsWindowVisible(HWND window);
BOOL UpdateWindow(HWND window);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect); // screen coordinates, frame included
// A point of the screen in the window's client coordinates.
BOOL ScreenToClient(HWND window, POINT* point);
// A point of the window's client area in screen coordinates.
BOOL ClientToScreen(HWND window, POINT* point);
HWND GetDesktopWindow();
// The child at a point of the parent's client area, disabled and hidden
// children included; the parent itself where there is none.
HWND ChildWindowFromPoint(HWND parent, POINT point);
BOOL BringWindowToTop(HWND window);
// Finds a top-level window of this user's by class (and title when not null).
// For a copy running in another process it returns a stand-in handle that only
// BringWindowToTop accepts.
HWND FindWindow(const char* className, const char* title);
// Dialog base units: low word horizontal, high word vertical: those of the
// standard dialog font (8-point "MS Sans Serif", through its stand-in), which
// the templates in that font are laid out with.
LONG GetDialogBaseUnits();

int GetWindowText(HWND window, char* buffer, int size);
BOOL SetWindowText(HWND window, const char* text);
// A line the window draws itself in its client area to tell what is going on
// (a hint line): screen readers find it as the window's status bar over
// `area` (client coordinates) with this text (Windows-1252), and are told of
// each change of the text. The drawing stays the window's own.
BOOL SetStatusLineText(HWND window, const RECT* area, const char* text);
// The same for a text in UTF-8 (DrawTextUtf8 draws it).
BOOL SetStatusLineTextUtf8(HWND window, const RECT* area, const char* text);
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
// A static text's line in UTF-8, such as one that names a file as the system
// does (a byte that is no UTF-8 shows as U+FFFD), as MessageBoxUtf8 shows
// one, an "&" in it shown as it is; FALSE for an item that is no static text. GetDlgItemText gives it
// back in Windows-1252, as far as that goes.
BOOL SetDlgItemTextUtf8(HWND dialog, int id, const char* text);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- the message loop ---------------------------------------------------------
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Waits for the next message; returns 0 for WM_QUIT, else nonzero.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
// Returns nonzero when the message was a key of the table and was turned into
// a WM_COMMAND for window (F3 and F5 act while controls are disabled; an
// entry may ask for Shift or Ctrl, and a key with Alt gives none). The
// keys reach the platform as the system's key events, not as queued messages:
// from the first call for a window on, the table's keys give their commands
// (wParam MAKEWPARAM(command, 1), lParam 0) to that window wherever the focus
// is inside it, as they arrive; the call itself then has nothing left to take.
// A command that is an item of the window's system menu comes as that item's
// WM_SYSCOMMAND instead, and not at all while the item is greyed.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
// Dialog keyboard handling: Tab and Shift+Tab in template order (tab stops
// only), the arrow keys between the radio buttons and check boxes of a group (an automatic radio
// button reached so is checked), Enter as the focused push button's command, else the default push
// button's (BS_DEFPUSHBUTTON, also as set by BM_SETSTYLE), else IDOK; Esc as
// IDCANCEL. Enter in a multi-line edit with ES_WANTRETURN makes a new line.
// Every window built from a template has this keyboard as the keys arrive, so
// the call returns FALSE: nothing is left for it in the queue.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);

// ---- resources ----------------------------------------------------------------
// Names or numbers: a number is passed as MAKEINTRESOURCE(id).
inline const char* MAKEINTRESOURCE(UINT id) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id));
}
HICON LoadIcon(HINSTANCE instance, const char* name); // null when missing
BOOL DestroyIcon(HICON icon);
HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
// Copies the string with that number; 0 (and an empty buffer) when there is none.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

// ---- cursor -------------------------------------------------------------------
extern const char* const IDC_ARROW;
extern const char* const IDC_WAIT;
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
HCURSOR SetCursor(HCURSOR cursor); // the hourglass shows until the arrow is set again

// ---- menus --------------------------------------------------------------------
// The system menu of a top-level window shows the items the program appended
// (the window manager keeps its own). It opens with Alt+Space where no window
// manager takes that key, with Shift+F10 and the Menu key wherever the focus
// is in the window, and on a right click on the window's background; Alt+F4
// there is the close box. An item's text may end in a tab and the name of its
// accelerator, which the menu shows at its right.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;
HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, const char* text);
// Greys (MF_GRAYED) or enables (MF_ENABLED) the item with that command; a
// greyed item shows and cannot be chosen. Returns the item's former state, or
// -1 when the menu has no such item.
int EnableMenuItem(HMENU menu, UINT id, UINT flags);

// ---- timers -------------------------------------------------------------------
// With no procedure, WM_TIMER with the timer's ID reaches the window.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, void* procedure);
BOOL KillTimer(HWND window, UINT id);

// ---- procedure instances ------------------------------------------------------
// Kept for the program's shape: an instance is the procedure itself.
inline DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE) {
    return procedure;
}
inline void FreeProcInstance(DLGPROC) {}

// ---- entry point --------------------------------------------------------------
using WINMAIN = int (*)(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showState);
// Sets up the platform (the application object, the windows folder, the
// single-instance check that decides `previous`), then calls winMain with the
// module and returns its result. argv is kept for CommandLineArguments().
int RunWinMain(int argc, char** argv, const ModuleObject* module, WINMAIN winMain);
// For a command that runs without a window: calls consoleMain with the
// arguments after the program name and returns its result, without the
// single-instance check. What drawing and printing need (no display is
// required) is set up when they are first used.
// While it runs, message boxes are written to standard error as one
// "vantrel: text" line (UTF-8, the caption before the text when it is not
// "Vantrel") and answered as nobody answers them (IDOK, or
// IDNO for a question), so a scheduled job never waits on a box.
using CONSOLEMAIN = int (*)(int argc, const char* const* argv);
int RunConsoleMain(int argc, char** argv, const ModuleObject* module, CONSOLEMAIN consoleMain);
// The program's arguments after the program name, as given (UTF-8).
int CommandLineArgumentCount();
const char* CommandLineArgument(int index);
