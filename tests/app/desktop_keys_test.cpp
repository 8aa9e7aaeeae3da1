// SPDX-License-Identifier: GPL-3.0-or-later
// Every command by keyboard, as a desktop leaves the keys to the program: the
// system menu's items by the keys the menu shows, the menu itself by Shift+F10
// and the Menu key, F1 for the help of the window in front.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Key {
    UINT virtualKey = 0;
    UINT modifiers = 0;
};

// The key a menu item names after its tab ("F6", "Shift+F3"); none for another name.
Key KeyNamed(const std::string& name) {
    std::string rest = name;
    Key key;
    if (rest.rfind("Shift+", 0) == 0) {
        key.modifiers = FSHIFT;
        rest = rest.substr(6);
    }
    if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
        const int number = std::stoi(rest.substr(1));
        if (number >= 1 && number <= 12)
            key.virtualKey = VK_F1 + static_cast<UINT>(number - 1);
    }
    return key;
}

class DesktopKeys : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1)});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped")});
        StartWithKeys();
    }

    // The next dialog of that template counts its opening and ends as a person ends it.
    static void CountNext(const char* templateName, int& opened) {
        SetNextDialogAction(templateName, [&opened, templateName](HWND dialog) {
            ++opened;
            if (std::string(templateName) == "ABOUT")
                ClickDialogButton(dialog, IDC_ABOUTOK);
            else
                UserPressKey(dialog, VK_ESCAPE);
        });
    }

    static std::string LastHelpKeyword() {
        return RecordedHelpCalls().empty() ? std::string("(none)") : RecordedHelpCalls().back().keyword;
    }
};

} // namespace

// The menu shows a key beside each item, and that key gives what the item gives.
TEST_F(DesktopKeys, EachMenuItemsKeyDoesWhatTheItemDoes) {
    const struct {
        const char* item;
        const char* opens;
    } items[] = {
        {"&Export...", "TRANSFER"},      {"&Import...", "TRANSFER"}, {"&Restore Backup...", "RESTOREBACKUP"},
        {"Find &Order...", "FINDORDER"}, {"&About...", "ABOUT"},
    };
    std::vector<std::string> shown;
    for (const std::string& text : SystemMenuTexts(Main()))
        if (!text.empty())
            shown.push_back(text);
    ASSERT_EQ(shown.size(), std::size(items));
    std::vector<std::string> keys;
    // Outside the loop: a dialog that does not open leaves its action queued.
    std::vector<int> byMenu(shown.size());
    std::vector<int> byKey(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t tab = shown[i].find('\t');
        ASSERT_NE(tab, std::string::npos) << shown[i] << " shows no key";
        EXPECT_EQ(shown[i].substr(0, tab), items[i].item);
        const std::string name = shown[i].substr(tab + 1);
        const Key key = KeyNamed(name);
        ASSERT_NE(key.virtualKey, 0u) << name;
        keys.push_back(name);

        CountNext(items[i].opens, byMenu[i]);
        EXPECT_TRUE(UserChooseSystemMenuItem(Main(), shown[i].c_str()));
        PumpMessages();
        CountNext(items[i].opens, byKey[i]);
        UserSetFocus(Item(IDC_COMPANYNAME)); // from a field, whose typing the key leaves alone
        UserPressKeyWith(Main(), key.virtualKey, key.modifiers);
        PumpMessages();
        EXPECT_EQ(byMenu[i], 1) << items[i].item;
        EXPECT_EQ(byKey[i], 1) << name;
        EXPECT_EQ(Text(IDC_COMPANYNAME), "");
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"F6", "F7", "F8", "Shift+F3", "Shift+F1"}));
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// Shift+F10 and the Menu key open the menu from every kind of control, and
// neither types into an edit nor presses a button.
TEST_F(DesktopKeys, ShiftF10AndTheMenuKeyOpenTheMenuWhereverTheFocusIs) {
    PickCompany("Acme Tools");
    const Key keys[] = {{VK_F10, FSHIFT}, {VK_APPS, 0}};
    const int focus[] = {IDC_COMPANYNAME, IDC_COMPANYLIST, IDC_COMPANYNOTES, IDC_SETUP, IDC_SHIPVIA};
    int setups = 0;
    SetNextDialogAction("SETUP", [&](HWND) { ++setups; });
    for (const Key& key : keys) {
        for (const int id : focus) {
            int shown = 0;
            WhileNextMenuIsUp([&] { shown = ForeignWindowsShown(); });
            UserSetFocus(Item(id));
            UserPressKeyWith(Main(), key.virtualKey, key.modifiers);
            PumpMessages();
            EXPECT_EQ(shown, 1) << "key " << key.virtualKey << " in " << id;
        }
    }
    EXPECT_EQ(setups, 0);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
    EXPECT_EQ(Text(IDC_COMPANYNOTES), "");
}

