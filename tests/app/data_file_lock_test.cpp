// SPDX-License-Identifier: GPL-3.0-or-later
// The data files are locked for the life of the main window. A copy that
// finds them locked says who holds them and offers viewing only, or to end;
// viewing only changes no file, and the hint line says why.
#include "app/app_state.h"
#include "app/winmain.h"
#include "platform/file_lock.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Plays both copies in one process. HoldElsewhere takes a lock through LockDataFile before the
// program starts, so the start finds the file held although no second program runs. StartAnswering
// then queues the reply to the question and starts the window, and LockQuestion finds that
// question among the recorded message boxes. The order is fixed: hold first, start second. Tests
// without another holder call Start and expect no question.
class DataFileLockTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits")});
    }
    void TearDown() override {
        // Tests that never call HoldElsewhere arrive here with other_ still null, so the call has
        // to accept null.
        UnlockDataFile(other_);
        MainWindowTest::TearDown();
    }

    // Another copy holds the lock of the file.
    void HoldElsewhere(const std::string& name) {
        // Call it once per test: a second call would overwrite other_, and the first lock could no
        // longer be released. A failed assertion here leaves this helper but not the test that
        // called it.
        other_ = LockDataFile(PathOf(name).c_str()).lock;
        ASSERT_NE(other_, nullptr);
    }

    // Starts as WinMain does, answering the lock's question with `answer`.
    bool StartAnswering(int answer) {
        // The question comes up inside StartVantrel, so its answer has to be queued before the
        // call. The result is false when the start ended without a window.
        SetNextMessageBoxAnswer(answer);
        const bool started = StartVantrel(&VantrelModule, nullptr) != FALSE;
        PumpMessages();
        return started;
    }

    // Returns the first match. The later refusals also contain "viewing only", but they are
    // recorded after the question. The pointer refers into the recorded list, so read it before
    // that list changes; null means nothing was asked.
    const RecordedMessageBox* LockQuestion() const {
        for (const RecordedMessageBox& box : RecordedMessageBoxes())
            if (box.text.find("viewing only") != std::string::npos)
                return &box;
        return nullptr;
    }

    HDATALOCK other_ = nullptr;
};

TEST_F(DataFileLockTest, ASecondCopySaysWhoHoldsTheFilesAndEndsOnNo) {
    HoldElsewhere("company.db");
    const std::string companies = CompanyFile();
    EXPECT_FALSE(StartAnswering(IDNO));
    EXPECT_EQ(App.MainWindow, nullptr);
    const RecordedMessageBox* box = LockQuestion();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption, "Vantrel");
    EXPECT_EQ(box->type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // Two searches cover the holder's description: this one ends at the opening parenthesis, the
    // next begins at ", process". What stands between them is left unchecked.
    EXPECT_NE(box->text.find("The Company file: " + PathOf("company.db") + "\nis in use by another copy of Vantrel ("),
              std::string::npos)
        << box->text;
    // The test took the lock itself, so the holder named is its own process.
    EXPECT_NE(box->text.find(", process " + std::to_string(getpid()) + ")."), std::string::npos) << box->text;
    EXPECT_NE(box->text.find("Open the files for viewing only? No ends Vantrel."), std::string::npos);
    EXPECT_TRUE(CompanyFile() == companies);
}

TEST_F(DataFileLockTest, ViewingOnlyDisablesWhatWouldChangeAFileAndTheHintLineSaysWhy) {
    // Just the order file is held. The company file is free, yet viewing only has to cover both.
    HoldElsewhere("order.db");
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    ASSERT_TRUE(StartAnswering(IDYES));
    ASSERT_NE(LockQuestion(), nullptr);
    EXPECT_NE(LockQuestion()->text.find("The Order file: "), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this is a test for the prefix.
    EXPECT_EQ(std::string(App.HintText).rfind("Viewing only: another copy of Vantrel", 0), 0u) << App.HintText;

    // With a company and an order shown, the disabled controls below cannot be explained by an
    // empty form.
    PickCompany("Acme Tools");
    PickOrder(0);
    for (int id : {IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_NEWORDER, IDC_DELETEORDER, IDC_STATUS, IDC_SHIPVIA, IDC_PAYBY,
                   IDC_TAXGUESS}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(id));
    }
    EXPECT_TRUE(Enabled(IDC_COMPANYLIST));
    EXPECT_TRUE(Enabled(IDC_ORDERLIST));
    // Typing as the user does must be refused: the empty contact stays empty and the description
    // keeps its stored text.
    UserTypeText(Item(IDC_CONTACT), "Jane Roe");
    UserTypeText(Item(IDC_DESCRIPTION), "x");
    EXPECT_EQ(Text(IDC_CONTACT), "");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Drill bits");
    // Pointing at a button sends the window WM_SETCURSOR with that control's handle. The reason
    // for viewing only must still be on the hint line afterwards.
    SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_NEWORDER)), 0);
    EXPECT_EQ(std::string(App.HintText).rfind("Viewing only:", 0), 0u) << App.HintText;

    // Even what the fields were given by the program is not written.
    SetText(IDC_CONTACT, "Jane Roe");
    // Picking another company and closing are both moments at which an edit is otherwise saved.
    PickCompany("Roe Supply");
    Command(IDC_CLOSE);
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_TRUE(OrderFile() == orders);
}

