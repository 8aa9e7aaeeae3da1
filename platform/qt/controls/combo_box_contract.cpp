// SPDX-License-Identifier: GPL-3.0-or-later
// Drop-down combo boxes and drop-down lists (controls_combobox.cpp), with the
// entries "Acme", "Baker", "Carter" and "Dunn" in rows 0 to 3.
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

namespace {

// Sets down as data what a drop-down combo box, with an edit, and a drop-down list, without one,
// tell their parent as they are opened, closed, typed in, scrolled or set by the program. A row
// runs its steps in order, with those before Watch() as setup, and expects exactly the
// notifications listed; where the choice matters, it ends with the row that must then be selected.
// The constants name the recurring notifications so that the sequences read alike throughout.
// Opening and closing the list are told apart from choosing an entry, since a list can close with
// nothing chosen.
const Told DroppedDown = Notifies(CBN_DROPDOWN);
// Expected only when a list that was open goes away. Disabling an open box gives it, disabling a
// closed one gives nothing, and F4 pressed twice gives one DroppedDown and one ClosedUp.
const Told ClosedUp = Notifies(CBN_CLOSEUP);
// Stands for a choice made by a person, by mouse, arrow key, wheel or letter. Selecting an entry
// from the program gives no notification, and neither does typing an entry's whole text into the
// edit.
const Told SelChange = Notifies(CBN_SELCHANGE);
// Comes straight after SelChange in the rows that expect a choice, whether or not the list was
// open. Closing the list by Esc, by the arrow or by a click beside it gives neither of the two.
const Told SelEndOk = Notifies(CBN_SELENDOK);
// Expected once for each character the edit accepts: "Ac" gives two, and "Carter" with a limit of
// 3 gives three, the rest being turned away without a notification. A character the code page
// cannot stand for gives CBN_CHARREFUSED in its place.
const Told EditChange = Notifies(CBN_EDITCHANGE);

// Where the order of a choice's close-up and its selection is not the same
// on every system; the program acts on either by posting itself its check,
// which therefore runs with the choice in the edit.
const char* const ChoiceOrder = "the close-up comes before the selection it closed on: the program posts its check "
                                "on either and reads the box when the check runs";

} // namespace

