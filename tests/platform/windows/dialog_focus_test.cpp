// SPDX-License-Identifier: GPL-3.0-or-later
// Where typing goes once the focus reaches an edit of a modal dialog, by each
// way it gets there: the dialog's own focus as it opens, Tab, Shift+Tab and a
// label's Alt+letter select a one-line edit's whole text, so typing replaces
// it; the program's own SetFocus and a notes field keep the caret. The keys
// and the typing are a person's, through Qt's real input.
#include "platform/person_input.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int RateId = 100;   // one line, after the label "&Rate"
constexpr int NotesId = 101;  // notes, after the label "N&otes"
constexpr int LabelId = 102;  // "&Ship Via", before a disabled field and then City
constexpr int ClosedId = 103; // disabled one line, between "&Ship Via" and City
constexpr int CityId = 104;   // one line, after the disabled field
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Field = Child | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const ControlTemplate Controls[] = {
    {-1, ControlClass::Static, "&Rate", Child | SS_LEFT, 4, 6, 30, 8},
    {RateId, ControlClass::Edit, "", Field, 40, 4, 60, 12},
    {-1, ControlClass::Static, "N&otes", Child | SS_LEFT, 4, 22, 30, 8},
    {NotesId, ControlClass::Edit, "", Child | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 40,
     20, 80, 30},
    {LabelId, ControlClass::Static, "&Ship Via", Child | SS_LEFT, 4, 56, 34, 8},
    {ClosedId, ControlClass::Edit, "", Field | WS_DISABLED, 40, 54, 60, 12},
    {CityId, ControlClass::Edit, "", Field, 40, 70, 60, 12},
    {IDOK, ControlClass::Button, "OK", Child | BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 90, 40, 14},
    {IDCANCEL, ControlClass::Button, "Cancel", Child | BS_PUSHBUTTON | WS_TABSTOP, 50, 90, 40, 14},
};

const DialogTemplate FocusTemplate = {"FOCUS",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                      10,
                                      10,
                                      130,
                                      110,
                                      "Focus",
                                      "",
                                      "MS Sans Serif",
                                      8,
                                      Controls,
                                      sizeof Controls / sizeof Controls[0]};
const DialogTemplate* const Templates[] = {&FocusTemplate};
const ModuleObject FocusModule = {"Test", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// The control WM_INITDIALOG gives the focus to itself (and answers FALSE),
// or 0 to answer TRUE and leave it to the dialog.
int focusedByProgram = 0;

LRESULT FOCUSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, RateId, "7.25");
        SetDlgItemText(dialog, NotesId, "net 30");
        SetDlgItemText(dialog, CityId, "Salem");
        if (focusedByProgram != 0) {
            SetFocus(GetDlgItem(dialog, focusedByProgram));
            return FALSE;
        }
        return TRUE;
    case WM_COMMAND:
        if (CommandId(wParam) == IDOK || CommandId(wParam) == IDCANCEL) {
            EndDialog(dialog, CommandId(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

std::string TextOf(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

struct Arrival {
    const char* how;
    int focusedByProgram;                 // as WM_INITDIALOG: 0 for the dialog's own focus
    std::function<void(HWND dialog)> act; // the person's keys (or the program's call) after it opens
    int typedInto;
    const char* after; // the field's text once "8" is typed
};

class DialogFocusTest : public WindowsFolderTest {
protected:
    // Opens the dialog, does the arrival's deeds, types 8 and reads the
    // field the focus is in.
    void Check(const Arrival& arrival) {
        SCOPED_TRACE(arrival.how);
        focusedByProgram = arrival.focusedByProgram;
        int focused = 0;
        std::string text;
        SetNextDialogAction("FOCUS", [&](HWND dialog) {
            arrival.act(dialog);
            PersonTypes(dialog, "8");
            focused = GetDlgCtrlID(GetFocus());
            text = TextOf(dialog, arrival.typedInto);
            PersonPressesKey(dialog, PersonKey::Escape);
        });
        EXPECT_EQ(DialogBox(&FocusModule, "FOCUS", nullptr, FOCUSPROC), IDCANCEL);
        EXPECT_EQ(UnansweredDialogs(), 0);
        EXPECT_EQ(focused, arrival.typedInto);
        EXPECT_EQ(text, arrival.after);
    }
};

const auto Nothing = [](HWND) {};
const auto Keys = [](std::initializer_list<PersonKey> keys) {
    return [keys = std::vector<PersonKey>(keys)](HWND dialog) {
        for (PersonKey key : keys)
            PersonPressesKey(dialog, key);
    };
};
const auto Alt = [](char letter) { return [letter](HWND dialog) { PersonPressesAltWith(dialog, letter); }; };

TEST_F(DialogFocusTest, TheDialogsOwnFocusSelectsAOneLineEditsTextAndTheProgramsDoesNot) {
    const Arrival arrivals[] = {
        {"the first tab stop, as the dialog opens", 0, Nothing, RateId, "8"},
        {"Tab", 0, Keys({PersonKey::Tab, PersonKey::Tab}), CityId, "8"},
        {"Shift+Tab", 0, Keys({PersonKey::Tab, PersonKey::Tab, PersonKey::ShiftTab, PersonKey::ShiftTab}), RateId, "8"},
        {"the label's Alt+letter", CityId, Alt('r'), RateId, "8"},
        {"the label's Alt+letter, past a disabled field to the next that takes the focus", RateId, Alt('s'), CityId,
         "8"},
        // The program places the caret itself where it wants it selected (EM_SETSEL).
        {"the program's SetFocus as the dialog opens", CityId, Nothing, CityId, "8Salem"},
        {"the program's SetFocus later", 0, [](HWND dialog) { SetFocus(GetDlgItem(dialog, CityId)); }, CityId,
         "8Salem"},
        // A notes field selected whole would lose its notes to one key; it keeps its caret.
        {"Tab onto a notes field", 0, Keys({PersonKey::Tab}), NotesId, "8net 30"},
        {"the label's Alt+letter onto a notes field", CityId, Alt('o'), NotesId, "8net 30"},
    };
    for (const Arrival& arrival : arrivals)
        Check(arrival);
}

// The selection is replaced by the first key; the next ones go on after it.
TEST_F(DialogFocusTest, TheFirstKeyReplacesTheTextAndTheRestFollowIt) {
    focusedByProgram = 0;
    std::string text;
    SetNextDialogAction("FOCUS", [&](HWND dialog) {
        PersonTypes(dialog, "8.5");
        text = TextOf(dialog, RateId);
        PersonPressesKey(dialog, PersonKey::Escape);
    });
    EXPECT_EQ(DialogBox(&FocusModule, "FOCUS", nullptr, FOCUSPROC), IDCANCEL);
    EXPECT_EQ(text, "8.5");
}

} // namespace
