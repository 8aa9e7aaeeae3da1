// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_entries.h"

#include "platform/processors.h"
#include "platform/qt/controls/list_collation.h"
#include "platform/qt/controls/list_keys.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

namespace {

// A run splits in two when it reaches this many slots.
constexpr std::size_t LongestRun = 256;

} // namespace

std::uint32_t ListEntries::Store(const char* bytes, std::size_t length) {
    const auto offset = static_cast<std::uint32_t>(bytes_.size());
    bytes_.resize(bytes_.size() + 2 * length);
    // An empty text copies nothing: the store may not be allocated yet.
    if (length != 0) {
        std::memcpy(bytes_.data() + offset, bytes, length);
    }
    FoldKey(bytes, length, bytes_.data() + offset + length);
    AppendCollationKey(bytes, length, bytes_);
    const auto sortLength = static_cast<std::uint32_t>(bytes_.size() - offset - 2 * length);
    entries_.push_back(Entry{offset, static_cast<std::uint32_t>(length), sortLength, 0});
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

ListEntries::Slot ListEntries::SlotOf(std::uint32_t entry) const {
    const Entry& e = entries_[entry];
    const char* key = SortKeyOf(e);
    return Slot{Head{KeyHead(key, e.sortLength), e.sortLength > 8 ? KeyHead(key + 8, e.sortLength - 8) : 0}, entry,
                e.sortLength};
}

int ListEntries::Compare(const Slot& slot, const Slot& key) const {
    if (slot.head.first != key.head.first) {
        return slot.head.first < key.head.first ? -1 : 1;
    }
    if (slot.head.second != key.head.second) {
        return slot.head.second < key.head.second ? -1 : 1;
    }
    if (slot.length <= 16 || key.length <= 16) {
        // Equal heads: the first sixteen bytes match, and a shorter key was padded.
        return slot.length < key.length ? -1 : (slot.length > key.length ? 1 : 0);
    }
    return CompareKeys(SortKeyOf(entries_[slot.entry]) + 16, slot.length - 16, SortKeyOf(entries_[key.entry]) + 16,
                       key.length - 16);
}

int ListEntries::Before(std::size_t r) const {
    int before = 0;
    for (std::size_t i = r; i > 0; i -= i & (~i + 1)) {
        before += sizes_[i];
    }
    return before;
}

void ListEntries::Grow(std::size_t r, int by) {
    for (std::size_t i = r + 1; i < sizes_.size(); i += i & (~i + 1)) {
        sizes_[i] += by;
    }
}

void ListEntries::Reindex() {
    sizes_.assign(runs_.size() + 1, 0);
    for (std::size_t i = 1; i < sizes_.size(); ++i) {
        sizes_[i] += static_cast<int>(runs_[i - 1].size());
        const std::size_t up = i + (i & (~i + 1));
        if (up < sizes_.size()) {
            sizes_[up] += sizes_[i];
        }
    }
}

ListEntries::Place ListEntries::PlaceOf(int at) const {
    if (at >= count_) {
        return Place{runs_.size() - 1, runs_.back().size()};
    }
    // Down the tree: the last run whose entries before it are at most `at`.
    std::size_t run = 0;
    int left = at;
    std::size_t step = 1;
    while (step * 2 < sizes_.size()) {
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        if (run + step < sizes_.size() && sizes_[run + step] <= left) {
            run += step;
            left -= sizes_[run];
        }
    }
    return Place{run, static_cast<std::size_t>(left)};
}

ListEntries::Place ListEntries::Locate(int at) const {
    if (at == lastAt_) {
        return lastPlace_;
    }
    return PlaceOf(at);
}

void ListEntries::InsertAt(int at, Place place, Slot slot) {
    lastAt_ = -1;
    Run& run = runs_[place.run];
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(place.slot), slot);
    ++count_;
    if (place.slot + 1 == run.size()) {
        lasts_[place.run] = slot;
    }
    if (run.size() < LongestRun) {
        Grow(place.run, 1);
    } else {
        Run second(run.begin() + static_cast<std::ptrdiff_t>(LongestRun / 2), run.end());
        second.reserve(LongestRun);
        run.resize(LongestRun / 2);
        lasts_[place.run] = run.back();
        lasts_.insert(lasts_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, second.back());
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, std::move(second));
        Reindex();
        if (place.slot >= LongestRun / 2) {
            place = Place{place.run + 1, place.slot - LongestRun / 2};
        }
    }
    lastAt_ = at;
    lastPlace_ = place;
}

