// SPDX-License-Identifier: GPL-3.0-or-later
// One-line edits and notes edits (controls_edit.cpp, typing_limit.cpp).
#include "platform/qt/controls/control_contracts.h"

using namespace contract;

namespace {

// Sets down, as a table of rows, what an edit must tell when the person or the program acts on it.
// A row names a case and the kind of edit, then gives the steps to take and the notifications
// expected, sometimes with a reason. Steps before Watch() only prepare the control: with
// Program(Act::Focus) ahead of it no EN_SETFOCUS is expected, while a click after it brings one.
// An empty expected list means that the steps must tell nothing. Changed stands for a single
// EN_CHANGE, so typing "abc" lists it three times.
const Told Changed = Notifies(EN_CHANGE);

} // namespace

// Notes edits come after the one-line ones and reuse some case names, so a case is known by its
// name and Subject together. With a limit of 3, "abcde" gives three Changed: d and e are left out
// and tell nothing. Where the program has set "abcdef" under that limit, x tells nothing, then
// Backspace takes six characters to five, still past the limit, and gives the one Changed.
// Key(PersonKey::End) goes first there so that Backspace has a character before the caret to
// delete.
const std::vector<ContractRow>& EditContract() {
    static const std::vector<ContractRow> rows = {
        {"the focus coming by Tab",
         Subject::Edit,
         {Program(Act::Focus, 0, On::Before), Watch(), Key(PersonKey::Tab)},
         {Notifies(EN_SETFOCUS)}},
        {"the focus coming by a click", Subject::Edit, {Watch(), Click()}, {Notifies(EN_SETFOCUS)}},
        {"the focus leaving by Tab",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Key(PersonKey::Tab)},
         {Notifies(EN_KILLFOCUS)},
         "the main window shows an order's total when a money field is left"},
        {"the focus leaving by a click on a button",
         Subject::Edit,
         {Program(Act::Focus), Watch(), ClickOn(On::After)},
         {Notifies(EN_KILLFOCUS)}},
        {"typing", Subject::Edit, {Program(Act::Focus), Watch(), Type("abc")}, {Changed, Changed, Changed}},
        {"typing past the limit",
         Subject::Edit,
         {Program(Act::Limit, 3), Program(Act::Focus), Watch(), Type("abcde")},
         {Changed, Changed, Changed},
         "a limit bounds typing: what goes past it is left out without a word"},
        {"typing into a text the program made longer than the limit",
         Subject::Edit,
         {Program(Act::Limit, 3), ProgramSets("abcdef"), Program(Act::Focus), Key(PersonKey::End), Watch(), Type("x"),
          Key(PersonKey::Backspace)},
         {Changed},
         "the program's texts are not bound by the limit; typing may shorten one, not lengthen it"},
        {"the text set by the program",
         Subject::Edit,
         {Watch(), ProgramSets("Acme")},
         {Changed},
         "the program's changes tell as the person's do"},
        {"Backspace",
         Subject::Edit,
         {ProgramSets("Acme"), Program(Act::Focus), Key(PersonKey::End), Watch(), Key(PersonKey::Backspace)},
         {Changed}},
        {"a letter Windows-1252 lacks, with a closest one",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Type("\u0151")},
         {Changed}},
        {"a character Windows-1252 cannot stand for",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Type("\u4e2d")},
         {Notifies(EN_CHARREFUSED)},
         "it is left out with a beep and the parent is told, so that it can say why; the text stays as it was, so "
         "nothing changed (Qt would say it did)"},
        {"Enter",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Key(PersonKey::Enter)},
         {Notifies(BN_CLICKED, From::Ok)}},
        {"Esc",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Key(PersonKey::Escape)},
         {Notifies(BN_CLICKED, From::Cancel)}},
        {"disabled with the focus",
         Subject::Edit,
         {Program(Act::Focus), Watch(), Program(Act::Disable)},
         {Notifies(EN_KILLFOCUS)},
         "a disabled control cannot keep the focus; the order fields are disabled while one may have it"},
        {"disabled and enabled again without the focus",
         Subject::Edit,
         {Watch(), Program(Act::Disable), Program(Act::Enable)},
         {}},
        {"a click while disabled", Subject::Edit, {Program(Act::Disable), Watch(), Click()}, {}},

        {"Enter",
         Subject::NotesEdit,
         {Program(Act::Focus), Watch(), Key(PersonKey::Enter)},
         {Changed},
         "Enter makes a new line in a notes field (ES_WANTRETURN), not the default button's command: one change, "
         "where Qt tells of two"},
        {"the focus leaving by Tab",
         Subject::NotesEdit,
         {Program(Act::Focus), Watch(), Key(PersonKey::Tab)},
         {Notifies(EN_KILLFOCUS)},
         "Tab leaves a notes field, as it leaves any other"},
        {"the focus coming by a click", Subject::NotesEdit, {Watch(), Click()}, {Notifies(EN_SETFOCUS)}},
        {"typing past the limit",
         Subject::NotesEdit,
         {Program(Act::Limit, 3), Program(Act::Focus), Watch(), Type("abcde")},
         {Changed, Changed, Changed}},
        {"a character Windows-1252 cannot stand for",
         Subject::NotesEdit,
         {Program(Act::Focus), Watch(), Type("\u4e2d")},
         {Notifies(EN_CHARREFUSED)}},
    };
    // The rows are built on the first call and kept until the program ends, so a caller may hold
    // on to the reference.
    return rows;
}
