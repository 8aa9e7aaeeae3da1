// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes (controls_listbox.cpp), with the entries "Acme", "Baker", "Carter"
// and "Dunn" in rows 0 to 3.
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

namespace {

// Sets down which notifications a list box owes for clicks, keys, the wheel, focus moves and the
// program's own selections, and which row is selected afterwards. Each row prepares the list,
// starts watching, acts, and ends its steps with Selected, so that a case pins the selection as
// well as what is told. The two can part: the program's selection of row 2 after Watch() moves the
// selection, yet its expected list is empty.
const Told Picked = Notifies(LBN_SELCHANGE);

} // namespace

// Rows count from 0 and -1 means none selected: typing "c" lands on "Carter", Selected(2), and End
// from row 0 on "Dunn", Selected(3). A double click expects one Picked and then LBN_DBLCLK, not a
// Picked for each press. The QuietListBox cases repeat deeds of the ListBox ones with nothing
// told, but still check that the selection moved.
const std::vector<ContractRow>& ListBoxContract() {
    static const std::vector<ContractRow> rows = {
        {"a click on a row", Subject::ListBox, {Watch(), Click(Spot::Row, 2), Selected(2)}, {Picked}},
        {"a click on the row already selected",
         Subject::ListBox,
         {Program(Act::Select, 1), Watch(), Click(Spot::Row, 1), Selected(1)},
         {Picked},
         "Qt says nothing of a click on its current row; the list box tells of every pick by the mouse, as the "
         "company list reads the company again"},
        {"a double click on a row",
         Subject::ListBox,
         {Watch(), Pointer(Act::DoubleClick, Spot::Row, 3), Selected(3)},
         {Picked, Notifies(LBN_DBLCLK)}},
        {"Down",
         Subject::ListBox,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::Down), Selected(1)},
         {Picked}},
        {"Up on the first row",
         Subject::ListBox,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::Up), Selected(0)},
         {}},
        {"End",
         Subject::ListBox,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::End), Selected(3)},
         {Picked}},
        {"the wheel turned over the list",
         Subject::ListBox,
         {Program(Act::Select, 1), Watch(), Wheel(-1), Selected(1)},
         {},
         "the wheel scrolls a list; it chooses nothing"},
        {"a letter", Subject::ListBox, {Program(Act::Focus), Watch(), Type("c"), Selected(2)}, {Picked}},
        {"the focus coming by Tab to a list with nothing selected",
         Subject::ListBox,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab), Selected(-1)},
         {},
         "Qt makes the first row current when a list without one gets the focus; a list box only shows the focus and "
         "keeps its selection"},
        {"the focus leaving by Tab",
         Subject::ListBox,
         {Program(Act::Select, 1), Program(Act::Focus), Watch(), Key(PersonKey::Tab), Selected(1)},
         {}},
        {"a row selected by the program",
         Subject::ListBox,
         {Watch(), Program(Act::Select, 2), Selected(2)},
         {},
         "selections made by the program do not tell"},
        {"a click on a row while disabled",
         Subject::ListBox,
         {Program(Act::Disable), Watch(), Click(Spot::Row, 1), Selected(-1)},
         {}},

        {"a click on a row",
         Subject::QuietListBox,
         {Watch(), Click(Spot::Row, 2), Selected(2)},
         {},
         "without LBS_NOTIFY a list box tells nothing"},
        {"a double click on a row",
         Subject::QuietListBox,
         {Watch(), Pointer(Act::DoubleClick, Spot::Row, 2), Selected(2)},
         {}},
        {"Down",
         Subject::QuietListBox,
         {Program(Act::Select, 0), Program(Act::Focus), Watch(), Key(PersonKey::Down), Selected(1)},
         {}},
    };
    // The same table comes back at each call, made once at the first.
    return rows;
}