// The holder is named as the system names the user, on the hint line (the
// window's status bar), in the lock's question and in a refusal alike: the
// name in UTF-8 never shows as Windows-1252 ("zoÃ«").
TEST_F(DataFileLockTest, TheHolderIsNamedAsTheSystemNamesTheUser) {
    HoldElsewhere("company.db");
    const std::string pid = std::to_string(getpid());
    WriteWholeFile(PathOf("company.db.lock"),
                   "Vantrel data file lock\nuser=zo\xC3\xAB\nhost=pc2\nprocess=" + pid + "\n");
    ASSERT_TRUE(StartAnswering(IDYES));
    const std::string reason = "Viewing only: another copy of Vantrel of zo\xC3\xAB is using the data files.";
    ASSERT_NE(LockQuestion(), nullptr);
    EXPECT_NE(LockQuestion()->shown.find("(zo\xC3\xAB on pc2, process " + pid + ")."), std::string::npos)
        << LockQuestion()->shown;
    std::vector<std::string> statusBars;
    for (const AccessibleNode& node : AccessibleTreeOf(Main()))
        if (node.role == "StatusBar")
            statusBars.push_back(node.name);
    EXPECT_EQ(statusBars, std::vector<std::string>{reason});
    SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_NEWORDER)), 0);
    EXPECT_EQ(App.HintText, reason);
    SendMessage(Main(), WM_SYSCOMMAND, IDM_IMPORT, 0);
    PumpMessages();
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    EXPECT_EQ(RecordedMessageBoxes().back().shown, reason + "\nNothing can be imported while viewing only.");
}

TEST_F(DataFileLockTest, RestoringABackupIsRefusedWhileViewingOnly) {
    HoldElsewhere("company.db");
    ASSERT_TRUE(StartAnswering(IDYES));
    int restores = 0;
    // The action counts an opened dialog and closes it with Esc, so a dialog that did open would
    // fail the count below instead of waiting for input.
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        ++restores;
        UserPressKey(dialog, VK_ESCAPE);
    });
    SendMessage(Main(), WM_SYSCOMMAND, IDM_RESTOREBACKUP, 0);
    PumpMessages();
    EXPECT_EQ(restores, 0);
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    // The question from the start is in the list too, so the refusal is looked for in the last
    // box.
    EXPECT_NE(RecordedMessageBoxes().back().text.find("A backup cannot be restored while viewing only."),
              std::string::npos);
}

