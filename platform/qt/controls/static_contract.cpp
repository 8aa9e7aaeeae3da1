// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and frames (controls_static.cpp).
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

// Lists what texts and frames must tell when clicked, or disabled and enabled again. The text rows
// expect no notification at all, while a click within a frame must reach the button there, which
// answers with its own BN_CLICKED.
const std::vector<ContractRow>& StaticContract() {
    static const std::vector<ContractRow> rows = {
        {"a click", Subject::Text, {Watch(), Click()}, {}},
        {"a double click", Subject::Text, {Watch(), Pointer(Act::DoubleClick)}, {}},
        {"disabled and enabled again", Subject::Text, {Watch(), Program(Act::Disable), Program(Act::Enable)}, {}},
        {"a click inside a frame, on the button it frames",
         Subject::Frame,
         {Watch(), Click()},
         {Notifies(BN_CLICKED, From::Partner)},
         "a frame drawn around buttons lets their clicks through to them"},
    };
    return rows;
}
