// SPDX-License-Identifier: GPL-3.0-or-later
// Every command reached as a person reaches it on a real X display, with a
// window manager (openbox, which binds Alt+Space and Alt+F4 for itself) and
// without one: the program runs as a process of its own on a display of the
// test's own, and the keys and clicks come from the X server's keyboard and
// mouse. What the copy shows is read from what it tells; every wait is
// bounded.
#include "platform/file_lock.h"
#include "resources/resource_ids.h"
#include "store/records.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/test_display.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

class OnADesktop : public MainWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2)});
        OrderRecord shipped = MakeOrder(1, "Drill bits", "Shipped");
        SetFieldText(shipped.ShipVia, "UPS-Ground");
        SetFieldText(shipped.ShipNumber, "1Z4Y16W20312345678");
        WriteOrders({shipped});
        display_ = std::make_unique<TestDisplay>(GetParam());
        ASSERT_EQ(display_->Problem(), "");
        // The desktop's handler for web addresses, which opens no browser.
        const std::string bin = PathOf("bin");
        mkdir(bin.c_str(), 0700);
        WriteWholeFile(bin + "/xdg-open", "#!/bin/sh\nexit 0\n");
        chmod((bin + "/xdg-open").c_str(), 0700);
        const char* path = std::getenv("PATH");
        environment_ = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display_->Name(),
                        "PATH=" + bin + ":" + (path != nullptr ? path : "/usr/bin:/bin")};
    }

    void TearDown() override {
        if (copy_) {
            copy_->Signal(SIGTERM);
            copy_->WaitForExit();
            copy_.reset();
        }
        if (display_ && GetParam())
            EXPECT_TRUE(display_->ManagerRuns()) << "openbox ended during the test, which then ran without it";
        display_.reset();
        MainWindowTest::TearDown();
    }

    // Starts the copy and waits until its main window has the keyboard, the
    // splash screen gone.
    void StartCopy() {
        copy_ = std::make_unique<CopyProcess>(Folder(), PathOf("run"), std::vector<std::string>{}, environment_);
        ASSERT_TRUE(Shows("gone SPLASH"));
        ASSERT_TRUE(Active("VANTREL"));
    }

    // The next line that begins so, within the bound; the lines before it are skipped.
    std::optional<std::string> Shows(const std::string& start) {
        std::optional<std::string> line = copy_->WaitFor(start, std::chrono::seconds(20));
        if (!line)
            ADD_FAILURE() << "no \"" << start << "\" " << Where() << "; the copy said:\n" << copy_->Said();
        return line;
    }

    // The window of that template has the keyboard: it is active now, or the
    // copy says so when it becomes so; and the X server sends keys to it, which
    // may follow a moment after Qt calls it active (a window manager's focus
    // change, or the copy's own request to the server not yet sent), so that
    // no key pressed next goes to the window before.
    bool Active(const std::string& templateName) {
        copy_->Send("active?");
        const std::optional<std::string> line = copy_->WaitFor("active " + templateName, std::chrono::seconds(20));
        if (!line) {
            ADD_FAILURE() << templateName << " never became active " << Where() << "; the copy said:\n"
                          << copy_->Said();
            return false;
        }
        copy_->Send("xid?");
        const std::optional<std::string> xid = copy_->WaitFor("xid ", std::chrono::seconds(20));
        const unsigned long window = xid ? std::strtoul(xid->c_str() + 4, nullptr, 10) : 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (window != 0 && display_->KeyboardWindow() != window) {
            if (std::chrono::steady_clock::now() >= end) {
                ADD_FAILURE() << templateName << " is active but the X server never sent it keys " << Where();
                return false;
            }
        }
        return true;
    }

    // The control's text once it is `expected`, or as it stands when a bound
    // passes: keys typed through the X server reach the copy after a moment,
    // and a question sent down its pipe meanwhile may overtake them.
    std::string TextBecomes(int id, const std::string& expected) {
        const std::string asked = "text " + std::to_string(id);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string text;
        do {
            copy_->Send(asked);
            const std::optional<std::string> line = Shows(asked);
            if (!line)
                return text;
            text = line->size() > asked.size() ? line->substr(asked.size() + 1) : std::string();
        } while (text != expected && std::chrono::steady_clock::now() < end);
        return text;
    }

    std::string Where() const { return GetParam() ? "(with openbox)" : "(with no window manager)"; }

    POINT ScreenPointOf(const std::string& what) {
        copy_->Send("where " + what);
        const std::optional<std::string> at = Shows("at ");
        POINT point{-1, -1};
        if (at && *at != "at none")
            std::sscanf(at->c_str(), "at %d %d", &point.x, &point.y);
        EXPECT_GE(point.x, 0) << what << " is nowhere on the screen";
        return point;
    }

    void Keys(const std::string& chords) { ASSERT_TRUE(display_->Keys(chords)) << chords; }
    void Click(const std::string& what, int button, int count = 1) {
        const POINT at = ScreenPointOf(what);
        ASSERT_TRUE(display_->Click(at, button, count)) << what;
    }

    // What the copy said from the mark on.
    std::size_t Mark() const { return copy_->Said().size(); }
    std::string SaidSince(std::size_t mark) const { return copy_->Said().substr(mark); }

    std::unique_ptr<TestDisplay> display_;
    std::unique_ptr<CopyProcess> copy_;
    std::vector<std::string> environment_;
};

