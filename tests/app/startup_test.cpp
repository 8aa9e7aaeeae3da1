// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: settings read into the application state, data files located and
// created, the main window built and listing the companies, and one copy per
// user.
#include "app/app_state.h"
#include "app/winmain.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs the program's start against a folder made for each test and checks the resulting state,
// window, messages and files. Most tests work inside the test process: they lay down settings and
// data files, call StartVantrel or WinMain, then look at App, Store and the folder. Because that
// state is global, it is reset before and after each of these tests. The tests at the end fork
// real copies of the program on one shared folder, since the rule of one copy per user and the
// handling of signals need separate processes.
class StartupTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
    }
    void TearDown() override {
        // A test may have closed the window itself, so the handle is checked first. The messages
        // left by the destruction are pumped while the state is still in place, and only then is
        // it reset.
        if (App.MainWindow != nullptr && IsWindow(App.MainWindow))
            DestroyWindow(App.MainWindow);
        PumpMessages();
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }

    void Start() {
        // A failed ASSERT here returns from Start only, not from the calling test, which goes on
        // with its next line.
        ASSERT_TRUE(StartVantrel(&VantrelModule, nullptr));
        PumpMessages(); // the deferred initialisation
    }

    // The body has to bring complete lines, each with its own \r\n, because only the section
    // header is added here.
    void WriteSettings(const std::string& body) { WriteWholeFile(PathOf("VANTREL.INI"), "[Vantrel]\r\n" + body); }
};

TEST_F(StartupTest, FirstStartWithoutSettingsCreatesEmptyDataFilesAndRecordsTheirPaths) {
    Start();

    EXPECT_EQ(App.TaxRate, 0.0f);
    EXPECT_STREQ(App.DialingPrefix, "");
    EXPECT_STREQ(App.WordProcessorEXE, "");
    EXPECT_STREQ(App.WordProcessorWorkDir, "");
    EXPECT_EQ(Store.CompanyFilePath, PathOf("company.db"));
    EXPECT_EQ(Store.OrderFilePath, PathOf("order.db"));
    EXPECT_TRUE(FileExists(Store.CompanyFilePath));
    EXPECT_EQ(ReadWholeFile(Store.CompanyFilePath), "");
    EXPECT_EQ(ReadWholeFile(Store.OrderFilePath), "");

    const std::string settings = ReadWholeFile(PathOf("VANTREL.INI"));
    // Store holds the full paths while the settings file holds ~ for both keys. The search
    // includes the line feed directly after it, so a longer value or a \r\n ending would not
    // match.
    EXPECT_NE(settings.find("CompanyFile=~\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("OrderFile=~\n"), std::string::npos) << settings;

    // Positions count records from 0, so -1 cannot be mistaken for a stored record and stands for
    // none.
    EXPECT_EQ(+App.CurrentCompany.Position, -1);
    EXPECT_EQ(+App.CurrentOrder.Position, -1);
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_EQ(App.LastFoundPosition, -1);
    EXPECT_EQ(App.NextOutstandingPos, -1);
    ASSERT_NE(App.MainWindow, nullptr);
    EXPECT_TRUE(IsWindowVisible(App.MainWindow));
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETCOUNT, 0, 0), 0);
    EXPECT_NE(App.Accelerators, nullptr);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

struct SettingCase {
    // The name becomes part of the test's name, so it has to be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    std::string settings;
    float taxRate;
    const char* dialingPrefix;
    std::string wordProcessor = "";
    std::string workDir = "";
};

class StartupSettingsTest : public StartupTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(StartupSettingsTest, ReadsItsSettingsIntoTheState) {
    WriteSettings(GetParam().settings);
    Start();
    EXPECT_FLOAT_EQ(App.TaxRate, GetParam().taxRate);
    EXPECT_STREQ(App.DialingPrefix, GetParam().dialingPrefix);
    EXPECT_EQ(App.WordProcessorEXE, GetParam().wordProcessor);
    EXPECT_EQ(App.WordProcessorWorkDir, GetParam().workDir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupSettingsTest,
    ::testing::Values(SettingCase{"TaxRate", "TaxRate=7.25\r\n", 7.25f, ""},
                      SettingCase{"TaxRateNoNumber", "taxrate=abc\r\n", 0.0f, ""},
                      SettingCase{"Prefix", "DialingPrefix=9,\r\n", 0.0f, "9,"},
                      // start-up takes 13 characters of the prefix
                      SettingCase{"LongPrefix", "DialingPrefix=12345678901234567890\r\n", 0.0f, "1234567890123"},
                      SettingCase{"WordProcessor",
                                  "WordProcessorEXE=/usr/bin/abiword --nosplash\r\n"
                                  "WordProcessorWorkDir=/home/pat/Letters\r\n",
                                  0.0f, "", "/usr/bin/abiword --nosplash", "/home/pat/Letters"},
                      // start-up takes 143 characters of each word-processor path
                      SettingCase{"LongWordProcessor",
                                  "WordProcessorEXE=" + std::string(150, 'e') +
                                      "\r\nWordProcessorWorkDir=" + std::string(200, 'd') + "\r\n",
                                  0.0f, "", std::string(143, 'e'), std::string(143, 'd')}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ListsTheCompaniesOfTheCompanyFileSortedWithTheirPositions) {
    CompanyRecord zeta = {};
    // Zeta is stored first, at position 0, and acme second, at position 1. By plain character
    // codes "Z" (90) comes before "a" (97), so finding acme in row 0 shows that the list sorts
    // without regard to case. Its item data must then be 1, the position in the file and not the
    // row.
    std::strcpy(zeta.CompanyName, "Zeta Parts");
    zeta.CompanyID = 1;
    CompanyRecord acme = {};
    std::strcpy(acme.CompanyName, "acme tools");
    acme.CompanyID = 2;
    std::string bytes(reinterpret_cast<const char*>(&zeta), sizeof zeta);
    bytes.append(reinterpret_cast<const char*>(&acme), sizeof acme);
    WriteWholeFile(PathOf("company.db"), bytes);

    Start();

    ASSERT_EQ(SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETCOUNT, 0, 0), 2);
    // LB_GETTEXT is given no buffer size and copies the whole text with its terminating null, so
    // the buffer must be large enough for the longest name listed here.
    char text[64];
    SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "acme tools");
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETITEMDATA, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(ReadWholeFile(PathOf("company.db")), bytes); // opened and closed unchanged
}

// ---- files the program cannot use ------------------------------------------------------

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to let two listings of an
    // unchanged folder compare equal. Contents are not part of the listing.
    std::sort(names.begin(), names.end());
    return names;
}

