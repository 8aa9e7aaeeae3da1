// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_entries.h"

#include "platform/processors.h"
#include "platform/qt/controls/list_collation.h"
#include "platform/qt/controls/list_keys.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace {

// A run splits in two when it reaches this many slots.
constexpr std::size_t LongestRun = 256;

} // namespace

std::uint32_t ListEntries::Store(const char* bytes, std::size_t length, const Collation& collation) {
    const auto offset = static_cast<std::uint32_t>(bytes_.size());
    // The key of a plain text is made aside, then stored with the text in one go.
    char plainKey[PlainKeyRoom];
    const std::size_t plainLength = MakePlainCollationKey(collation, bytes, length, plainKey);
    bytes_.resize(bytes_.size() + 2 * length + (plainLength == PlainKeyNone ? 0 : plainLength));
    // An empty text copies nothing: the store may not be allocated yet.
    if (length != 0) {
        std::memcpy(bytes_.data() + offset, bytes, length);
    }
    FoldKey(bytes, length, bytes_.data() + offset + length);
    if (plainLength == PlainKeyNone) {
        AppendLibraryCollationKey(collation, bytes, length, bytes_);
    } else {
        std::memcpy(bytes_.data() + offset + 2 * length, plainKey, plainLength);
    }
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
    const Slot key = SlotOf(Store(bytes, length, CurrentCollation()));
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
    // Each text, its folded key and its collation key, which for a plain
    // text is about as long as the text and a few bytes more.
    bytes_.reserve(bytes_.size() + 3 * textBytes + 8 * entries);
}

void ListEntries::Append(std::string_view text, LPARAM data) {
    if (appendedIn_ == nullptr) {
        appendedIn_ = &CurrentCollation();
    }
    const std::uint32_t entry = Store(text.data(), text.size(), *appendedIn_);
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
constexpr std::size_t EntriesPerSortThread = 16384;
// Fewer slots than this are sorted by insertion, not by their key bytes.
constexpr std::size_t FewSlots = 32;

} // namespace

unsigned ListEntries::KeyByte(const Slot& slot, std::size_t depth) const {
    if (depth < 8) {
        return static_cast<unsigned>(slot.head.first >> (56 - 8 * depth)) & 0xFF;
    }
    if (depth < 16) {
        return static_cast<unsigned>(slot.head.second >> (56 - 8 * (depth - 8))) & 0xFF;
    }
    return depth < slot.length ? static_cast<unsigned char>(SortKeyOf(entries_[slot.entry])[depth]) : 0;
}

void ListEntries::InsertionSort(Slot* first, Slot* last) const {
    if (last - first < 2) {
        return; // an empty list may have no slots at all
    }
    for (Slot* next = first + 1; next < last; ++next) {
        const Slot slot = *next;
        Slot* hole = next;
        // Past every slot that is not greater: equal keys stay in the order they came.
        while (hole > first && Compare(hole[-1], slot) > 0) {
            *hole = hole[-1];
            --hole;
        }
        *hole = slot;
    }
}

// Slots that agree in their first `depth` key bytes, put in groups by the
// first byte after those in which they differ (the depth left there): a
// stable count and move into `spare` and back. Group b holds the slots from
// starts[b] to starts[b + 1], all alike up to the depth and one byte more. A
// key has no byte 0, so the slots of group 0 have keys that end there, all
// equal, and stay in the order they came. False when all are equal.
bool ListEntries::Distribute(Slot* first, Slot* last, Slot* spare, std::size_t& depth, Groups& starts) const {
    const auto count = static_cast<std::size_t>(last - first);
    // Past the bytes all of them share: nothing moves for those.
    for (;; ++depth) {
        const unsigned byte = KeyByte(*first, depth);
        const Slot* slot = first + 1;
        while (slot < last && KeyByte(*slot, depth) == byte) {
            ++slot;
        }
        if (slot < last) {
            break;
        }
        if (byte == 0) {
            return false; // every key ends here
        }
    }
    starts.fill(0);
    for (const Slot* slot = first; slot < last; ++slot) {
        ++starts[KeyByte(*slot, depth) + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b) {
        starts[b] += starts[b - 1];
    }
    std::array<std::size_t, 256> next{};
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    for (const Slot* slot = first; slot < last; ++slot) {
        spare[next[KeyByte(*slot, depth)]++] = *slot;
    }
    std::copy(spare, spare + count, first);
    return true;
}

bool ListEntries::AllEqual(const Slot* first, const Slot* last) const {
    const Slot& one = *first;
    const char* key = SortKeyOf(entries_[one.entry]);
    for (const Slot* slot = first + 1; slot < last; ++slot) {
        if (slot->length != one.length || std::memcmp(SortKeyOf(entries_[slot->entry]), key, one.length) != 0) {
            return false;
        }
    }
    return true;
}

void ListEntries::RadixSort(Slot* first, Slot* last, Slot* spare, std::size_t depth) const {
    if (static_cast<std::size_t>(last - first) < FewSlots) {
        InsertionSort(first, last);
        return;
    }
    // Past the heads, the slots are often of one text many times over: then
    // they stay as they came, without a look at each of their key's bytes.
    if (depth >= sizeof(Head) && AllEqual(first, last)) {
        return;
    }
    Groups starts;
    if (!Distribute(first, last, spare, depth, starts)) {
        return;
    }
    for (std::size_t b = 1; b < 256; ++b) {
        if (starts[b + 1] - starts[b] > 1) {
            RadixSort(first + starts[b], first + starts[b + 1], spare + starts[b], depth + 1);
        }
    }
}

void ListEntries::SortSlots(std::vector<Slot>& ordered) const {
    std::vector<Slot> spare(ordered.size());
    Slot* first = ordered.data();
    const std::size_t threads = std::clamp<std::size_t>(ordered.size() / EntriesPerSortThread, 1, ProcessorsToUse());
    if (threads == 1) {
        RadixSort(first, first + ordered.size(), spare.data(), 0);
        return;
    }
    // The groups of the first byte in which the keys differ, each sorted
    // apart on whichever thread takes it next, the largest first.
    std::size_t depth = 0;
    Groups starts;
    if (!Distribute(first, first + ordered.size(), spare.data(), depth, starts)) {
        return;
    }
    std::vector<std::size_t> groups;
    for (std::size_t b = 1; b < 256; ++b) {
        if (starts[b + 1] - starts[b] > 1) {
            groups.push_back(b);
        }
    }
    std::sort(groups.begin(), groups.end(),
              [&](std::size_t a, std::size_t b) { return starts[a + 1] - starts[a] > starts[b + 1] - starts[b]; });
    std::atomic<std::size_t> next{0};
    const auto sorter = [&] {
        for (std::size_t g = next++; g < groups.size(); g = next++) {
            const std::size_t b = groups[g];
            RadixSort(first + starts[b], first + starts[b + 1], spare.data() + starts[b], depth + 1);
        }
    };
    std::vector<std::jthread> sorters;
    for (std::size_t k = 1; k < std::min(threads, groups.size()); ++k) {
        sorters.emplace_back(sorter);
    }
    sorter();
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
    const Slot slot = SlotOf(Store(bytes, std::strlen(bytes), CurrentCollation()));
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
    appendedIn_ = nullptr;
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