// The table is made on the first call and not at load, so it takes the constants above after this
// file's globals are set, as long as no other file's static initializer calls it earlier. Later
// calls return the same vector.
const std::vector<ContractRow>& ComboBoxContract() {
    // Row numbers count from 0, so the letter "c" on a list with nothing chosen must end on 2,
    // "Carter". Wheel(-1) moves down the list, from 1 to 2, and Wheel(1) moves up, from 2 to 1;
    // neither row gives the box the focus first. Selecting entry 2 and then setting the text
    // "Courier", which is no entry, must leave -1, no selection. Rows that expect no choice select
    // entry 1 beforehand, so that Selected(1) shows the old choice was kept.
    static const std::vector<ContractRow> rows = {
        {"a click on the arrow", Subject::DropDown, {Watch(), Click(Spot::Arrow)}, {DroppedDown}},
        {"a row of the open list chosen by the mouse",
         Subject::DropDown,
         {Watch(), Click(Spot::Arrow), Click(Spot::Row, 2), Selected(2)},
         {DroppedDown, ClosedUp, SelChange, SelEndOk},
         ChoiceOrder},
        {"the arrow clicked twice",
         Subject::DropDown,
         {Program(Act::Select, 1), Watch(), Click(Spot::Arrow), Click(Spot::Arrow), Selected(1)},
         {DroppedDown, ClosedUp}},
        {"the open list closed by a click beside it",
         Subject::DropDown,
         {Program(Act::Select, 1), Watch(), Click(Spot::Arrow), Click(Spot::Background), Selected(1)},
         {DroppedDown, ClosedUp}},
        {"Esc in the open list",
         Subject::DropDown,
         {Program(Act::Select, 1), Watch(), Click(Spot::Arrow), Key(PersonKey::Escape), Selected(1)},
         {DroppedDown, ClosedUp},
         "Esc closes the open list and leaves the dialog open"},
        {"Down and Enter in the open list",
         Subject::DropDown,
         {Program(Act::Select, 1), Watch(), Click(Spot::Arrow), Key(PersonKey::Down), Key(PersonKey::Enter),
          Selected(2)},
         {DroppedDown, ClosedUp, SelChange, SelEndOk},
         "Enter takes the entry the list shows chosen; it is not the default button's command"},
        {"F4", Subject::DropDown, {Program(Act::Focus), Watch(), Key(PersonKey::F4)}, {DroppedDown}},
        {"F4 twice",
         Subject::DropDown,
         {Program(Act::Select, 1), Program(Act::Focus), Watch(), Key(PersonKey::F4), Key(PersonKey::F4), Selected(1)},
         {DroppedDown, ClosedUp}},
        {"a click on the edit", Subject::DropDown, {Watch(), Click()}, {}},
        {"Alt+Down", Subject::DropDown, {Program(Act::Focus), Watch(), Key(PersonKey::AltDown)}, {DroppedDown}},
        {"Down on the closed box",
         Subject::DropDown,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::Down), Selected(1)},
         {SelChange, SelEndOk},
         "a choice by the arrow keys is a choice, as one from the list"},
        {"the wheel turned over the closed box",
         Subject::DropDown,
         {Program(Act::Select, 1), Watch(), Wheel(-1), Selected(2)},
         {SelChange, SelEndOk},
         "Qt lets the wheel choose the next entry and said nothing of it; a choice by the wheel is one as by the arrow "
         "keys"},
        {"typing", Subject::DropDown, {Program(Act::Focus), Watch(), Type("Ac")}, {EditChange, EditChange}},
        {"typing past the limit",
         Subject::DropDown,
         {Program(Act::Limit, 3), Program(Act::Focus), Watch(), Type("Carter")},
         {EditChange, EditChange, EditChange}},
        {"typing an entry's text, then leaving by Tab",
         Subject::DropDown,
         {Program(Act::Focus), Watch(), Type("Dunn"), Key(PersonKey::Tab)},
         {EditChange, EditChange, EditChange, EditChange},
         "Qt takes a typed text that spells an entry for a choice from the list when the edit is left; only a choice "
         "from the list or by the arrow keys is one"},
        {"a character Windows-1252 cannot stand for",
         Subject::DropDown,
         {Program(Act::Focus), Watch(), Type("\u4e2d")},
         {Notifies(CBN_CHARREFUSED)},
         "the edit's text stays as it was, so it did not change"},
        {"disabled while closed",
         Subject::DropDown,
         {Watch(), Program(Act::Disable)},
         {},
         "Qt hides the list of a box that is disabled, also when it is not open; only a list that was dropped down "
         "closes up"},
        {"disabled while open", Subject::DropDown, {Click(Spot::Arrow), Watch(), Program(Act::Disable)}, {ClosedUp}},
        {"the focus coming and leaving by Tab",
         Subject::DropDown,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab), Key(PersonKey::Tab)},
         {}},
        {"an entry selected and a text set by the program",
         Subject::DropDown,
         {Watch(), Program(Act::Select, 2), ProgramSets("Courier"), Selected(-1)},
         {},
         "selections made by the program do not tell"},
        {"a click on the arrow while disabled",
         Subject::DropDown,
         {Program(Act::Disable), Watch(), Click(Spot::Arrow)},
         {}},

        {"a click on the box", Subject::DropDownList, {Watch(), Click()}, {DroppedDown}},
        {"a row of the open list chosen by the mouse",
         Subject::DropDownList,
         {Watch(), Click(), Click(Spot::Row, 3), Selected(3)},
         {DroppedDown, ClosedUp, SelChange, SelEndOk},
         ChoiceOrder},
        {"Down on the closed box",
         Subject::DropDownList,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::Down), Selected(1)},
         {SelChange, SelEndOk}},
        {"a letter on the closed box",
         Subject::DropDownList,
         {Program(Act::Focus), Watch(), Type("c"), Selected(2)},
         {SelChange, SelEndOk},
         "a letter chooses the next entry it begins, which Qt did without a word; it is a choice as by the arrow keys"},
        {"the wheel turned over the closed box",
         Subject::DropDownList,
         {Program(Act::Select, 2), Watch(), Wheel(1), Selected(1)},
         {SelChange, SelEndOk}},
        {"disabled while closed", Subject::DropDownList, {Watch(), Program(Act::Disable)}, {}},
    };
    return rows;
}