std::string DisplayKind(const testing::TestParamInfo<bool>& info) {
    return info.param ? "WithOpenbox" : "WithoutAWindowManager";
}

// The keys each dialog ends with, as a person ends it.
const char* EndKeys(const std::string& templateName) {
    return templateName == "ABOUT" ? "Return" : "Escape";
}

} // namespace

// Each command of the menu by the key the menu shows, and F3, from the main window.
TEST_P(OnADesktop, EveryMenuCommandOpensByItsKey) {
    StartCopy();
    const struct {
        const char* keys;
        const char* opens;
    } commands[] = {
        {"F6", "TRANSFER"},        {"F7", "TRANSFER"},    {"F8", "RESTOREBACKUP"},
        {"shift+F3", "FINDORDER"}, {"shift+F1", "ABOUT"}, {"F3", "FINDCUSTOMER"},
    };
    for (const auto& command : commands) {
        Keys(command.keys);
        ASSERT_TRUE(Shows(std::string("dialog ") + command.opens)) << command.keys;
        ASSERT_TRUE(Active(command.opens)) << command.keys;
        Keys(EndKeys(command.opens));
        ASSERT_TRUE(Shows(std::string("gone ") + command.opens)) << command.keys;
        ASSERT_TRUE(Active("VANTREL")) << "back from " << command.opens;
    }
}

// The menu by Shift+F10, by the Menu key and by a right click on the window's
// background, and its items by their letters, the arrow keys and the mouse.
TEST_P(OnADesktop, TheMenuOpensByKeyboardAndMouseAndItsItemsAreChosenBoth) {
    StartCopy();
    Keys("shift+F10");
    const std::optional<std::string> menu = Shows("menu ");
    ASSERT_TRUE(menu);
    EXPECT_EQ(*menu, "menu &Export...\tF6 | &Import...\tF7 | &Restore Backup...\tF8 | Find &Order...\tShift+F3 | "
                     "&About...\tShift+F1");
    Keys("e");
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    ASSERT_TRUE(Active("TRANSFER"));
    Keys("Escape");
    ASSERT_TRUE(Active("VANTREL"));

    Keys("Menu");
    ASSERT_TRUE(Shows("menu "));
    Keys("Down Down Down Return"); // the third item
    ASSERT_TRUE(Shows("dialog RESTOREBACKUP"));
    ASSERT_TRUE(Active("RESTOREBACKUP"));
    Keys("Escape");
    ASSERT_TRUE(Active("VANTREL"));

    Click("background", 3);
    ASSERT_TRUE(Shows("menu "));
    Click("item &About...", 1);
    ASSERT_TRUE(Shows("dialog ABOUT"));
    Click(std::to_string(IDC_ABOUTOK), 1);
    ASSERT_TRUE(Shows("gone ABOUT"));
    ASSERT_TRUE(Active("VANTREL"));
}

// Alt+Space is the window manager's where one binds it (openbox shows its own
// menu, which Esc closes), and the program's menu where none is there.
TEST_P(OnADesktop, AltSpaceIsTheWindowManagersWhereOneTakesIt) {
    StartCopy();
    const std::size_t mark = Mark();
    // Esc closes whichever menu Alt+Space opened (a window manager's takes
    // both keys before any other comes); the next key once that menu is gone.
    Keys("alt+space Escape");
    if (!GetParam()) {
        ASSERT_TRUE(Shows("menu "));
        ASSERT_TRUE(Shows("gone menu"));
    }
    Keys("shift+F10");
    ASSERT_TRUE(Shows("menu "));
    Keys("Escape");
    ASSERT_TRUE(Shows("gone menu"));
    Keys("F6"); // its dialog comes after all the above, in the order the keys came
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    const std::string said = SaidSince(mark);
    std::size_t menus = 0;
    for (std::size_t at = said.find("menu &"); at != std::string::npos; at = said.find("menu &", at + 1))
        ++menus;
    EXPECT_EQ(menus, GetParam() ? 1u : 2u) << said;
    Keys("Escape");
    ASSERT_TRUE(Shows("gone TRANSFER"));
}