// A settings file that exists but cannot be read is not taken as empty (new
// data files, the user's CompanyFile ignored): its name and the reason are
// told, and the program ends with 1, having made or written no file.
TEST_F(StartupTest, ASettingsFileThatCannotBeReadEndsTheProgramAndChangesNoFile) {
    // Each arrange puts an unreadable VANTREL.INI in place, and reason is the text the message
    // must give for it.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    } cases[] = {
        {"read fails",
         [this] {
             WriteSettings("CompanyFile=/elsewhere/company.db\r\n");
             FailFileCallOf("_lread", 1, EIO, true);
         },
         "Input/output error"},
        {"a folder", [this] { std::filesystem::create_directory(PathOf("VANTREL.INI")); }, "Is a directory"},
        {"a FIFO", [this] { ASSERT_EQ(mkfifo(PathOf("VANTREL.INI").c_str(), 0600), 0); },
         "Not a regular file (a FIFO, device or socket)"},
    };
    // If an open does wait, SIGALRM ends the test process after 60 seconds instead of leaving it
    // hanging; alarm(0) at the end calls this off.
    alarm(60); // opening the FIFO must not wait
    for (const auto& c : cases) {
        // What the previous case left may be a file, a folder or a FIFO; remove_all takes each of
        // them and accepts a name that does not exist.
        std::filesystem::remove_all(PathOf("VANTREL.INI"));
        ClearRecordedMessageBoxes();
        c.arrange();
        // Listed after arrange, so the case's own entry is in both listings and only something
        // made by WinMain can make them differ.
        const std::vector<std::string> before = FolderNames(Folder());
        EXPECT_EQ(WinMain(&VantrelModule, nullptr, "", SW_SHOWNORMAL), 1) << c.name;
        // The read fault of the first case is set to stay on, so it is lifted here before the file
        // is read back and the next case runs.
        ClearFileFaults();
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << c.name;
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "The settings file cannot be read:\n" + PathOf("VANTREL.INI") + "\n" +
                                                      c.reason + ".\nVantrel ends without changing any file.")
            << c.name;
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
        EXPECT_EQ(App.MainWindow, nullptr) << c.name;
        EXPECT_EQ(FolderNames(Folder()), before) << c.name << ": no file made";
        // Only this case leaves a regular file whose contents can be compared; opening the FIFO to
        // read it would wait for a writer.
        if (std::string(c.name) == "read fails") {
            EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")), "[Vantrel]\r\nCompanyFile=/elsewhere/company.db\r\n");
        }
    }
    alarm(0);
}

