// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs as export and import use them: the seam's answer typed
// into a real dialog, the default extension, Cancel, a path too long for the
// caller's buffer.
#include "platform/file_dialogs.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <cstring>
#include <string>

namespace {

class FileDialogs : public WindowsFolderTest {};

constexpr char CsvFilter[] = "CSV files (*.csv)\0*.csv\0All files\0*\0";

struct Asked {
    BOOL result;
    std::string path;
};

Asked Ask(bool save, const std::string& suggested, DWORD size = 4096) {
    std::string buffer(size, '\0');
    std::memcpy(buffer.data(), suggested.c_str(), std::min<std::size_t>(suggested.size() + 1, size));
    OPENFILENAME request{nullptr, CsvFilter, buffer.data(), size, "Export Companies", "csv"};
    const BOOL result = save ? GetSaveFileName(&request) : GetOpenFileName(&request);
    return {result, buffer.c_str()};
}

TEST_F(FileDialogs, TheAnswerIsTakenAsTheDialogTakesIt) {
    SetNextSaveFileName(PathOf("companies.csv").c_str());
    EXPECT_EQ(Ask(true, "companies.csv").path, PathOf("companies.csv"));
    SetNextOpenFileName(PathOf("vendors.csv").c_str());
    const Asked opened = Ask(false, "");
    EXPECT_TRUE(opened.result);
    EXPECT_EQ(opened.path, PathOf("vendors.csv"));
}

TEST_F(FileDialogs, AWholePathIsTakenAsTypedAlsoInAFolderThatIsMissing) {
    SetNextSaveFileName(PathOf("missing/orders.csv").c_str());
    EXPECT_EQ(Ask(true, "orders.csv").path, PathOf("missing/orders.csv"));
}

TEST_F(FileDialogs, ANameWithoutExtensionGetsTheDefaultOneWhenSaving) {
    SetNextSaveFileName(PathOf("orders").c_str());
    EXPECT_EQ(Ask(true, "").path, PathOf("orders.csv"));
}

TEST_F(FileDialogs, CancelAndNoAnswerLeaveTheBufferAsItWas) {
    SetNextSaveFileName("");
    EXPECT_EQ(Ask(true, "companies.csv").result, FALSE);
    EXPECT_EQ(Ask(true, "companies.csv").path, "companies.csv") << "a dialog with no answer queued is cancelled";
    EXPECT_EQ(Ask(false, "x").result, FALSE);
}

// Save on a folder's name opens the folder, as it does for a person; the
// dialog is then still up, and the seam cancels it rather than wait.
TEST_F(FileDialogs, AnAnswerThatNamesAFolderOpensItAndIsCancelled) {
    SetNextSaveFileName(Folder().c_str());
    const Asked asked = Ask(true, "companies.csv");
    EXPECT_EQ(asked.result, FALSE);
    EXPECT_EQ(asked.path, "companies.csv");
}

TEST_F(FileDialogs, APathLongerThanTheBufferIsNoAnswer) {
    SetNextOpenFileName(PathOf("vendors.csv").c_str());
    const Asked asked = Ask(false, "short", 8);
    EXPECT_EQ(asked.result, FALSE);
    EXPECT_EQ(asked.path, "short");
}

} // namespace