// F1 opens the topic of the window in front, as its Help button does; Esc
// closes the help and gives the keyboard back to that window.
TEST_P(OnADesktop, F1OpensTheHelpOfTheWindowInFront) {
    StartCopy();
    Keys("F1");
    ASSERT_TRUE(Shows("help Contents"));
    ASSERT_TRUE(Active("Vantrel Help"));
    Keys("Escape");
    ASSERT_TRUE(Active("VANTREL"));
    Keys("F8");
    ASSERT_TRUE(Active("RESTOREBACKUP"));
    Keys("F1");
    ASSERT_TRUE(Shows("help Backups"));
    ASSERT_TRUE(Active("Vantrel Help"));
    Keys("Escape");
    ASSERT_TRUE(Active("RESTOREBACKUP"));
    Keys("Escape");
    ASSERT_TRUE(Shows("gone RESTOREBACKUP"));
    ASSERT_TRUE(Active("VANTREL"));
}

// The tracking page opens by a double click on Ship # and by Ctrl+Enter there.
TEST_P(OnADesktop, TrackingOpensByMouseAndByKeyboard) {
    StartCopy();
    copy_->Send("pick Acme Tools");
    copy_->Send("order 0");
    ASSERT_TRUE(Shows("done order"));
    Click(std::to_string(IDC_SHIPNUMBER), 1, 2);
    const char page[] = "web https://www.ups.com/track?tracknum=1Z4Y16W20312345678";
    ASSERT_TRUE(Shows(page));
    Click(std::to_string(IDC_PONUMBER), 1);
    Keys("Tab Tab"); // from PO # by Ship Via to Ship #: the template's order
    copy_->Send("focus");
    ASSERT_TRUE(Shows("focus " + std::to_string(IDC_SHIPNUMBER)));
    Keys("ctrl+Return");
    ASSERT_TRUE(Shows(page));
}

// Viewing only: Import and Restore Backup show greyed and neither they nor
// their keys do anything; the rest works.
TEST_P(OnADesktop, ViewingOnlyGreysWhatWouldChangeTheFiles) {
    const HDATALOCK held = LockDataFile(PathOf("company.db").c_str()).lock;
    ASSERT_NE(held, nullptr);
    copy_ = std::make_unique<CopyProcess>(Folder(), PathOf("run"), std::vector<std::string>{}, environment_);
    ASSERT_TRUE(Shows("box "));
    copy_->Send("answer " + std::to_string(IDYES));
    ASSERT_TRUE(Shows("gone SPLASH"));
    ASSERT_TRUE(Active("VANTREL"));
    Keys("shift+F10");
    const std::optional<std::string> menu = Shows("menu ");
    ASSERT_TRUE(menu);
    EXPECT_EQ(*menu, "menu &Export...\tF6 | &Import...\tF7 (grayed) | &Restore Backup...\tF8 (grayed) | "
                     "Find &Order...\tShift+F3 | &About...\tShift+F1");
    const std::size_t mark = Mark();
    Click("item &Import...", 1); // a greyed item takes no click, and the menu stays
    Keys("Escape");
    ASSERT_TRUE(Shows("gone menu"));
    Keys("F7 F8 F6");
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    const std::string said = SaidSince(mark);
    EXPECT_EQ(said.find("dialog "), said.rfind("dialog ")) << "only Export's dialog:\n" << said;
    Keys("Escape");
    ASSERT_TRUE(Shows("gone TRANSFER"));
    UnlockDataFile(held);
}

// While a dialog is up, the main window's keys, its menu and its background
// do nothing; Alt+F4 closes the dialog, not the program.
TEST_P(OnADesktop, ADialogUpKeepsTheMainWindowsCommands) {
    StartCopy();
    const POINT background = ScreenPointOf("background");
    Keys("F6");
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    ASSERT_TRUE(Active("TRANSFER"));
    const std::size_t mark = Mark();
    Keys("F7 F8 shift+F3 shift+F1 shift+F10 Menu F3");
    ASSERT_TRUE(display_->Click(background, 3));
    Keys("alt+F4");
    ASSERT_TRUE(Shows("gone TRANSFER"));
    const std::string said = SaidSince(mark);
    EXPECT_EQ(said.find("dialog "), std::string::npos) << said;
    EXPECT_EQ(said.find("menu "), std::string::npos) << said;
    ASSERT_TRUE(Active("VANTREL"));
    EXPECT_TRUE(copy_->Answers()) << "the program runs on";
}

// Alt+F4 on the main window closes it as the close box does: what was typed is saved.
TEST_P(OnADesktop, AltF4SavesWhatWasTyped) {
    StartCopy();
    copy_->Send("pick Roe Supply");
    ASSERT_TRUE(Shows("done pick"));
    Click(std::to_string(IDC_CONTACT), 1);
    ASSERT_TRUE(display_->Type("Jane Roe"));
    Keys("alt+F4");
    EXPECT_EQ(copy_->WaitForExit(), 0);
    copy_.reset();
    EXPECT_EQ(FieldText(StoredCompany(1).Contact), "Jane Roe");
}