// Import... and Restore Backup... show greyed, and neither they nor their keys
// do anything; Export... stays as it was.
TEST_F(DataFileLockTest, ImportingIsRefusedWhileViewingOnly) {
    HoldElsewhere("order.db");
    const std::string companies = CompanyFile();
    ASSERT_TRUE(StartAnswering(IDYES));
    EXPECT_TRUE(SystemMenuItemGrayed(Main(), "&Import..."));
    EXPECT_TRUE(SystemMenuItemGrayed(Main(), "&Restore Backup..."));
    EXPECT_FALSE(SystemMenuItemGrayed(Main(), "&Export..."));
    WriteWholeFile(PathOf("new.csv"), "CompanyName\r\nZed Ltd\r\n");
    int transfers = 0;
    int restores = 0;
    SetNextDialogAction("TRANSFER", [&](HWND dialog) {
        ++transfers;
        UserClick(GetDlgItem(dialog, IDC_TRANSFERCOMPANIES));
    });
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        ++restores;
        UserPressKey(dialog, VK_ESCAPE);
    });
    SetNextOpenFileName(PathOf("new.csv").c_str());
    PostMessage(Main(), WM_NULL, 0, 0); // through the loop, which gives the keys to TranslateAccelerator
    PostQuitMessage(0);
    ASSERT_EQ(RunMessageLoop(), 0);
    const std::size_t boxes = RecordedMessageBoxes().size();
    EXPECT_FALSE(UserChooseSystemMenuItem(Main(), "&Import..."));
    EXPECT_FALSE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    UserPressKey(Main(), VK_F7);
    UserPressKey(Main(), VK_F8);
    PumpMessages();
    EXPECT_EQ(transfers + restores, 0);
    EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
    // The command all the same, as another program could send it, is refused with the reason.
    SendMessage(Main(), WM_SYSCOMMAND, IDM_IMPORT, 0);
    PumpMessages();
    EXPECT_EQ(transfers, 0);
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    EXPECT_EQ(RecordedMessageBoxes().back().text.rfind("Viewing only: another copy of Vantrel", 0), 0u);
    EXPECT_TRUE(RecordedMessageBoxes().back().text.ends_with("\nNothing can be imported while viewing only."));
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));
}

// A data file that ends in an incomplete record may be no file of Vantrel's:
// before its first change the user is asked, and No opens the files for
// viewing only without changing anything.
TEST_F(DataFileLockTest, NoBeforeChangingAFileWithAnIncompleteRecordGivesViewingOnly) {
    WriteWholeFile(PathOf("company.db"), CompanyFile() + "tail");
    const std::string companies = CompanyFile();
    Start();
    PickCompany("Acme Tools");
    SetText(IDC_CONTACT, "Jane Roe");
    bool asked = false;
    WhileNextMessageBoxIsUp([&](const RecordedMessageBox& box) {
        asked = box.text.find("ends in an incomplete record") != std::string::npos;
    });
    SetNextMessageBoxAnswer(IDNO);
    PickCompany("Roe Supply");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Store.ViewOnly);
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_FALSE(FileExists(PathOf("company.db.bak")));
    EXPECT_FALSE(Enabled(IDC_NEWCOMPANY));
    EXPECT_FALSE(Enabled(IDC_DELETECOMPANY));
    EXPECT_EQ(std::string(App.HintText), "Viewing only: the Company file ends in an incomplete record.");
    // Viewing only gives the locks back: another copy may change the files now.
    const DataFileLockResult other = LockDataFile(PathOf("order.db").c_str());
    EXPECT_NE(other.lock, nullptr);
    UnlockDataFile(other.lock);
}

TEST_F(DataFileLockTest, TheLocksAreHeldWhileTheWindowIsAndGivenBackWithIt) {
    Start();
    EXPECT_EQ(LockQuestion(), nullptr);
    for (const char* name : {"company.db", "order.db"}) {
        SCOPED_TRACE(name);
        // The newline belongs to the search: without it process 123 would also match a lock file
        // naming 1234.
        EXPECT_NE(ReadWholeFile(PathOf(name) + ".lock").find("process=" + std::to_string(getpid()) + "\n"),
                  std::string::npos);
        // A second lock is refused even within the process that holds the first; HoldElsewhere
        // depends on this.
        const DataFileLockResult meanwhile = LockDataFile(PathOf(name).c_str());
        EXPECT_EQ(meanwhile.lock, nullptr);
        EXPECT_TRUE(meanwhile.heldElsewhere);
    }
    DestroyWindow(Main());
    PumpMessages();
    for (const char* name : {"company.db", "order.db"}) {
        SCOPED_TRACE(name);
        const DataFileLockResult after = LockDataFile(PathOf(name).c_str());
        EXPECT_NE(after.lock, nullptr);
        // Released in each pass, so the test leaves no lock behind.
        UnlockDataFile(after.lock);
    }
}

TEST_F(DataFileLockTest, OneFileNamedByBothKeysIsLockedOnceWithoutAQuestion) {
    WriteSettings("[Vantrel]\r\nCompanyFile=" + PathOf("company.db") + "\r\nOrderFile=" + PathOf("company.db") +
                  "\r\n");
    Start();
    EXPECT_EQ(LockQuestion(), nullptr);
    EXPECT_FALSE(Store.ViewOnly);
}

} // namespace
