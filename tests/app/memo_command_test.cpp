// SPDX-License-Identifier: GPL-3.0-or-later
// The memo command: the clipboard, the word processor and its working folder.
#include "app/app_state.h"
#include "app/memo.h"
#include "app/memo_text.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/module.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Checks that a memo puts the current company's address on the clipboard whether or not the word
// processor starts, and that a failed start shows exactly one message box. SetUp fills the current
// company, each test sets the command line and working folder, and StartMemo's launches and boxes
// are then read from the recorders. The clipboard and the process's current folder outlive a
// single test, so the fixture restores the folder and the failure tests overwrite the clipboard
// before each run.
constexpr const char* CannotRun =
    "Could not run your Word Processor.\r\n\r\n- Is there a valid path in the WP setup section?\r\n- Are there "
    "enough resources to run the program?";

class MemoCommand : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        // The reset precedes the company fields, so they are set on fresh state.
        ResetApplicationState();
        App.AppInstance = &VantrelModule;
        SetFieldText(App.CurrentCompany.record.CompanyName, "Acme Tools");
        SetFieldText(App.CurrentCompany.record.Address1, "12 Main St");
        SetFieldText(App.CurrentCompany.record.City, "Springfield");
        SetFieldText(App.CurrentCompany.record.State, "IL");
        SetFieldText(App.CurrentCompany.record.Zip, "62701");
        SetFieldText(App.CurrentCompany.record.Contact, "Ann Lee");
        ownFolder = std::filesystem::current_path();
    }
    void TearDown() override {
        // A test that stops midway could leave the process in another folder, which the next SetUp
        // would then record as its own.
        std::filesystem::current_path(ownFolder);
        WindowsFolderTest::TearDown();
    }

    // Gives an empty string both when the clipboard cannot be opened and when it holds no text.
    // The block belongs to the clipboard, so it is copied before CloseClipboard and never freed
    // here.
    static std::string ClipboardText() {
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
                text = static_cast<const char*>(GlobalLock(block));
                GlobalUnlock(block);
            }
            CloseClipboard();
        }
        return text;
    }
    static void PutOnClipboard(const char* text) {
        // SetClipboardData needs a movable block. Sixteen bytes hold 15 characters and the
        // terminator; snprintf cuts anything longer.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
        std::snprintf(static_cast<char*>(GlobalLock(block)), 16, "%s", text);
        GlobalUnlock(block);
        OpenClipboard(nullptr);
        EmptyClipboard();
        // Once this succeeds the system owns the block, so it must not be freed here.
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }

    std::filesystem::path ownFolder;
};

// SetUp leaves Address2 unset, and the memo has no blank line in its place. The contact line is
// set off by an empty line before and after it.
const char* const AcmeMemo = "Acme Tools\r\n12 Main St\r\nSpringfield, IL  62701\r\n\r\nAttn: Ann Lee\r\n\r\n";

