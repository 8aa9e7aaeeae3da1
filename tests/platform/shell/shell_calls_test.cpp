// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs, the clipboard and the help engine, as the memo, the N key
// and the Help buttons use them.
#include "platform/seams.h"
#include "platform/shell.h"
#include "tests/support/windows_folder.h"

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Exercises the calls that reach outside the program. Clipboard text makes a round trip through a
// memory block, and WinExec first has to start a real process, then, after RecordExecs, returns
// the given number and leaves an entry to read back. Help and web page calls are likewise checked
// through recorded lists, whose sizes the tests compare exactly.
class ShellCalls : public WindowsFolderTest {};

// A failed ASSERT here leaves this helper, not the calling test, which then goes on to its own
// checks.
void PutOnClipboard(const std::string& text) {
    // The extra byte holds the closing NUL, by which readers of CF_TEXT find the end of the text.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // By the Windows rule the clipboard owns the block from here on, so it is not freed.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

std::string ClipboardText() {
    HGLOBAL block = GetClipboardData(CF_TEXT);
    if (block == nullptr)
        return "<none>";
    // The text is copied while the block is locked; the pointer must not be used after the unlock.
    std::string text(static_cast<const char*>(GlobalLock(block)));
    GlobalUnlock(block);
    return text;
}

TEST_F(ShellCalls, ClipboardKeepsWindows1252TextAndLineEnds) {
    PutOnClipboard("Caf\xE9 Supply\r\n12 Elm St\r\n");
    EXPECT_EQ(ClipboardText(), "Caf\xE9 Supply\r\n12 Elm St\r\n");
}

TEST_F(ShellCalls, AProgramThatIsNotThereIsReportedBelow32) {
    EXPECT_LT(WinExec("no-such-program-anywhere --flag", 1), 32u);
    EXPECT_LT(WinExec("", 1), 32u);
}

TEST_F(ShellCalls, ARealProgramStartsWithoutAShell) {
    // A shell would expand $HOME; without one the word reaches the program as typed.
    const std::string made = PathOf("x$HOME");
    // The single quotes keep the path one word even if the test folder's name has a space.
    EXPECT_GE(WinExec(("touch '" + made + "'").c_str(), 1), 32u);
    // WinExec does not wait for the program to finish, so the file is polled for, ten seconds at
    // most.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FileExists(made) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the program runs on its own
    EXPECT_TRUE(FileExists(made));
}

TEST_F(ShellCalls, RecordedExecsKeepTheLineTheFolderAndTheShowState) {
    RecordExecs(33);
    EXPECT_EQ(WinExec("NOTEPAD.EXE VANTREL.INI", 5), 33u);
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(RecordedExecs()[0].commandLine, "NOTEPAD.EXE VANTREL.INI");
    EXPECT_EQ(RecordedExecs()[0].showState, 5);
    EXPECT_FALSE(RecordedExecs()[0].workingFolder.empty());
}

TEST_F(ShellCalls, HelpCallsAreRecordedWithTheirKeyword) {
    WinHelp(nullptr, "VANTREL.HLP", HELP_KEY, "Orders");
    WinHelp(nullptr, "VANTREL.HLP", HELP_QUIT, nullptr);
    ASSERT_EQ(RecordedHelpCalls().size(), 2u);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Orders");
    EXPECT_EQ(RecordedHelpCalls()[0].command, HELP_KEY);
    EXPECT_EQ(RecordedHelpCalls()[1].command, HELP_QUIT);
}

TEST_F(ShellCalls, OpenWebPageTakesOnlyAnHttpAddressAndUnderATestOnlyRecordsIt) {
    EXPECT_TRUE(OpenWebPage("https://www.ups.com/track?tracknum=1Z%20999"));
    EXPECT_TRUE(OpenWebPage("http://localhost:8080/t?n=1"));
    for (const char* refused : {"ftp://files.example/1", "file:///etc/passwd", "javascript:alert(1)",
                                "https://www.ups.com/track?tracknum=1Z 999", "https://caf\xE9.example/",
                                "https:///nohost", "www.ups.com/track", "", "$(reboot)"}) {
        EXPECT_FALSE(OpenWebPage(refused)) << refused;
    }
    EXPECT_FALSE(OpenWebPage(nullptr));
    EXPECT_EQ(RecordedWebPages(),
              (std::vector<std::string>{"https://www.ups.com/track?tracknum=1Z%20999", "http://localhost:8080/t?n=1"}));
    SetWebPagesOpen(false);
    EXPECT_FALSE(OpenWebPage("https://www.ups.com/"));
    // Switched off, the call returns false but still records the address: two accepted before plus
    // this one make three, and the refused ones add nothing.
    EXPECT_EQ(RecordedWebPages().size(), 3u);
}

} // namespace
