// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard over QClipboard: CF_TEXT is Windows-1252, CR LF kept.
#include "platform/qt/controls/text_encoding.h"
#include "platform/shell.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>

namespace {

// Carries text between global memory blocks and Qt's clipboard. Setting data copies the block's
// text into Qt; getting data builds a new block from Qt's present text, so text from other
// programs is seen too. The one block kept here is replaced at each successful set or get and
// freed by EmptyClipboard.
bool open = false;
HGLOBAL textBlock = nullptr; // the clipboard's own copy of its text, for GetClipboardData

void DropTextBlock() {
    GlobalFree(textBlock);
    textBlock = nullptr;
}

std::string TextOf(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    const std::size_t size = GlobalSize(block);
    std::size_t length = 0;
    // Stops at the first zero byte or at the block's end, so a block without a terminator is not
    // read past its size.
    while (bytes != nullptr && length < size && bytes[length] != '\0')
        ++length;
    std::string text(bytes != nullptr ? bytes : "", length);
    GlobalUnlock(block);
    return text;
}

} // namespace

BOOL OpenClipboard(HWND) {
    // A second open fails until CloseClipboard, whichever window asks.
    if (open)
        return FALSE;
    open = true;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!open)
        return FALSE;
    DropTextBlock();
    QGuiApplication::clipboard()->clear();
    return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL block) {
    if (!open || format != CF_TEXT || block == nullptr) {
        GlobalFree(block); // the clipboard owns what it is handed
        return nullptr;
    }
    QGuiApplication::clipboard()->setText(FromWindows1252(TextOf(block)));
    DropTextBlock();
    // The block is kept, not copied: the caller must not free it.
    textBlock = block;
    return block;
}

HGLOBAL GetClipboardData(UINT format) {
    if (format != CF_TEXT)
        return nullptr;
    const std::string text = ToWindows1252(QGuiApplication::clipboard()->text());
    // One byte more for the terminator: "abc" takes 4.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr)
        return nullptr;
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // Frees the block of the previous call, so a caller must copy its text before asking again.
    // When the allocation fails, the old block stays.
    DropTextBlock();
    textBlock = block;
    return block;
}

BOOL CloseClipboard() {
    if (!open)
        return FALSE;
    open = false;
    return TRUE;
}
