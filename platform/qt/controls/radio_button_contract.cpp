// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic radio buttons, grouped as the template groups them (controls_button.cpp,
// and the arrow keys of the dialog's keyboard, keyboard_filter.cpp).
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

// Lists what an automatic radio button must tell its parent when a person uses the mouse or
// keyboard. Each row names a case, the control, the steps in order and the notifications expected,
// some with the reason; an empty list expects none. The program's own steps, which set up check,
// focus or enabled state, stand before Watch(), and the person's input comes after it.
// From::Partner marks a notification from the other button of the group, as when Down moves there.
const std::vector<ContractRow>& RadioButtonContract() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<ContractRow> rows = {
        {"a click beside its caption",
         Subject::RadioButton,
         {Watch(), Click()},
         {Notifies(BN_CLICKED)},
         "the button's whole rectangle is the button, as for a check box"},
        {"a click on the checked button",
         Subject::RadioButton,
         {Program(Act::Check), Watch(), Click()},
         {Notifies(BN_CLICKED)},
         "every click tells, also one that changes nothing"},
        {"a click on the other button of the group",
         Subject::RadioButton,
         {Program(Act::Check), Watch(), ClickOn(On::Partner)},
         {Notifies(BN_CLICKED, From::Partner)}},
        {"Space with the focus",
         Subject::RadioButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Space)},
         {Notifies(BN_CLICKED)}},
        {"Down with the focus",
         Subject::RadioButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Down)},
         {Notifies(BN_CLICKED, From::Partner)},
         "the arrow keys move to the next button of the group, and an automatic radio button reached so is checked "
         "as a click checks it"},
        {"Down to a button already checked",
         Subject::RadioButton,
         {Program(Act::Check, 0, On::Partner), Program(Act::Focus), Watch(), Key(PersonKey::Down)},
         {}},
        {"the focus coming by Tab",
         Subject::RadioButton,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab)},
         {}},
        {"the focus leaving by Tab", Subject::RadioButton, {Program(Act::Focus), Watch(), Key(PersonKey::Tab)}, {}},
        {"a click while disabled", Subject::RadioButton, {Program(Act::Disable), Watch(), Click()}, {}},
    };
    return rows;
}