const ListEntries::Entry& ListEntries::EntryAt(int at) const {
    const Place place = Locate(at);
    return entries_[runs_[place.run][place.slot].entry];
}

void ListEntries::MakeFirstRun() {
    if (runs_.empty()) {
        runs_.emplace_back().reserve(LongestRun);
        lasts_.emplace_back();
        Reindex();
    }
}

int ListEntries::AddSorted(const char* bytes) {
    const std::size_t length = std::strlen(bytes);
    const Slot key = SlotOf(Store(bytes, length));
    MakeFirstRun();
    // The first run whose last entry is greater, then the first greater entry in it.
    const auto greater = [&](const Slot& s) { return Compare(s, key) > 0; };
    Place place{runs_.size() - 1, runs_.back().size()};
    int at = count_;
    if (count_ > 0) {
        const std::size_t r = static_cast<std::size_t>(
            std::partition_point(lasts_.begin(), lasts_.end(), std::not_fn(greater)) - lasts_.begin());
        if (r < runs_.size()) {
            const Run& run = runs_[r];
            const auto slot = static_cast<std::size_t>(
                std::partition_point(run.begin(), run.end(), std::not_fn(greater)) - run.begin());
            place = Place{r, slot};
            at = Before(r) + static_cast<int>(slot);
        }
    }
    InsertAt(at, place, key);
    return at;
}

void ListEntries::Reserve(std::size_t entries, std::size_t textBytes) {
    entries_.reserve(entries_.size() + entries);
    bytes_.reserve(bytes_.size() + 2 * textBytes);
}

void ListEntries::Append(std::string_view text, LPARAM data) {
    const std::uint32_t entry = Store(text.data(), text.size());
    entries_[entry].data = data;
}

void ListEntries::AppendAll(const ListEntries& other) {
    const auto base = static_cast<std::uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
    entries_.reserve(entries_.size() + other.entries_.size());
    for (const Entry& e : other.entries_) {
        entries_.push_back(Entry{e.offset + base, e.length, e.sortLength, e.data});
    }
}

namespace {

// Below this many entries a thread of its own sorts no faster.
constexpr std::size_t EntriesPerSortThread = 2048;

} // namespace

void ListEntries::SortSlots(std::vector<Slot>& ordered) const {
    const auto before = [this](const Slot& a, const Slot& b) { return Compare(a, b) < 0; };
    const std::size_t parts = std::clamp<std::size_t>(ordered.size() / EntriesPerSortThread, 1, ProcessorsToUse());
    if (parts == 1) {
        std::stable_sort(ordered.begin(), ordered.end(), before);
        return;
    }
    // Parts side by side, each sorted on a thread, then merged two by two;
    // a merge takes the earlier part's entry first among equals, so the
    // order of equal texts is the order they came in, as in one sort.
    std::vector<std::size_t> bounds;
    for (std::size_t k = 0; k <= parts; ++k) {
        bounds.push_back(ordered.size() * k / parts);
    }
    const auto at = [&ordered](std::size_t offset) { return ordered.begin() + static_cast<std::ptrdiff_t>(offset); };
    {
        std::vector<std::jthread> sorters;
        for (std::size_t k = 1; k < parts; ++k) {
            sorters.emplace_back([&, k] { std::stable_sort(at(bounds[k]), at(bounds[k + 1]), before); });
        }
        std::stable_sort(at(bounds[0]), at(bounds[1]), before);
    }
    std::vector<Slot> merged(ordered.size());
    while (bounds.size() > 2) {
        std::vector<std::size_t> wider{0};
        {
            std::vector<std::jthread> mergers;
            for (std::size_t k = 0; k + 1 < bounds.size(); k += 2) {
                const std::size_t from = bounds[k];
                const std::size_t middle = bounds[k + 1];
                const std::size_t to = k + 2 < bounds.size() ? bounds[k + 2] : middle;
                wider.push_back(to);
                mergers.emplace_back([&, from, middle, to] {
                    std::merge(at(from), at(middle), at(middle), at(to),
                               merged.begin() + static_cast<std::ptrdiff_t>(from), before);
                });
            }
        }
        ordered.swap(merged);
        bounds = std::move(wider);
    }
}

