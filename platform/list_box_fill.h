// SPDX-License-Identifier: GPL-3.0-or-later
// A list box filled in one go, and filled beside the window while it shows.
//
// Contract, as the program relies on it:
// - ListBoxEntries holds the texts (Windows-1252) and item data of a whole
//   refill, in the order the program would add them. It may be made on any
//   thread; nothing in it touches a window.
// - SetListBoxEntries gives a list box those entries in place of its own, as
//   LB_RESETCONTENT and then LB_ADDSTRING and LB_SETITEMDATA for each entry
//   in turn would: a sorted list box puts each after every entry that is not
//   greater without regard to case (one sort for all of them), another keeps
//   their order. The selection index stays, as with any refill.
// - FillListBoxBeside fills a list box after its window has shown: `make`
//   runs on a thread of its own and fills the entries (it may use files.h,
//   nothing of windows.h), or returns false to leave the list as it is.
//   Meanwhile the windows paint and answer the system, the pointer shows the
//   hourglass over the list, and the person's keys and clicks wait, as does
//   every message sent to the list. Once `make` has returned, the list takes
//   the entries, `done` runs on the window's thread, and what waited goes on,
//   in the order it came: nothing acts on a list half filled.
// - An exception thrown by `make` comes out of the call that finishes the
//   fill (a message to the list, or the message loop).
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

class ListBoxEntries {
public:
    ListBoxEntries();
    ~ListBoxEntries();
    ListBoxEntries(ListBoxEntries&&) noexcept;
    ListBoxEntries& operator=(ListBoxEntries&&) noexcept;

    // Room for that many entries of that many bytes of text in all, as a hint.
    void Reserve(std::size_t entries, std::size_t textBytes);
    void Add(std::string_view text, LPARAM data);
    // The entries of `more` after these: entries made on several threads,
    // each its own part, are put together in their order.
    void Add(const ListBoxEntries& more);
    void Clear();
    std::size_t Count() const;

    struct Store;
    Store& Stored() { return *store_; }

private:
    std::unique_ptr<Store> store_;
};

BOOL SetListBoxEntries(HWND list, ListBoxEntries entries);

void FillListBoxBeside(HWND list, std::function<bool(ListBoxEntries& entries)> make, std::function<void()> done);
