// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of control held to its contract table (platform/qt/controls/
// control_contracts.h). Each row is done in a dialog of its own: the
// program's calls through windows.h, the person's deeds through Qt's real
// input (platform/person_input.h); what the dialog procedure is told from the
// row's Watch on is compared with the row, in order.
#include "platform/person_input.h"
#include "platform/qt/controls/control_contracts.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays each contract row in a fresh dialog and compares the notifications the dialog procedure
// received with those the row lists. Perform builds the dialog around the row's subject, fills it,
// runs the deeds one by one through Do, and destroys it. CONTRACTPROC appends what it hears to one
// list shared by all rows, so Perform empties that list before the deeds begin. ToldSince then
// picks the part after the last Watch, and Describe turns both sides into text so that a failure
// reads as names.
constexpr int BeforeId = 90;
constexpr int AfterId = 91;
constexpr int SubjectId = 100;
constexpr int PartnerId = 101;
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// WS_GROUP begins a new group of controls. Controls without it join the group before them, which
// matters for arrow keys and for radio buttons.
constexpr DWORD Stop = WS_TABSTOP | WS_GROUP;

bool IsList(Subject s) {
    return s == Subject::ListBox || s == Subject::QuietListBox;
}
bool IsCombo(Subject s) {
    return s == Subject::DropDown || s == Subject::DropDownList;
}

// The subject between a push button before it and one after it, then OK and Cancel.
std::vector<ControlTemplate> ControlsFor(Subject subject) {
    // The subject has the same id and the same place whatever its kind, so the deeds can address
    // it without knowing what it is.
    const auto control = [](ControlClass kind, const char* text, DWORD style, int cx, int cy) {
        return ControlTemplate{SubjectId, kind, text, Child | style, 4, 24, cx, cy};
    };
    std::vector<ControlTemplate> controls = {
        {BeforeId, ControlClass::Button, "Before", Child | BS_PUSHBUTTON | Stop, 4, 4, 40, 14}};
    switch (subject) {
    case Subject::PushButton:
        controls.push_back(control(ControlClass::Button, "Push", BS_PUSHBUTTON | Stop, 40, 14));
        break;
    case Subject::OwnerDrawnButton:
        controls.push_back(control(ControlClass::Button, "Help", BS_OWNERDRAW | Stop, 27, 23));
        break;
    case Subject::CheckBox:
        controls.push_back(control(ControlClass::Button, "&Print", BS_AUTOCHECKBOX | Stop, 60, 10));
        break;
    case Subject::RadioButton:
        controls.push_back(control(ControlClass::Button, "Portrait", BS_AUTORADIOBUTTON | Stop, 100, 10));
        // Without WS_GROUP this button shares the group of "Portrait", so checking one by a click
        // clears the other.
        controls.push_back({PartnerId, ControlClass::Button, "Landscape", Child | BS_AUTORADIOBUTTON, 4, 36, 100, 10});
        break;
    case Subject::Edit:
        controls.push_back(control(ControlClass::Edit, "", ES_AUTOHSCROLL | WS_BORDER | Stop, 80, 12));
        break;
    case Subject::NotesEdit:
        // ES_WANTRETURN lets Enter begin a new line in the notes; without it, Enter in a dialog
        // would go to the default button, OK.
        controls.push_back(
            control(ControlClass::Edit, "", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | Stop, 80, 30));
        break;
    case Subject::ListBox:
        controls.push_back(
            control(ControlClass::ListBox, "", LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | Stop, 80, 48));
        break;
    case Subject::QuietListBox:
        // The same list box without LBS_NOTIFY, the style that makes a list box report selection
        // changes and double clicks to its parent.
        controls.push_back(control(ControlClass::ListBox, "", LBS_SORT | WS_VSCROLL | WS_BORDER | Stop, 80, 48));
        break;
    case Subject::DropDown:
        // A combo box's height includes its dropped list, so most of these 60 units show only
        // while it is open.
        controls.push_back(control(ControlClass::ComboBox, "", CBS_DROPDOWN | WS_VSCROLL | Stop, 80, 60));
        break;
    case Subject::DropDownList:
        controls.push_back(control(ControlClass::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL | Stop, 80, 60));
        break;
    case Subject::Text:
        // The ampersand makes N a mnemonic. A static text cannot take the focus itself, so the
        // mnemonic passes it to the next control that can.
        controls.push_back(control(ControlClass::Static, "&Name", SS_LEFT | WS_GROUP, 40, 8));
        break;
    case Subject::Frame:
        // The frame comes after its button in the template, so it lies above it.
        controls.push_back({PartnerId, ControlClass::Button, "Framed", Child | BS_PUSHBUTTON | Stop, 8, 28, 40, 14});
        // The frame covers 4 to 52 across and 24 to 46 down, and so encloses the whole button at 8
        // to 48 and 28 to 42. A click on the button has to get through the frame.
        controls.push_back(control(ControlClass::Static, "", SS_BLACKFRAME | WS_GROUP, 48, 22));
        break;
    }
    // This row starts at 90, below the tallest subject, which ends at 24 + 60 = 84, so no subject
    // lies over these buttons.
    controls.push_back({AfterId, ControlClass::Button, "After", Child | BS_PUSHBUTTON | Stop, 4, 90, 40, 14});
    // The default button, which Enter presses when the focused control does not keep the key for
    // itself.
    controls.push_back({IDOK, ControlClass::Button, "OK", Child | BS_DEFPUSHBUTTON | Stop, 50, 90, 40, 14});
    controls.push_back({IDCANCEL, ControlClass::Button, "Cancel", Child | BS_PUSHBUTTON | WS_TABSTOP, 96, 90, 40, 14});
    return controls;
}

