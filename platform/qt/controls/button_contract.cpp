// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons and owner-drawn buttons (controls_button.cpp, owner_draw.cpp).
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

namespace {

// Sets down as data what push buttons and owner-drawn buttons tell their parent when a person or
// the program acts on them. Each row gives a name, the kind of button, the steps in order, the
// notifications and drawings expected of them in order, and in places the reason. What the steps
// before Watch() cause is left out of the expected list, so setup such as giving the focus goes
// ahead of it. Both kinds go through much the same steps, but only the owner-drawn rows expect
// drawings. The constant joins two state bits because a held button is drawn pressed and focused
// at once.
constexpr UINT PressedWithFocus = ODS_SELECTED | ODS_FOCUS;

} // namespace

// The table is built on the first call and the same vector is handed out on later ones, so the
// reference stays good until the program's statics are destroyed.
const std::vector<ContractRow>& ButtonContract() {
    // An empty expected list is a rule as well: a click on a disabled button tells nothing. An
    // owner-drawn click expects three entries, pressed with focus, then focus alone, then
    // BN_CLICKED, and a double click expects those three twice, six in all. Space draws the button
    // down and up before its command, while Enter gives the command with no drawing. "enabled
    // again" disables the button ahead of Watch(), so it lists the drawing with state 0 and not
    // the earlier one with ODS_DISABLED.
    static const std::vector<ContractRow> rows = {
        {"a click", Subject::PushButton, {Watch(), Click()}, {Notifies(BN_CLICKED)}},
        {"a press, and the release off the button",
         Subject::PushButton,
         {Watch(), Pointer(Act::Press), Pointer(Act::Release, Spot::Background)},
         {}},
        {"a double click",
         Subject::PushButton,
         {Watch(), Pointer(Act::DoubleClick)},
         {Notifies(BN_CLICKED), Notifies(BN_CLICKED)},
         "a push button takes a double click as two clicks"},
        {"Space with the focus",
         Subject::PushButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Space)},
         {Notifies(BN_CLICKED)}},
        {"Enter with the focus",
         Subject::PushButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Enter)},
         {Notifies(BN_CLICKED)},
         "Enter gives the focused push button's command, not the default button's"},
        {"the focus coming by Tab",
         Subject::PushButton,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab)},
         {}},
        {"the focus leaving by Tab", Subject::PushButton, {Program(Act::Focus), Watch(), Key(PersonKey::Tab)}, {}},
        {"disabled and enabled again", Subject::PushButton, {Watch(), Program(Act::Disable), Program(Act::Enable)}, {}},
        {"a click while disabled", Subject::PushButton, {Program(Act::Disable), Watch(), Click()}, {}},

        // The parent draws an owner-drawn button on each WM_DRAWITEM; the
        // action says what changed since the last drawing.
        {"a press",
         Subject::OwnerDrawnButton,
         {Watch(), Pointer(Act::Press)},
         {Draws(ODA_SELECT, PressedWithFocus)},
         "the press gives the button the focus, drawn with the press"},
        {"a click",
         Subject::OwnerDrawnButton,
         {Watch(), Click()},
         {Draws(ODA_SELECT, PressedWithFocus), Draws(ODA_SELECT, ODS_FOCUS), Notifies(BN_CLICKED)},
         "the button is drawn up again before its command runs, which may take a while or open a dialog"},
        {"a press, and the release off the button",
         Subject::OwnerDrawnButton,
         {Watch(), Pointer(Act::Press), Pointer(Act::Release, Spot::Background)},
         {Draws(ODA_SELECT, PressedWithFocus), Draws(ODA_SELECT, ODS_FOCUS), Draws(ODA_DRAWENTIRE, ODS_FOCUS)},
         "the button comes up as the pointer leaves it; Qt paints it once more at the release, which the parent "
         "draws whole as it stands"},
        {"a double click",
         Subject::OwnerDrawnButton,
         {Watch(), Pointer(Act::DoubleClick)},
         {Draws(ODA_SELECT, PressedWithFocus), Draws(ODA_SELECT, ODS_FOCUS), Notifies(BN_CLICKED),
          Draws(ODA_SELECT, PressedWithFocus), Draws(ODA_SELECT, ODS_FOCUS), Notifies(BN_CLICKED)},
         "two clicks, each drawn and told: the program takes a button's command by its ID alone, so the second "
         "click of a double click runs it again, as it would on the original system"},
        {"Space with the focus",
         Subject::OwnerDrawnButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Space)},
         {Draws(ODA_SELECT, PressedWithFocus), Draws(ODA_SELECT, ODS_FOCUS), Notifies(BN_CLICKED)}},
        {"Enter with the focus",
         Subject::OwnerDrawnButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Enter)},
         {Notifies(BN_CLICKED)}},
        {"the focus coming by Tab",
         Subject::OwnerDrawnButton,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab)},
         {Draws(ODA_FOCUS, ODS_FOCUS)}},
        {"the focus leaving by Tab",
         Subject::OwnerDrawnButton,
         {Program(Act::Focus), Watch(), Key(PersonKey::Tab)},
         {Draws(ODA_FOCUS, 0)}},
        {"disabled",
         Subject::OwnerDrawnButton,
         {Watch(), Program(Act::Disable)},
         {Draws(ODA_DRAWENTIRE, ODS_DISABLED)}},
        {"enabled again",
         Subject::OwnerDrawnButton,
         {Program(Act::Disable), Watch(), Program(Act::Enable)},
         {Draws(ODA_DRAWENTIRE, 0)}},
        {"a click while disabled", Subject::OwnerDrawnButton, {Program(Act::Disable), Watch(), Click()}, {}},
    };
    return rows;
}
