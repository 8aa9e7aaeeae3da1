// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo.h"

#include "app/app_state.h"
#include "app/memo_text.h"
#include "platform/files.h"
#include "platform/shell.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The clipboard block of the memo: the text with its terminator always fits.
constexpr std::size_t MemoBlockSize = 260;

constexpr const char* WordProcessorFailedText =
    "Could not run your Word Processor.\r\n\r\n- Is there a valid path in the WP setup section?\r\n- Are "
    "there enough resources to run the program?";

// Copies the text into a new movable block; null when memory is short.
HGLOBAL MemoBlock(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, MemoBlockSize);
    if (block == nullptr) {
        return nullptr;
    }
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    const std::size_t length = text.size() < MemoBlockSize - 1 ? text.size() : MemoBlockSize - 1;
    std::memcpy(bytes, text.data(), length);
    bytes[length] = '\0';
    GlobalUnlock(block);
    return block;
}

void HandToClipboard(HGLOBAL block) {
    OpenClipboard(App.MainWindow);
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr) {
        GlobalFree(block); // not taken: ours to free
    }
    CloseClipboard();
}

// The Working Dir that could not be entered, as the system was given it (the
// stored bytes, shown as UTF-8), and why.
void TellFolderFailure(HWND main, const char* folder, int error) {
    const std::string text = std::string("Could not run your Word Processor in its Working Dir:\r\n") + folder +
                             "\r\n" + FileErrorText(error) +
                             ".\r\n\r\n- Is there a valid folder in the WP setup section?";
    MessageBoxUtf8(main, text.c_str(), "Vantrel", MB_OK | MB_ICONEXCLAMATION);
}

// Starts the word processor with the working folder as the current folder
// for the length of the start, an empty one leaving the folder as it is. A
// folder that cannot be entered is a start that failed: it is told, and
// nothing is started in a folder the user did not choose.
void RunWordProcessor(HWND main) {
    const char* work = App.WordProcessorWorkDir;
    const bool moves = *work != '\0';
    const std::string ownFolder = moves ? CurrentFolder() : std::string();
    if (moves && !SetCurrentFolder(work)) {
        TellFolderFailure(main, work, FileError() != 0 ? FileError() : ENOENT);
        return;
    }
    const UINT result = WinExec(App.WordProcessorEXE, SW_SHOWNORMAL);
    if (moves && !ownFolder.empty())
        SetCurrentFolder(ownFolder.c_str());
    if (result < 32)
        MessageBox(main, WordProcessorFailedText, "Vantrel", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void PutMemoOnClipboard() {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (HGLOBAL block = MemoBlock(BuildMemoText(App.CurrentCompany.record)); block != nullptr) {
        HandToClipboard(block);
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void StartMemo(HWND main) {
    PutMemoOnClipboard();
    RunWordProcessor(main);
}