// One message as the dialog procedure received it. The action and state are filled for WM_DRAWITEM
// and are 0 for WM_COMMAND.
struct Heard {
    UINT message;
    WPARAM wParam;
    UINT action;
    UINT state;
};

// The dialog procedure is a plain function with no access to the fixture, so the list is reached
// through this one static object. It outlives each dialog and keeps its contents until Perform
// clears it.
std::vector<Heard>& HeardByDialog() {
    static std::vector<Heard> heard;
    return heard;
}

// Records only and leaves the messages unhandled, so OK and Cancel are heard but do not close the
// dialog. TRUE for WM_INITDIALOG lets the dialog set its initial focus.
LRESULT CONTRACTPROC(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        HeardByDialog().push_back({message, wParam, 0, 0});
    } else if (message == WM_DRAWITEM) {
        // The structure is valid only while the message is being handled, so its values are copied
        // out rather than the pointer kept.
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        HeardByDialog().push_back({message, wParam, item->itemAction, item->itemState});
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The value of the Subject indexes this array directly, so the names must stay in the order of the
// enumeration and a new subject needs a name here.
const char* NameOf(Subject s) {
    static const char* const names[] = {"push button", "owner-drawn button", "check box", "radio button",
                                        "edit",        "notes edit",         "list box",  "list box without LBS_NOTIFY",
                                        "drop-down",   "drop-down list",     "text",      "frame"};
    return names[static_cast<int>(s)];
}

// The notification's name as the sender's kind has it.
std::string CodeName(Subject subject, From from, UINT code) {
    struct Name {
        UINT code;
        const char* name;
    };
    static const Name edit[] = {{EN_SETFOCUS, "EN_SETFOCUS"},
                                {EN_KILLFOCUS, "EN_KILLFOCUS"},
                                {EN_CHANGE, "EN_CHANGE"},
                                {EN_CHARREFUSED, "EN_CHARREFUSED"}};
    static const Name list[] = {{LBN_SELCHANGE, "LBN_SELCHANGE"}, {LBN_DBLCLK, "LBN_DBLCLK"}};
    // Notification codes are reused between kinds of control: CBN_SELCHANGE and LBN_SELCHANGE are
    // both 1. The table must therefore be chosen by the sender and not by the code.
    static const Name combo[] = {{CBN_SELCHANGE, "CBN_SELCHANGE"}, {CBN_EDITCHANGE, "CBN_EDITCHANGE"},
                                 {CBN_DROPDOWN, "CBN_DROPDOWN"},   {CBN_CLOSEUP, "CBN_CLOSEUP"},
                                 {CBN_SELENDOK, "CBN_SELENDOK"},   {CBN_CHARREFUSED, "CBN_CHARREFUSED"}};
    static const Name button[] = {{BN_CLICKED, "BN_CLICKED"}};
    const bool own = from == From::Subject;
    const auto look = [code](const auto& names) -> std::string {
        for (const Name& n : names) {
            if (n.code == code) {
                return n.name;
            }
        }
        // A code the table lacks is still shown by its number, so an unexpected notification
        // appears in the failure text instead of vanishing.
        return "code " + std::to_string(code);
    };
    if (own && (subject == Subject::Edit || subject == Subject::NotesEdit)) {
        return look(edit);
    }
    if (own && IsList(subject)) {
        return look(list);
    }
    if (own && IsCombo(subject)) {
        return look(combo);
    }
    // Reached by subjects that are buttons or statics, and by the partner, OK and Cancel, which
    // are buttons whatever the subject is.
    return look(button);
}

// Used for what was heard as well as for what the row expects, one line per notification, so
// comparing the two texts compares content, order and count at once.
std::string Describe(Subject subject, const std::vector<Told>& told) {
    // Indexed by the value of From. The subject's own lines get no suffix.
    static const char* const senders[] = {"", " from the partner", " from OK", " from Cancel"};
    std::string text;
    for (const Told& t : told) {
        if (t.message == WM_DRAWITEM) {
            text += "WM_DRAWITEM action " + std::to_string(t.code) + " state " + std::to_string(t.state) + "\n";
        } else {
            text += CodeName(subject, t.from, t.code) + senders[static_cast<int>(t.from)] + "\n";
        }
    }
    return text.empty() ? "(nothing)\n" : text;
}

class ControlContractTest : public WindowsFolderTest {
protected:
    // The trace adds the subject and the deed to any failure inside the row. A failed ASSERT in
    // Perform ends that row only, and the loop goes on to the next.
    void Holds(const std::vector<ContractRow>& rows) {
        for (const ContractRow& row : rows) {
            SCOPED_TRACE(std::string(NameOf(row.subject)) + ": " + row.deed);
            Perform(row);
        }
    }

private:
    void Perform(const ContractRow& row) {
        // Kept in members because the module points to the template and the template to these
        // controls. They are replaced only at the next row, after this row's dialog has been
        // destroyed.
        controls_ = ControlsFor(row.subject);
        dialogTemplate_ = {"CONTRACT",
                           WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           10,
                           10,
                           140,
                           110,
                           "Contract",
                           "",
                           "MS Sans Serif",
                           8,
                           controls_.data(),
                           controls_.size()};
        templates_[0] = &dialogTemplate_;
        module_ = ModuleObject{"Test", templates_, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
        // A modeless dialog, so control returns here and the deeds can be done while it is open.
        dialog_ = CreateDialog(&module_, "CONTRACT", nullptr, CONTRACTPROC);
        ASSERT_NE(dialog_, nullptr);
        if (IsList(row.subject) || IsCombo(row.subject)) {
            // The entries are already in alphabetical order, so a sorting list and an unsorted
            // combo box give them the same positions: Acme 0, Baker 1, Carter 2, Dunn 3.
            for (const char* entry : {"Acme", "Baker", "Carter", "Dunn"}) {
                SendDlgItemMessage(dialog_, SubjectId, IsList(row.subject) ? LB_ADDSTRING : CB_ADDSTRING, 0,
                                   reinterpret_cast<LPARAM>(entry));
            }
        }
        PumpMessages();
        // Creating, filling and first painting the dialog may also send notifications. They are
        // pumped out and dropped here, so a row begins with nothing heard.
        HeardByDialog().clear();
        std::size_t watchedFrom = 0;
        for (const Deed& deed : row.acts) {
            // Watch only marks a place in the list. Messages of the earlier deeds have already
            // been pumped and so lie before the mark; a second Watch moves it, and a row without
            // one is compared from its first deed.
            if (deed.act == Act::Watch) {
                watchedFrom = HeardByDialog().size();
                continue;
            }
            Do(row.subject, deed);
            // Pumped after each deed so that queued messages, painting among them, arrive in the
            // order of the deeds and before the next one begins.
            PumpMessages();
        }
        EXPECT_EQ(Describe(row.subject, ToldSince(watchedFrom)), Describe(row.subject, row.told))
            << (row.why != nullptr ? row.why : "");
        DestroyWindow(dialog_);
        PumpMessages();
    }

    HWND ControlOn(On on) const {
        // Indexed by the value of On, so the order must be that of the enumeration: subject,
        // partner, before, after.
        static const int ids[] = {SubjectId, PartnerId, BeforeId, AfterId};
        return GetDlgItem(dialog_, ids[static_cast<int>(on)]);
    }

    // Limit, Select, Check, SetText, Focus, Disable and Enable act through the windows calls, as
    // the program would. Move to Type go through simulated mouse and keyboard input, as a person
    // would act. The two may notify differently, so a deed must stay on its own side.
    void Do(Subject subject, const Deed& deed) {
        HWND control = ControlOn(deed.on);
        ASSERT_NE(control, nullptr);
        switch (deed.act) {
        case Act::Limit:
            // Combo boxes and edits have separate messages for the same request, so the subject's
            // kind decides which is sent; Select and Selected choose in the same way.
            SendMessage(control, IsCombo(subject) ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(deed.value), 0);
            break;
        case Act::Select:
            SendMessage(control, IsList(subject) ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(deed.value), 0);
            break;
        case Act::Check:
            SendMessage(control, BM_SETCHECK, BST_CHECKED, 0);
            break;
        case Act::SetText:
            SetWindowText(control, deed.text);
            break;
        case Act::Focus:
            SetFocus(control);
            break;
        case Act::Disable:
        case Act::Enable:
            EnableWindow(control, deed.act == Act::Enable);
            break;
        // Perform handles Watch before it gets here; the case only keeps the switch complete.
        case Act::Watch:
            break;
        case Act::Move:
            EXPECT_TRUE(PersonMoves(control, deed.at));
            break;
        case Act::Press:
            EXPECT_TRUE(PersonPresses(control, deed.at));
            break;
        case Act::Release:
            EXPECT_TRUE(PersonReleases(control, deed.at));
            break;
        case Act::Click:
            EXPECT_TRUE(PersonClicks(control, deed.at));
            break;
        case Act::DoubleClick:
            EXPECT_TRUE(PersonDoubleClicks(control, deed.at));
            break;
        case Act::Key:
            PersonPressesKey(control, deed.key);
            break;
        case Act::Wheel:
            EXPECT_TRUE(PersonTurnsWheel(control, deed.value));
            break;
        case Act::Type:
            PersonTypes(control, deed.text);
            break;
        case Act::Selected:
            // A check in the midst of the deeds rather than a deed: it compares the current
            // position at this moment. A control with no selection answers -1.
            EXPECT_EQ(SendMessage(control, IsList(subject) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0), deed.value);
            break;
        }
    }

    // What the parent was told of the subject, its partner, OK and Cancel.
    std::vector<Told> ToldSince(std::size_t first) const {
        std::vector<Told> told;
        for (std::size_t i = first; i < HeardByDialog().size(); ++i) {
            const Heard& h = HeardByDialog()[i];
            // The id is read the same way for both messages: WM_COMMAND has it in the low word of
            // wParam, and for WM_DRAWITEM wParam is the id itself.
            const int id = CommandId(h.wParam);
            const From from = id == SubjectId   ? From::Subject
                              : id == PartnerId ? From::Partner
                              : id == IDOK      ? From::Ok
                                                : From::Cancel;
            // From::Cancel above is also what the buttons before and after the subject would get,
            // so their messages must be dropped here or they would be reported as coming from
            // Cancel.
            if (id != SubjectId && id != PartnerId && id != IDOK && id != IDCANCEL) {
                continue;
            }
            if (h.message == WM_DRAWITEM) {
                told.push_back(Told{from, WM_DRAWITEM, h.action, h.state});
            } else {
                told.push_back(Told{from, WM_COMMAND, CommandCode(h.wParam), 0});
            }
        }
        return told;
    }

    std::vector<ControlTemplate> controls_;
    DialogTemplate dialogTemplate_{};
    const DialogTemplate* templates_[1] = {};
    ModuleObject module_{};
    HWND dialog_ = nullptr;
};

// The row's subject, not the test, picks the control to build, so one table can hold rows for
// several kinds.
TEST_F(ControlContractTest, Buttons) {
    Holds(ButtonContract());
}

TEST_F(ControlContractTest, CheckBoxes) {
    Holds(CheckBoxContract());
}

TEST_F(ControlContractTest, RadioButtons) {
    Holds(RadioButtonContract());
}

TEST_F(ControlContractTest, Edits) {
    Holds(EditContract());
}

TEST_F(ControlContractTest, ListBoxes) {
    Holds(ListBoxContract());
}

TEST_F(ControlContractTest, ComboBoxes) {
    Holds(ComboBoxContract());
}

TEST_F(ControlContractTest, Statics) {
    Holds(StaticContract());
}

} // namespace