// F1 in the main window asks for the topic the Help button asks for, in each
// editing mode, from wherever the focus is.
TEST_F(DesktopKeys, F1InTheMainWindowOpensWhatTheHelpButtonOpens) {
    const struct {
        const char* mode;
        std::function<void(DesktopKeys&)> enter;
        const char* keyword;
    } modes[] = {
        {"browsing", [](DesktopKeys&) {}, "Contents"},
        {"a new company", [](DesktopKeys& t) { t.Command(IDC_NEWCOMPANY); }, "Companies"},
        {"a new order",
         [](DesktopKeys& t) {
             t.Command(IDC_DONECOMPANY);
             t.PickCompany("Acme Tools");
             t.Command(IDC_NEWORDER);
         },
         "Orders"},
    };
    for (const auto& mode : modes) {
        mode.enter(*this);
        UserPressKey(Main(), VK_F1);
        PumpMessages();
        const std::string byKey = LastHelpKeyword();
        UserClick(Item(IDC_HELP));
        EXPECT_EQ(byKey, LastHelpKeyword()) << mode.mode;
        EXPECT_EQ(byKey, mode.keyword) << mode.mode;
    }
    ASSERT_FALSE(RecordedHelpCalls().empty());
    EXPECT_EQ(RecordedHelpCalls().back().window, Main());
    EXPECT_EQ(RecordedHelpCalls().back().file, "VANTREL.HLP");
}