TEST_F(MemoCommand, StartsTheWordProcessorInItsWorkingFolder) {
    const std::string work = PathOf("letters");
    std::filesystem::create_directory(work);
    SetFieldText(App.WordProcessorEXE, "abiword --nosplash");
    SetFieldText(App.WordProcessorWorkDir, work);
    RecordExecs(33);
    StartMemo(App.MainWindow);
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(RecordedExecs()[0].commandLine, "abiword --nosplash");
    // Compared as paths, so a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(RecordedExecs()[0].workingFolder), std::filesystem::path(work));
    EXPECT_EQ(RecordedExecs()[0].showState, SW_SHOWNORMAL);
    // The working folder applies only around the launch: the record shows the letters folder, yet
    // the process is back where it began.
    EXPECT_EQ(std::filesystem::current_path(), ownFolder) << "the program's own folder is back";
    EXPECT_EQ(ClipboardText(), AcmeMemo);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(MemoCommand, AnEmptyWorkingDirStartsTheWordProcessorInTheProgramsOwnFolder) {
    SetFieldText(App.WordProcessorEXE, "abiword");
    SetFieldText(App.WordProcessorWorkDir, "");
    RecordExecs(33);
    StartMemo(App.MainWindow);
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(std::filesystem::path(RecordedExecs()[0].workingFolder), ownFolder);
    EXPECT_EQ(std::filesystem::current_path(), ownFolder);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A Working Dir that cannot be entered is a start that failed: the box names
// the folder as the system was given it and why, nothing is started (in
// Vantrel's own folder or anywhere), and the address is on the clipboard.
TEST_F(MemoCommand, AWorkingDirThatCannotBeEnteredIsToldWithItsReasonAndNothingStarts) {
    const std::string file = PathOf("a file");
    WriteWholeFile(file, "not a folder");
    // Typed in Setup as "zo\u00EB", kept in Windows-1252: another name than the
    // folder's UTF-8 one.
    std::filesystem::create_directory(PathOf("zo\xC3\xAB"));
    // The single byte 0xEB does not match the two bytes 0xC3 0xAB in the folder's name, so the
    // lookup finds nothing.
    const std::string typed = PathOf("zo\xEB");
    struct Case {
        std::string folder;
        int refusal; // a refusal the seam makes, 0 for none
        const char* reason;
        std::string shown; // the folder as the box shows it
    };
    // The program's own folder can be entered, so its "Permission denied" has to be forced through
    // the seam; the other refusals come from the file system itself.
    const Case cases[] = {
        {PathOf("no such folder"), 0, "No such file or directory", PathOf("no such folder")},
        {file, 0, "Not a directory", file},
        {ownFolder.string(), EACCES, "Permission denied", ownFolder.string()},
        {typed, 0, "No such file or directory", PathOf("zo\uFFFD")},
    };
    for (const Case& c : cases) {
        SetFieldText(App.WordProcessorEXE, "abiword");
        SetFieldText(App.WordProcessorWorkDir, c.folder);
        // Without this, the memo left by the previous case would satisfy the clipboard check even
        // if this run wrote nothing.
        PutOnClipboard("old text");
        // Cleared for each case, so the count of one below covers this run alone.
        ClearRecordedMessageBoxes();
        RecordExecs(33);
        if (c.refusal != 0)
            FailFileCallOf("SetCurrentFolder", 1, c.refusal);
        StartMemo(App.MainWindow);
        // Lifted before the checks, since a failing ASSERT leaves the test at once and would skip
        // a later cleanup.
        ClearFileFaults();
        EXPECT_TRUE(RecordedExecs().empty()) << c.folder;
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << c.folder;
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "Could not run your Word Processor in its Working Dir:\r\n" +
                                                      c.folder + "\r\n" + c.reason +
                                                      ".\r\n\r\n- Is there a valid folder in the WP setup section?");
        // The box's text keeps the folder's bytes as typed, while its shown form has U+FFFD where
        // 0xEB is not valid UTF-8. The line breaks on both sides make sure the whole name is
        // matched.
        EXPECT_NE(RecordedMessageBoxes()[0].shown.find("\r\n" + c.shown + "\r\n"), std::string::npos)
            << RecordedMessageBoxes()[0].shown;
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(ClipboardText(), AcmeMemo) << c.folder;
        EXPECT_EQ(std::filesystem::current_path(), ownFolder) << c.folder;
    }
}

TEST_F(MemoCommand, AWordProcessorThatCannotRunIsToldAndTheTextIsOnTheClipboard) {
    // An empty command and a program that does not exist must give the same box. The working
    // folder is not set here, so the text is the general one and not the one about the Working
    // Dir.
    for (const char* command : {"", "/no/such/wordprocessor --new"}) {
        PutOnClipboard("old text");
        ClearRecordedMessageBoxes();
        SetFieldText(App.WordProcessorEXE, command);
        StartMemo(App.MainWindow);
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << command;
        EXPECT_EQ(RecordedMessageBoxes()[0].text, CannotRun);
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(ClipboardText(), AcmeMemo) << command;
    }
}

TEST_F(MemoCommand, TheMemoIsTheCompanyAsLastSaved) {
    // Without a contact, both the Attn line and the empty lines around it go, so the memo ends
    // right after the city line. The added Address2 gets its own line after the street.
    SetFieldText(App.CurrentCompany.record.Contact, "");
    SetFieldText(App.CurrentCompany.record.Address2, "Suite 4");
    PutMemoOnClipboard();
    // This ties the clipboard to BuildMemoText; the literal below pins the wording, so a change in
    // the builder alone also fails.
    EXPECT_EQ(ClipboardText(), BuildMemoText(App.CurrentCompany.record));
    EXPECT_EQ(ClipboardText(), "Acme Tools\r\n12 Main St\r\nSuite 4\r\nSpringfield, IL  62701\r\n");
}

} // namespace