// The window beneath a message box or a file dialog has the keyboard again
// once it is answered by a key, wherever the pointer is: with no window
// manager, X hands the keyboard of a window that goes to the window under
// the pointer, and here there is none.
TEST_P(OnADesktop, TheKeyboardComesBackWhenABoxOrAFileDialogIsAnsweredByKey) {
    StartCopy();
    copy_->Send("pick Roe Supply");
    ASSERT_TRUE(Shows("done pick"));
    Click(std::to_string(IDC_CONTACT), 1);
    ASSERT_TRUE(display_->MovePointer(POINT{1015, 755}));

    Keys("shift+Tab shift+Tab shift+Tab space"); // back by Company and Find to Del, and press it
    ASSERT_TRUE(Shows("box Delete company"));
    ASSERT_TRUE(Active("Vantrel")) << "the box, by its caption";
    Keys("n");
    ASSERT_TRUE(Active("VANTREL")) << "after the box";
    Keys("Tab Tab Tab"); // on by Find and Company to Contact, its text selected
    ASSERT_TRUE(display_->Type("Jane"));
    EXPECT_EQ(TextBecomes(IDC_CONTACT, "Jane"), "Jane");

    Keys("F6");
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    Keys("alt+c");
    ASSERT_TRUE(Shows("file "));
    ASSERT_TRUE(Active("Export Companies"));
    Keys("Escape");
    ASSERT_TRUE(Active("VANTREL")) << "after the file dialog";
    ASSERT_TRUE(display_->Type("son"));
    EXPECT_EQ(TextBecomes(IDC_CONTACT, "Janeson"), "Janeson");
}

// The file dialog's own question, before it replaces a file, gives the
// keyboard back to the dialog once it is answered by a key. The name offered
// is taken as it stands: a name typed brings up the dialog's list of
// completions, which takes a Return for itself when it has the keyboard, and
// whether it is up by then depends on how soon the folder is read.
TEST_P(OnADesktop, TheSaveDialogHasTheKeyboardAgainAfterItsQuestion) {
    const std::string documents = std::string(std::getenv("HOME")) + "/Documents"; // where the dialog opens
    mkdir(documents.c_str(), 0700);
    const std::string kept = documents + "/companies.csv";
    WriteWholeFile(kept, "earlier\r\n");
    StartCopy();
    ASSERT_TRUE(display_->MovePointer(POINT{1015, 755}));
    Keys("F6");
    ASSERT_TRUE(Shows("dialog TRANSFER"));
    Keys("alt+c");
    ASSERT_TRUE(Shows("file "));
    ASSERT_TRUE(Active("Export Companies"));
    Keys("Return"); // the name offered, companies.csv, is there: the dialog asks before it replaces it
    ASSERT_TRUE(Shows("active companies.csv already exists")) << "the question, named by what it asks";
    Keys("Escape"); // No
    ASSERT_TRUE(Shows("active Export Companies")) << "the dialog again, after its question";
    Keys("Escape"); // the dialog's Cancel
    ASSERT_TRUE(Active("VANTREL"));
    EXPECT_EQ(ReadWholeFile(kept), "earlier\r\n");
}

// A second start raises the running copy's main window; the dialog up in it
// stays in front of it and keeps the keyboard, also where no window manager
// keeps a dialog above its owner.
TEST_P(OnADesktop, ASecondStartKeepsTheDialogUpInFrontWithTheKeyboard) {
    StartCopy();
    Keys("shift+F3");
    ASSERT_TRUE(Shows("dialog FINDORDER"));
    ASSERT_TRUE(Active("FINDORDER"));
    const POINT field = ScreenPointOf(std::to_string(IDC_ORDERSEARCHTEXT));
    ASSERT_TRUE(display_->MovePointer(POINT{1015, 755}));
    CopyProcess second(Folder(), PathOf("run"), std::vector<std::string>{}, environment_);
    EXPECT_EQ(second.WaitForExit(), 0) << "a second start only raises the first";
    ASSERT_TRUE(Shows("raised"));
    copy_->Send("under " + std::to_string(field.x) + " " + std::to_string(field.y));
    EXPECT_EQ(Shows("under ").value_or(""), "under FINDORDER");
    ASSERT_TRUE(Active("FINDORDER"));
    ASSERT_TRUE(display_->Type("drill"));
    EXPECT_EQ(TextBecomes(IDC_ORDERSEARCHTEXT, "drill"), "drill");
    Keys("Escape");
    ASSERT_TRUE(Shows("gone FINDORDER"));
    ASSERT_TRUE(Active("VANTREL"));
}

INSTANTIATE_TEST_SUITE_P(Displays, OnADesktop, testing::Bool(), DisplayKind);