// F1 in a dialog asks for the topic of its Help button; a dialog without one
// asks for the topic that tells of it, and the About box for the main window's.
TEST_F(DesktopKeys, F1InEachDialogOpensItsTopic) {
    PickCompany("Acme Tools");
    SetText(IDC_ORDERPHONE, "555-0100");
    const struct {
        const char* templateName;
        std::function<void(DesktopKeys&)> open;
        int helpButton; // 0: none
        const char* keyword;
    } dialogs[] = {
        {"FINDCUSTOMER", [](DesktopKeys& t) { UserPressKey(t.Main(), VK_F3); }, 0, "Companies"},
        {"FINDORDER", [](DesktopKeys& t) { UserPressKeyWith(t.Main(), VK_F3, FSHIFT); }, IDC_FINDORDERHELP,
         "Find Order"},
        {"DIAL", [](DesktopKeys& t) { t.Command(IDC_DIALORDER); }, 0, "Companies"},
        {"PRINTLABEL", [](DesktopKeys& t) { t.Command(IDC_LABEL); }, IDC_PRINTHELP, "Labels"},
        {"PRINTENVELOPE", [](DesktopKeys& t) { t.Command(IDC_ENVELOPE); }, IDC_PRINTHELP, "Envelopes"},
        {"SETUP", [](DesktopKeys& t) { t.Command(IDC_SETUP); }, IDC_SETUPHELP, "Setup"},
        {"DATE", [](DesktopKeys& t) { t.Command(IDC_REPORTS); }, IDC_REPORTHELP, "Reports"},
        {"REPORT",
         [](DesktopKeys& t) {
             SetNextDialogAction("DATE", [](HWND dialog) {
                 ClickDialogButton(dialog, IDC_ALLORDERS);
                 ClickDialogButton(dialog, IDC_ORDERREPORT);
             });
             t.Command(IDC_REPORTS);
         },
         0, "Reports"},
        {"SPENDING",
         [](DesktopKeys& t) {
             SetNextDialogAction("DATE", [](HWND dialog) {
                 ClickDialogButton(dialog, IDC_ALLORDERS);
                 ClickDialogButton(dialog, IDC_SPENDINGREPORT);
             });
             t.Command(IDC_REPORTS);
         },
         IDC_SPENDINGHELP, "Spending"},
        {"TRANSIT",
         [](DesktopKeys& t) {
             SetNextDialogAction("SETUP", [](HWND dialog) {
                 ClickDialogButton(dialog, IDC_SETUPTRANSIT);
                 PressDialogCommand(dialog, IDCANCEL);
             });
             t.Command(IDC_SETUP);
         },
         IDC_TRANSITHELP, "Transit Times"},
        {"TRANSFER", [](DesktopKeys& t) { UserPressKey(t.Main(), VK_F6); }, IDC_TRANSFERHELP, "Export and Import"},
        {"RESTOREBACKUP", [](DesktopKeys& t) { UserPressKey(t.Main(), VK_F8); }, IDC_RESTOREHELP, "Backups"},
        {"ABOUT", [](DesktopKeys& t) { UserPressKeyWith(t.Main(), VK_F1, FSHIFT); }, 0, "Contents"},
    };
    for (const auto& dialog : dialogs) {
        std::string byKey = "(not opened)";
        std::string byButton;
        const int button = dialog.helpButton;
        SetNextDialogAction(dialog.templateName, [&](HWND d) {
            UserPressKey(d, VK_F1);
            PumpMessages();
            byKey = LastHelpKeyword();
            if (button != 0) {
                ClickDialogButton(d, button);
                byButton = LastHelpKeyword();
            }
            PressDialogCommand(d, std::string(dialog.templateName) == "ABOUT" ? IDC_ABOUTOK : IDCANCEL);
        });
        dialog.open(*this);
        PumpMessages();
        EXPECT_EQ(byKey, dialog.keyword) << dialog.templateName;
        if (button != 0)
            EXPECT_EQ(byKey, byButton) << dialog.templateName;
    }
    EXPECT_EQ(UnansweredDialogs(), 0);
}

namespace {

// An accelerator's name as the menu, the README and the manual page write it.
std::string NameOfKey(const AcceleratorEntry& entry) {
    std::string name = (entry.flags & FCONTROL) != 0 ? "Ctrl+" : "";
    name += (entry.flags & FSHIFT) != 0 ? "Shift+" : "";
    if (entry.virtualKey >= VK_F1 && entry.virtualKey <= VK_F1 + 11)
        return name + "F" + std::to_string(entry.virtualKey - VK_F1 + 1);
    return name + (entry.virtualKey == VK_RETURN ? "Enter" : "?");
}

std::string TextOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The text of a manual page's section, from its .SH line to the next.
std::string ManualSection(const std::string& page, const std::string& title) {
    const std::size_t start = page.find(".SH " + title + "\n");
    if (start == std::string::npos)
        return std::string();
    const std::size_t end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

// Every key of the main window's accelerator table is told where a person
// looks for it: in the manual page's KEYS section and in the README's tour.
TEST(KeysTold, EveryAcceleratorIsInTheManualPageAndTheReadme) {
    const std::string keys = ManualSection(TextOf(VANTREL_SOURCE_DIR "/dist/vantrel.1"), "KEYS");
    const std::string readme = TextOf(VANTREL_SOURCE_DIR "/README.md");
    ASSERT_FALSE(keys.empty());
    ASSERT_EQ(ProgramAcceleratorCount, 1u);
    const AcceleratorTable& table = ProgramAccelerators[0];
    for (std::size_t i = 0; i < table.count; ++i) {
        const std::string name = NameOfKey(table.entries[i]);
        EXPECT_NE(keys.find(name), std::string::npos) << name << " is not in the manual page's KEYS";
        EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
    }
    for (const char* more : {"Shift+F10", "Menu", "Alt+Space", "Alt+F4", "Tab", "Esc"})
        EXPECT_NE(keys.find(more), std::string::npos) << more;
}
