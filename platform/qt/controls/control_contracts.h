// SPDX-License-Identifier: GPL-3.0-or-later
// The contract of each kind of control: what a person's deed (a click, a key,
// the focus coming or going, a list dropped down and closed up, typing past
// the limit) and the program's own calls around it make the control tell its
// parent, in order, as the program relies on it. The controls of this folder
// keep these tables; tests/platform/controls/control_contracts_test.cpp
// performs every row through Qt's real input (platform/person_input.h) on the
// real widgets and compares. A row with a reason is one where a control
// corrects what Qt by itself would do, or where the program leans on a detail.
//
// Only tests include this header.
#pragma once

#include "platform/person_input.h"
#include "platform/windows.h"

#include <vector>

// The control a row is about. The tests' dialog holds it between a push
// button before it and one after it in the tab order, with OK (the default
// button) and Cancel; a list box or a combo box holds the entries "Acme",
// "Baker", "Carter" and "Dunn", in rows 0 to 3, and nothing selected.
enum class Subject {
    PushButton,       // BS_PUSHBUTTON
    OwnerDrawnButton, // BS_OWNERDRAW: the parent draws it on WM_DRAWITEM
    CheckBox,         // BS_AUTOCHECKBOX
    RadioButton,      // BS_AUTORADIOBUTTON, the first of a group of two; the second is its partner
    Edit,             // one line, ES_AUTOHSCROLL
    NotesEdit,        // ES_MULTILINE | ES_WANTRETURN
    ListBox,          // LBS_SORT | LBS_NOTIFY
    QuietListBox,     // LBS_SORT, without LBS_NOTIFY
    DropDown,         // CBS_DROPDOWN: an edit with a list
    DropDownList,     // CBS_DROPDOWNLIST
    Text,             // SS_LEFT
    Frame,            // SS_BLACKFRAME, drawn over a push button: its partner
};

// The control a deed is done to.
enum class On { Subject, Partner, Before, After };

enum class Act {
    // The program's calls, which set the scene (to the subject unless `on` says otherwise):
    Limit,   // EM_LIMITTEXT or CB_LIMITTEXT with `value`
    Select,  // LB_SETCURSEL or CB_SETCURSEL with `value`
    Check,   // BM_SETCHECK with BST_CHECKED
    SetText, // SetDlgItemText with `text`
    Focus,   // SetFocus
    Disable, // EnableWindow with FALSE
    Enable,  // EnableWindow with TRUE
    // What the parent is told from here on is compared with the row.
    Watch,
    // The person's deeds (platform/person_input.h):
    Move,
    Press,
    Release,
    Click,
    DoubleClick,
    Key,
    Wheel, // `value` notches, more than 0 away from the person
    Type,  // `text`, UTF-8
    // A look, not a deed: the selection is now `value` (LB_GETCURSEL or CB_GETCURSEL, -1 for none).
    Selected,
};

struct Deed {
    Act act;
    On on = On::Subject;
    PointerAt at{};
    PersonKey key = PersonKey::Tab;
    int value = 0;
    const char* text = nullptr;
};

// Whose message the parent gets: the subject's, its partner's, or the
// dialog's OK or Cancel command (which the dialog's keyboard gives).
enum class From { Subject, Partner, Ok, Cancel };

struct Told {
    From from;
    UINT message; // WM_COMMAND or WM_DRAWITEM
    UINT code;    // the notification code, or WM_DRAWITEM's itemAction
    UINT state;   // WM_DRAWITEM's itemState
    bool operator==(const Told&) const = default;
};

struct ContractRow {
    const char* deed; // what is done, in words
    Subject subject;
    std::vector<Deed> acts;
    std::vector<Told> told;
    // Where the control corrects Qt, or the program leans on a detail: why.
    const char* why = nullptr;
};

namespace contract {

// The program's calls.
inline Deed Program(Act act, int value = 0, On on = On::Subject) {
    return Deed{act, on, {}, PersonKey::Tab, value, nullptr};
}
inline Deed ProgramSets(const char* text) {
    return Deed{Act::SetText, On::Subject, {}, PersonKey::Tab, 0, text};
}
inline Deed Watch() {
    return Deed{Act::Watch};
}

// The person's deeds.
inline Deed Pointer(Act act, Spot spot = Spot::Middle, int row = 0, On on = On::Subject) {
    return Deed{act, on, PointerAt{spot, row}, PersonKey::Tab, 0, nullptr};
}
inline Deed Click(Spot spot = Spot::Middle, int row = 0) {
    return Pointer(Act::Click, spot, row);
}
inline Deed ClickOn(On on) {
    return Pointer(Act::Click, Spot::Middle, 0, on);
}
inline Deed Wheel(int notches) {
    return Deed{Act::Wheel, On::Subject, {}, PersonKey::Tab, notches, nullptr};
}
inline Deed Key(PersonKey key) {
    return Deed{Act::Key, On::Subject, {}, key, 0, nullptr};
}
inline Deed Type(const char* utf8) {
    return Deed{Act::Type, On::Subject, {}, PersonKey::Tab, 0, utf8};
}
inline Deed Selected(int index) {
    return Deed{Act::Selected, On::Subject, {}, PersonKey::Tab, index, nullptr};
}

// What the parent is told.
inline Told Notifies(UINT code, From from = From::Subject) {
    return Told{from, WM_COMMAND, code, 0};
}
inline Told Draws(UINT action, UINT state) {
    return Told{From::Subject, WM_DRAWITEM, action, state};
}

} // namespace contract

// Push buttons, the owner-drawn ones included.
const std::vector<ContractRow>& ButtonContract();
const std::vector<ContractRow>& CheckBoxContract();
const std::vector<ContractRow>& RadioButtonContract();
// One-line and notes edits.
const std::vector<ContractRow>& EditContract();
const std::vector<ContractRow>& ListBoxContract();
// Drop-down combo boxes and drop-down lists.
const std::vector<ContractRow>& ComboBoxContract();
const std::vector<ContractRow>& StaticContract();