// A FIFO, folder or device named as a data file is refused with its name,
// before it is opened in a way that could wait, and before any file is made.
TEST_F(StartupTest, ADataFileThatIsNoRegularFileEndsTheProgramWithoutWaiting) {
    // The path is kept with each case because the settings can name a data file outside the usual
    // place. In the two Order cases company.db does not exist and must not appear, which shows
    // that both files are checked before either is created.
    struct Case {
        const char* kind;
        const char* file;
        std::function<void()> arrange;
        std::string path;
        const char* reason;
    } cases[] = {
        {"Company", "a FIFO", [this] { ASSERT_EQ(mkfifo(PathOf("company.db").c_str(), 0600), 0); },
         PathOf("company.db"), "Not a regular file (a FIFO, device or socket)"},
        {"Order", "a folder", [this] { std::filesystem::create_directory(PathOf("order.db")); }, PathOf("order.db"),
         "Is a directory"},
        {"Company", "a device", [this] { WriteSettings("CompanyFile=/dev/null\r\n"); }, "/dev/null",
         "Not a regular file (a FIFO, device or socket)"},
        // The path as the system names it, in UTF-8.
        {"Order", "a folder named in UTF-8",
         [this] {
             std::filesystem::create_directories(PathOf("zo\xC3\xAB/order.db"));
             WriteSettings("OrderFile=" + PathOf("zo\xC3\xAB/order.db") + "\r\n");
         },
         PathOf("zo\xC3\xAB/order.db"), "Is a directory"},
    };
    alarm(60);
    for (const auto& c : cases) {
        std::filesystem::remove_all(PathOf("company.db"));
        std::filesystem::remove_all(PathOf("order.db"));
        std::filesystem::remove_all(PathOf("VANTREL.INI"));
        ClearRecordedMessageBoxes();
        c.arrange();
        const std::vector<std::string> before = FolderNames(Folder());
        // An empty string here means that the case has no settings file. The comparison of folder
        // listings then covers it, since a newly made VANTREL.INI would show up there.
        const std::string settings = FileExists(PathOf("VANTREL.INI")) ? ReadWholeFile(PathOf("VANTREL.INI")) : "";
        EXPECT_EQ(WinMain(&VantrelModule, nullptr, "", SW_SHOWNORMAL), 1) << c.file;
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << c.file;
        EXPECT_EQ(RecordedMessageBoxes()[0].shown, std::string("The ") + c.kind + " file is not a file of records:\n" +
                                                       c.path + "\n" + c.reason +
                                                       ".\nVantrel ends without changing any file.");
        EXPECT_EQ(FolderNames(Folder()), before) << c.file << ": no file made";
        if (!settings.empty()) {
            EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")), settings) << c.file;
        }
    }
    alarm(0);
}

