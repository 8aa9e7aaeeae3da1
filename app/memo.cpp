// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo.h"

#include "app/app_state.h"
#include "app/memo_text.h"
#include "platform/shell.h"

#include <cstring>
#include <filesystem>
#include <system_error>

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

// Starts the word processor with the working folder as the current folder
// for the length of the start; the folder is left as it was when it cannot
// be entered.
UINT RunWordProcessor() {
    std::error_code error;
    const std::filesystem::path ownFolder = std::filesystem::current_path(error);
    const bool remembered = !error;
    std::filesystem::current_path(App.WordProcessorWorkDir, error);
    const UINT result = WinExec(App.WordProcessorEXE, SW_SHOWNORMAL);
    if (remembered) {
        std::filesystem::current_path(ownFolder, error);
    }
    return result;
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
    if (RunWordProcessor() < 32) {
        MessageBox(main, WordProcessorFailedText, "Vantrel", MB_OK | MB_ICONEXCLAMATION);
    }
}