void ListEntries::Arrange(bool sorted) {
    std::vector<Slot> ordered;
    ordered.reserve(entries_.size());
    for (std::uint32_t entry = 0; entry < entries_.size(); ++entry) {
        ordered.push_back(SlotOf(entry));
    }
    // One sort; equal texts keep the order they came in, as they do when added one after another.
    if (sorted) {
        SortSlots(ordered);
    }
    runs_.clear();
    lasts_.clear();
    // Runs half full, as splits leave them: room to grow on either side.
    for (std::size_t from = 0; from < ordered.size(); from += LongestRun / 2) {
        const std::size_t to = std::min(ordered.size(), from + LongestRun / 2);
        Run& run = runs_.emplace_back();
        run.reserve(LongestRun);
        run.assign(ordered.begin() + static_cast<std::ptrdiff_t>(from),
                   ordered.begin() + static_cast<std::ptrdiff_t>(to));
        lasts_.push_back(run.back());
    }
    count_ = static_cast<int>(ordered.size());
    lastAt_ = -1;
    if (runs_.empty()) {
        sizes_.clear();
        return;
    }
    Reindex();
}

void ListEntries::Insert(int at, const char* bytes) {
    const Slot slot = SlotOf(Store(bytes, std::strlen(bytes)));
    MakeFirstRun();
    InsertAt(at, PlaceOf(at), slot);
}

void ListEntries::Erase(int at) {
    const Place place = Locate(at);
    lastAt_ = -1;
    Run& run = runs_[place.run];
    run.erase(run.begin() + static_cast<std::ptrdiff_t>(place.slot));
    --count_;
    if (run.empty() && runs_.size() > 1) {
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(place.run));
        lasts_.erase(lasts_.begin() + static_cast<std::ptrdiff_t>(place.run));
        Reindex();
        return;
    }
    Grow(place.run, -1);
    if (!run.empty()) {
        lasts_[place.run] = run.back();
    }
}

void ListEntries::Clear() {
    bytes_.clear();
    entries_.clear();
    runs_.clear();
    lasts_.clear();
    sizes_.clear();
    count_ = 0;
    lastAt_ = -1;
}

std::string_view ListEntries::Text(int at) const {
    const Entry& e = EntryAt(at);
    return std::string_view(bytes_.data() + e.offset, e.length);
}

LPARAM ListEntries::Data(int at) const {
    return EntryAt(at).data;
}

void ListEntries::SetData(int at, LPARAM data) {
    const Place place = Locate(at);
    entries_[runs_[place.run][place.slot].entry].data = data;
}

int ListEntries::Find(int start, const char* bytes, ListMatch match) const {
    if (count_ <= 0) {
        return -1;
    }
    const std::size_t length = std::strlen(bytes);
    std::vector<char> key(length);
    FoldKey(bytes, length, key.data());
    const int first = (start < 0 || start >= count_) ? 0 : (start + 1) % count_;
    Place place = Locate(first);
    for (int n = 0; n < count_; ++n) {
        const Entry& e = entries_[runs_[place.run][place.slot].entry];
        const bool fits = match == ListMatch::Whole ? e.length == length : e.length >= length;
        if (fits && (length == 0 || std::memcmp(KeyOf(e), key.data(), length) == 0)) {
            return (first + n) % count_;
        }
        if (++place.slot == runs_[place.run].size()) {
            place.slot = 0;
            place.run = (place.run + 1) % runs_.size();
        }
    }
    return -1;
}