// The keys of the "KEYS" table act wherever the focus is, also while every list
// and button of the main window is disabled.
TEST_F(StartupTest, F3AndF5ReachTheMainWindowWhileItsControlsAreDisabled) {
    CompanyRecord acme = {};
    std::strcpy(acme.CompanyName, "Acme");
    acme.CompanyID = 1;
    // Status is left empty, and F5 below still has to find this order as outstanding, at position
    // 0. The position is -1 after a start, so 0 can only come from the search.
    OrderRecord order = {};
    std::strcpy(order.Description, "Drill bits");
    order.CompanyID = 1;
    WriteWholeFile(PathOf("company.db"), std::string(reinterpret_cast<const char*>(&acme), sizeof acme));
    WriteWholeFile(PathOf("order.db"), std::string(reinterpret_cast<const char*>(&order), sizeof order));
    Start();
    // One message through the loop, which gives the keys to TranslateAccelerator;
    // the window stays.
    PostMessage(App.MainWindow, WM_NULL, 0, 0);
    // WM_NULL is handled first, then the quit message ends the loop with 0. Quitting the loop does
    // not destroy the window, so the keys can still be sent to it below.
    PostQuitMessage(0);
    ASSERT_EQ(RunMessageLoop(), 0);
    for (const int id : {IDC_COMPANYLIST, IDC_ORDERLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY,
                         IDC_NEWORDER, IDC_DELETEORDER})
        EnableWindow(GetDlgItem(App.MainWindow, id), FALSE);

    UserPressKey(App.MainWindow, VK_F5);
    PumpMessages();
    EXPECT_EQ(App.NextOutstandingPos, 0) << "F5 found the outstanding order";

    bool findStarted = false;
    // The action must be set before F3 is pressed. It notes that the dialog opened and closes it
    // with Escape, because a modal dialog left open would keep the call from returning.
    SetNextDialogAction("FINDCUSTOMER", [&](HWND dialog) {
        findStarted = true;
        UserPressKey(dialog, VK_ESCAPE);
    });
    UserPressKey(App.MainWindow, VK_F3);
    PumpMessages();
    EXPECT_TRUE(findStarted) << "F3 started the find dialog";
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// A start writes the settings file only when its contents change, and then
// once: the first start both keys in one rewrite, a later start nothing.
TEST_F(StartupTest, AStartRewritesTheSettingsOnlyWhenTheyChangeAndThenOnce) {
    // ClearFileFaults also sets the call counts back to zero. Without the second call further
    // down, the one rename of the first start would still be counted against the later start.
    ClearFileFaults();
    Start();
    EXPECT_EQ(FileCallCountOf("RenameFile"), 1) << "the first start writes both keys at once";
    EXPECT_EQ(FileCallCountOf("FlushFolder"), 1);
    const std::string settings = ReadWholeFile(PathOf("VANTREL.INI"));
    // Destroying the window, pumping its last messages and resetting the state stand in for the
    // end of the program, so the second Start finds only what the first left in the folder.
    DestroyWindow(App.MainWindow);
    PumpMessages();
    ResetApplicationState();

    ClearFileFaults();
    Start();
    EXPECT_EQ(FileCallCountOf("RenameFile"), 0) << "nothing changed, nothing written";
    EXPECT_EQ(FileCallCountOf("FlushFolder"), 0);
    EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")), settings);
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheLoopWithZero) {
    Start();
    // Posted before the loop runs, the message waits in the queue and is the loop's way to end.
    PostMessage(App.MainWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(RunMessageLoop(), 0);
    App.MainWindow = nullptr;
}

// A deletion a kill cut between its two renames is finished when the window
// starts, which says so before anything is shown; what the crash left is gone.
TEST_F(StartupTest, AChangeCutShortIsFinishedAtStartAndTheUserIsTold) {
    WriteWholeFile(PathOf("company.db"), "");
    WriteWholeFile(PathOf("order.db"), "");
    WriteWholeFile(PathOf("company.db~Ab12Cd"), "");
    struct stat info {};
    // The record below names the replacement file by device and inode as well as by path, so the
    // file has to exist before the record can be put together.
    ASSERT_EQ(stat(PathOf("company.db~Ab12Cd").c_str(), &info), 0);
    // The replace line reads new file, target, device, inode. With stage=finish, the start carries
    // out the rename still missing, which is why company.db~Ab12Cd is gone afterwards.
    const std::string record = "Vantrel change under way\nwhat=the deletion of a company and its orders\n"
                               "stage=finish\nreplace=" +
                               PathOf("company.db~Ab12Cd") + "|" + PathOf("company.db") + "|" +
                               std::to_string(info.st_dev) + "|" + std::to_string(info.st_ino) + "\nend\n";
    WriteWholeFile(PathOf("company.db.unfinished"), record);
    // This file is not named in the record, yet it must be gone as well after the start.
    WriteWholeFile(PathOf("order.db~Left01"), "left by the crash");
    Start();
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "An earlier change was not finished: the deletion of a company and its orders.\nIt has now been "
              "finished.");
    EXPECT_FALSE(FileExists(PathOf("company.db.unfinished")));
    EXPECT_FALSE(FileExists(PathOf("company.db~Ab12Cd")));
    EXPECT_FALSE(FileExists(PathOf("order.db~Left01")));
}

// ---- one copy per user: real processes ----------------------------------------------

class SecondStartTest : public WindowsFolderTest {
protected:
    pid_t StartCopy() {
        const pid_t child = fork();
        if (child == 0) {
            // The variables are set in the child only and pass through execl into the program.
            // Every copy a test starts thus works on the same folder, and Qt's offscreen platform
            // needs no display.
            setenv("VANTREL_WINDIR", Folder().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(VANTREL_EXECUTABLE, VANTREL_EXECUTABLE, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the exit handlers copied
            // from the test process, and 127 cannot be taken for the 0 that the tests expect.
            _exit(127);
        }
        return child;
    }

    // Waits (bounded) for a child to end; -1 when it is still running.
    static int WaitForExit(pid_t child, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child runs, so the loop can keep to its
            // limit. A child ended by a signal gives 128 plus the signal's number, for example 137
            // for SIGKILL (9), and so never looks like a normal 0.
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    // The first copy has finished starting once it wrote the data-file paths.
    void WaitUntilStarted() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            // Both keys are written in one rewrite, so finding OrderFile= means that CompanyFile
            // is there too. This works only for the first start in a folder, as the line stays in
            // the file afterwards.
            if (ReadWholeFile(PathOf("VANTREL.INI")).find("OrderFile=") != std::string::npos)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the first copy did not start";
    }

    static void Stop(pid_t child) {
        // SIGKILL cannot be caught, so the copy gets no chance to save or tidy up. Waiting for it
        // afterwards makes sure that it is gone before the test goes on.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
};

TEST_F(SecondStartTest, SecondCopyEndsAtOnceWithZeroWhileTheFirstRuns) {
    const pid_t first = StartCopy();
    WaitUntilStarted();

    const pid_t second = StartCopy();
    EXPECT_EQ(WaitForExit(second, std::chrono::seconds(20)), 0);
    // Here -1 is the wanted result: the first copy is still running when the 200 milliseconds are
    // over. It has not been reaped, so Stop can still end it and wait for it.
    EXPECT_EQ(WaitForExit(first, std::chrono::milliseconds(200)), -1) << "the first copy must keep running";
    Stop(first);
}

TEST_F(SecondStartTest, AStartAfterTheFirstCopyWasKilledTakesOver) {
    const pid_t first = StartCopy();
    WaitUntilStarted();
    Stop(first);

    const pid_t next = StartCopy();
    // The settings file already holds the paths from the first copy, so WaitUntilStarted would
    // return at once and prove nothing. Still running after two seconds is the sign that this copy
    // did not give way.
    EXPECT_EQ(WaitForExit(next, std::chrono::seconds(2)), -1) << "the next copy must run, not defer to a dead one";
    Stop(next);
}

// The end of the session (or a polite SIGTERM) closes the window as its close
// box would, so what the window holds is saved and the program ends normally.
TEST_F(SecondStartTest, ATerminationRequestClosesTheWindowAndEndsWithZero) {
    const pid_t copy = StartCopy();
    WaitUntilStarted();
    kill(copy, SIGTERM);
    // A copy that simply died of SIGTERM (15) would give 143, so 0 shows that it closed by itself.
    // WaitForExit has then reaped it, and no Stop is needed.
    EXPECT_EQ(WaitForExit(copy, std::chrono::seconds(20)), 0);
}

} // namespace
