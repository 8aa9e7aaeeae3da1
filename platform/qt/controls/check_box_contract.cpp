// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic check boxes (controls_button.cpp).
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

// Lists what an automatic check box tells its parent for clicks, keys, focus moves and enabling,
// one row for each case, with the steps first and the expected notifications after them. Steps
// ahead of Watch() only prepare the box, such as checking it or giving it the focus. The table is
// built once, on the first call, and shared by later callers through the reference.
const std::vector<ContractRow>& CheckBoxContract() {
    // Space is the box's own key and gives its BN_CLICKED; Enter is expected from the OK button
    // instead, hence From::Ok. Checking or unchecking by a click makes no difference: either gives
    // one BN_CLICKED.
    static const std::vector<ContractRow> rows = {
        {"a click beside its caption",
         Subject::CheckBox,
         {Watch(), Click()},
         {Notifies(BN_CLICKED)},
         "the box's whole rectangle is the button, as the template lays it out; Qt by itself takes a click on the "
         "mark and the caption only"},
        {"a click on a checked box",
         Subject::CheckBox,
         {Program(Act::Check), Watch(), Click()},
         {Notifies(BN_CLICKED)}},
        {"a press, and the release off the box",
         Subject::CheckBox,
         {Watch(), Pointer(Act::Press), Pointer(Act::Release, Spot::Background)},
         {}},
        {"Space with the focus",
         Subject::CheckBox,
         {Program(Act::Focus), Watch(), Key(PersonKey::Space)},
         {Notifies(BN_CLICKED)}},
        {"Enter with the focus",
         Subject::CheckBox,
         {Program(Act::Focus), Watch(), Key(PersonKey::Enter)},
         {Notifies(BN_CLICKED, From::Ok)},
         "Enter is the default button's, whatever check box has the focus"},
        {"the focus coming by Tab",
         Subject::CheckBox,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab)},
         {}},
        {"the focus leaving by Tab", Subject::CheckBox, {Program(Act::Focus), Watch(), Key(PersonKey::Tab)}, {}},
        {"disabled and enabled again", Subject::CheckBox, {Watch(), Program(Act::Disable), Program(Act::Enable)}, {}},
        {"a click while disabled", Subject::CheckBox, {Program(Act::Disable), Watch(), Click()}, {}},
    };
    return rows;
}
