// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the program for tests that need the program as a process of its
// own: the program's WinMain under RunWinMain, as the vantrel executable runs
// it, so its boxes and dialogs wait for a person and a signal reaches it as
// it reaches the program. The test is that person: each line it writes to
// standard input is a deed, and every box and dialog shown is written to
// standard output.
//
//     vantrel-copy [--ignore-locks] [--hold-list-fills]
//
// Lines in:  ping | pick COMPANY | order INDEX | type ID TEXT | click ID | answer ID
//            | key enter|esc|f1|space|tab (on the box, else the dialog in front, else the window)
//            | close (the close box of what is in front)
//            | menu ID (the system menu's command) | savefile PATH (the next save dialog's choice)
//            | where ID | where background | where item TEXT | where top ID | focus | active? | xid?
//            | filling? | release fills | text ID | selected ID | under X Y
// (type, click and where act in the dialog in front when it has a control of that ID)
// Lines out: "pong"; "box TEXT" (line ends as \n), "dialog TEMPLATE" and the
// rest that WatchWhatPersonsAreShown tells, as they come; "at X Y" (a screen
// point in the middle of the control, of the main window's background or of
// the open menu's item, near the top left of the control for where top; "at
// none" when there is none) for where, "focus ID" for focus, "active NAME"
// for the window that has the keyboard now, "xid N" for its X window id (0
// for none), "filling yes" or "filling no"
// for whether a list fills (with --hold-list-fills the start's fill waits
// until release fills), "text ID TEXT" for a control's text, "selected ID
// INDEX" for a list's selection, "under NAME" for the window a person sees at
// that screen point (named as active names it); "done LINE" once a deed has
// returned.
#include "app/app_state.h"
#include "app/winmain.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Say(const std::string& line) {
    std::string shown;
    for (const char c : line)
        shown += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
    std::fputs((shown + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The control of that ID in the dialog in front, else in the main window.
HWND ItemOf(const std::string& id) {
    const int number = std::atoi(id.c_str());
    if (HWND dialog = PersonsDialogInFront(); dialog != nullptr && GetDlgItem(dialog, number) != nullptr)
        return GetDlgItem(dialog, number);
    return GetDlgItem(App.MainWindow, number);
}

void PickCompany(const std::string& name) {
    HWND list = GetDlgItem(App.MainWindow, IDC_COMPANYLIST);
    const auto at =
        SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    if (at >= 0)
        UserSelectListItem(list, static_cast<int>(at));
}

// The screen point in the middle of the control, or of the first stretch of
// the main window's background (no control under it), for a person's click.
std::string WhereIs(const std::string& what) {
    POINT at{};
    if (what.rfind("item ", 0) == 0) {
        if (!OpenMenuItemOnScreen(what.substr(5).c_str(), &at))
            return "at none";
    } else if (what.rfind("top ", 0) == 0) {
        RECT box{};
        if (!GetWindowRect(ItemOf(what.substr(4)), &box))
            return "at none";
        at = POINT{box.left + 12, box.top + 7};
    } else if (what == "background") {
        RECT client{};
        GetClientRect(App.MainWindow, &client);
        bool found = false;
        for (int y = 4; !found && y < client.bottom; y += 4)
            for (int x = 4; !found && x < client.right; x += 4)
                if (ChildWindowFromPoint(App.MainWindow, POINT{x, y}) == App.MainWindow) {
                    at = POINT{x, y};
                    found = true;
                }
        if (!found || !ClientToScreen(App.MainWindow, &at))
            return "at none";
    } else {
        RECT box{};
        if (!GetWindowRect(ItemOf(what), &box))
            return "at none";
        at = POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    return "at " + std::to_string(at.x) + " " + std::to_string(at.y);
}

// The keys a person's deed may press, by name.
UINT KeyNamed(const std::string& name) {
    const struct {
        const char* name;
        UINT key;
    } keys[] = {{"enter", VK_RETURN}, {"esc", VK_ESCAPE}, {"f1", VK_F1}, {"space", VK_SPACE}, {"tab", VK_TAB}};
    for (const auto& k : keys)
        if (name == k.name)
            return k.key;
    return 0;
}

// What is in front: the box a person has up, else the dialog, else the main window.
HWND WindowInFront() {
    HWND dialog = PersonsDialogInFront();
    return dialog != nullptr ? dialog : App.MainWindow;
}

void PressInFront(UINT key) {
    if (key != 0 && !PressOnPersonsMessageBox(key))
        UserPressKey(WindowInFront(), key);
}

void CloseInFront() {
    if (!ClosePersonsMessageBox())
        UserClickCloseBox(WindowInFront());
}

// Runs one deed and says it is done.
void RunLine(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (word == "ping") {
        Say("pong");
        return;
    }
    if (word == "active?") {
        Say("active " + ActiveWindowName());
        return;
    }
    if (word == "xid?") {
        Say("xid " + std::to_string(ActiveWindowSystemId()));
        return;
    }
    if (word == "under") {
        POINT at{};
        std::sscanf(rest.c_str(), "%d %d", &at.x, &at.y);
        Say("under " + WindowNameAt(at));
        return;
    }
    if (word == "filling?") {
        Say(ListFillsUnderWay() ? "filling yes" : "filling no");
        return;
    }
    if (word == "release") {
        ReleaseListFills();
        Say("done " + line);
        return;
    }
    if (App.MainWindow == nullptr && word != "answer" && word != "key" && word != "close") {
        Say("done " + line + " (no window)");
        return;
    }
    if (word == "pick") {
        PickCompany(rest);
    } else if (word == "order") {
        UserSelectListItem(GetDlgItem(App.MainWindow, IDC_ORDERLIST), std::atoi(rest.c_str()));
    } else if (word == "type") {
        const std::size_t gap = rest.find(' ');
        UserTypeText(ItemOf(rest.substr(0, gap)), gap == std::string::npos ? "" : rest.c_str() + gap + 1);
    } else if (word == "click") {
        UserClick(ItemOf(rest));
    } else if (word == "answer") {
        AnswerPersonsMessageBox(std::atoi(rest.c_str()));
    } else if (word == "key") {
        PressInFront(KeyNamed(rest));
    } else if (word == "close") {
        CloseInFront();
    } else if (word == "menu") {
        SendMessage(App.MainWindow, WM_SYSCOMMAND, static_cast<WPARAM>(std::atoi(rest.c_str())), 0);
    } else if (word == "savefile") {
        SetNextSaveFileName(rest.c_str());
    } else if (word == "where") {
        Say(WhereIs(rest));
    } else if (word == "focus") {
        Say("focus " + std::to_string(GetDlgCtrlID(GetFocus())));
    } else if (word == "text") {
        char text[256] = {};
        GetWindowText(ItemOf(rest), text, sizeof text);
        Say("text " + rest + " " + text);
    } else if (word == "selected") {
        Say("selected " + rest + " " + std::to_string(SendMessage(ItemOf(rest), LB_GETCURSEL, 0, 0)));
    }
    Say("done " + line);
}

int CopyWinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showState) {
    RunStandardInputLines(RunLine);
    return WinMain(instance, previous, commandLine, showState);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--ignore-locks") == 0)
            IgnoreDataFileLocks(true);
        else if (std::strcmp(argv[i], "--hold-list-fills") == 0)
            HoldListFills();
    WatchWhatPersonsAreShown([](const char* kind, const char* what) { Say(std::string(kind) + " " + what); });
    return RunWinMain(1, argv, &VantrelModule, CopyWinMain);
}
