// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a list box, kept by the list box itself: each text as the
// program's Windows-1252 bytes with its collation key (for its place,
// list_collation.h), and its item data. The order is held in short runs, so
// that putting an entry anywhere in a list of many thousands moves a few
// hundred slots, not the whole list; the last entry of every run, side by
// side, finds the run for a text, and a running index of the runs' sizes (a
// Fenwick tree) gives an entry's index and the place of an index in O(log n).
// Filling a list of n entries costs O(n log n).
// Internal to platform/.
#pragma once

#include "platform/qt/controls/list_collation.h"
#include "platform/qt/controls/list_search.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ListEntries {
public:
    int Count() const { return count_; }
    // Puts the text after every entry that does not sort after it by the
    // collation; gives its index.
    int AddSorted(const char* bytes);
    // Puts the text at the index (0 to Count()).
    void Insert(int at, const char* bytes);
    void Erase(int at);
    void Clear();

    // A refill in one go, for a list emptied first: Append puts the entries
    // after one another as they come, each with its data; Arrange then puts
    // them in order, as AddSorted one after another (sorted) or Insert at the
    // end would have. Nothing else may be asked in between.
    void Reserve(std::size_t entries, std::size_t textBytes);
    void Append(std::string_view text, LPARAM data);
    // Those appended to `other`, after these.
    void AppendAll(const ListEntries& other);
    std::size_t Appended() const { return entries_.size(); }
    // The sort of many entries runs on a few threads.
    void Arrange(bool sorted);

    std::string_view Text(int at) const;
    LPARAM Data(int at) const;
    void SetData(int at, LPARAM data);

    // The index of the first entry after `start` (round again from the top)
    // that matches without regard to case, or -1. start -1 searches from the top.
    int Find(int start, const char* bytes, ListMatch match) const;

private:
    struct Entry {
        std::uint32_t offset; // of the text in the store; its collation key follows it
        std::uint32_t length;
        std::uint32_t sortLength; // of the collation key
        LPARAM data;
    };
    // The collation key's first HeadWords * 8 bytes, compared before the
    // rest: most comparisons end here, without a look at the entry.
    static constexpr std::size_t HeadWords = 3;
    struct Head {
        std::array<std::uint64_t, HeadWords> words;
    };
    struct Slot {
        Head head;
        std::uint32_t entry;
        std::uint32_t length; // of the collation key, so that equal heads of short keys need no look at the entry
    };
    using Run = std::vector<Slot>;
    struct Place {
        std::size_t run;
        std::size_t slot;
    };

    std::uint32_t Store(const char* bytes, std::size_t length, const Collation& collation);
    // Room for that many bytes more in the store, where the next entry goes.
    char* MakeRoom(std::size_t bytes);
    const char* SortKeyOf(const Entry& e) const { return bytes_.get() + e.offset + e.length; }
    // Negative, zero or positive as the slot's entry sorts before, with or after the key.
    int Compare(const Slot& slot, const Slot& key) const;
    // Sorts the slots as AddSorted one after another would have put their
    // entries, from slots in the order their entries came.
    void SortSlots(std::vector<Slot>& ordered) const;
    // The byte at `depth` of the slot's collation key; 0 past its end.
    unsigned KeyByte(const Slot& slot, std::size_t depth) const;
    using Groups = std::array<std::size_t, 257>;
    bool Distribute(Slot* first, Slot* last, Slot* spare, std::size_t& depth, Groups& starts) const;
    // Sorts the `count` slots at `at` that agree in their first `depth` key
    // bytes, with as many at `other` to spare; the sorted slots end at
    // `other` when `there`, else at `at`.
    void RadixSort(Slot* at, Slot* other, std::size_t count, std::size_t depth, bool there) const;
    // Sorts each group that Distribute left at `at` in its turn, or on up to
    // `threads` threads, into the same place at `other` when `there`, else at `at`.
    void SortGroups(Slot* at, Slot* other, std::size_t count, std::size_t depth, bool there, const Groups& starts,
                    std::size_t threads) const;
    // Whether the keys of slots whose heads are all alike are all the same.
    bool AllEqual(const Slot* first, const Slot* last) const;
    void InsertionSort(Slot* first, Slot* last) const;
    Slot SlotOf(std::uint32_t entry) const;
    Place Locate(int at) const;
    void MakeFirstRun();
    void InsertAt(int at, Place place, Slot slot);
    const Entry& EntryAt(int at) const;

    // The running index: the entries in the runs before run r, in O(log runs).
    int Before(std::size_t r) const;
    void Grow(std::size_t r, int by);
    void Reindex(); // after runs came or went
    // The run that holds index `at` (0 to Count(); Count() goes in the last run).
    Place PlaceOf(int at) const;

    // The texts and keys, one after another, and HeadRoom bytes at least
    // beyond them, so that a key's head is read in whole words; emptied with the list.
    std::unique_ptr<char[]> bytes_;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
    std::vector<char> libraryKey_; // the collation key ICU makes, before it is stored
    std::vector<Entry> entries_;   // in the order they came
    std::vector<Run> runs_;        // the list's order
    std::vector<Slot> lasts_;      // the last slot of each run
    std::vector<int> sizes_;       // the Fenwick tree over the runs' sizes, from 1
    int count_ = 0;
    // The collation of the entries appended since the list was emptied, asked
    // of the environment once for them all.
    const Collation* appendedIn_ = nullptr;
    // Where the entry last put in stands: item data is set there next.
    int lastAt_ = -1;
    Place lastPlace_{0, 0};
};
