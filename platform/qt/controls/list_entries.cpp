// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_entries.h"

#include "platform/processors.h"
#include "platform/qt/controls/list_collation.h"
#include "platform/qt/controls/list_keys.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <thread>

namespace {

// A run splits in two when it reaches this many slots.
constexpr std::size_t LongestRun = 256;
// The bytes beyond the last key that the store always has, so that a key's
// head is read in whole words whatever its length.
constexpr std::size_t HeadRoom = 16;

// The first eight bytes of the `length` at `key` as one number that orders
// as they do, padded with zeros; eight bytes may be read.
std::uint64_t HeadWord(const char* key, std::size_t length) {
    if (length == 0) {
        return 0;
    }
    std::uint64_t word = 0;
    std::memcpy(&word, key, 8);
    if constexpr (std::endian::native == std::endian::little) {
        word = __builtin_bswap64(word);
    }
    return length >= 8 ? word : word & ~(~std::uint64_t{0} >> (8 * length));
}

// Keys alike in their first `from` bytes, both longer, compared from there
// a word at a time (the store's HeadRoom lets the last word be read whole):
// negative, zero or positive as a sorts before, with or after b.
int CompareTails(const char* a, std::size_t aLength, const char* b, std::size_t bLength, std::size_t from) {
    for (std::size_t at = from;; at += 8) {
        const std::uint64_t x = at < aLength ? HeadWord(a + at, aLength - at) : 0;
        const std::uint64_t y = at < bLength ? HeadWord(b + at, bLength - at) : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (at + 8 >= aLength && at + 8 >= bLength) {
            return 0;
        }
    }
}

} // namespace

char* ListEntries::MakeRoom(std::size_t bytes) {
    if (room_ - used_ < bytes + HeadRoom) {
        const std::size_t room = std::max({2 * room_, used_ + bytes + HeadRoom, std::size_t{4096}});
        auto grown = std::make_unique_for_overwrite<char[]>(room);
        if (used_ != 0) {
            std::memcpy(grown.get(), bytes_.get(), used_);
        }
        bytes_ = std::move(grown);
        room_ = room;
    }
    return bytes_.get() + used_;
}

std::uint32_t ListEntries::Store(const char* bytes, std::size_t length, const Collation& collation) {
    // The key of a plain text is made in place, after the text.
    char* at = MakeRoom(length + PlainKeyRoom(length));
    std::size_t keyLength = MakePlainCollationKey(collation, bytes, length, at + length);
    if (keyLength == PlainKeyNone) {
        libraryKey_.clear();
        AppendLibraryCollationKey(collation, bytes, length, libraryKey_);
        keyLength = libraryKey_.size();
        at = MakeRoom(length + keyLength);
        if (keyLength != 0) {
            std::memcpy(at + length, libraryKey_.data(), keyLength);
        }
    }
    // An empty text copies nothing.
    if (length != 0) {
        std::memcpy(at, bytes, length);
    }
    const auto offset = static_cast<std::uint32_t>(used_);
    used_ += length + keyLength;
    entries_.push_back(Entry{offset, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(keyLength), 0});
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

ListEntries::Slot ListEntries::SlotOf(std::uint32_t entry) const {
    const Entry& e = entries_[entry];
    const char* key = SortKeyOf(e);
    Slot slot{{}, entry, e.sortLength};
    for (std::size_t w = 0; w < HeadWords && 8 * w < e.sortLength; ++w) {
        slot.head.words[w] = HeadWord(key + 8 * w, e.sortLength - 8 * w);
    }
    return slot;
}

int ListEntries::Compare(const Slot& slot, const Slot& key) const {
    for (std::size_t w = 0; w < HeadWords; ++w) {
        if (slot.head.words[w] != key.head.words[w]) {
            return slot.head.words[w] < key.head.words[w] ? -1 : 1;
        }
    }
    if (slot.length <= sizeof(Head) || key.length <= sizeof(Head)) {
        // Equal heads: the first bytes match, and a shorter key was padded.
        return slot.length < key.length ? -1 : (slot.length > key.length ? 1 : 0);
    }
    return CompareTails(SortKeyOf(entries_[slot.entry]), slot.length, SortKeyOf(entries_[key.entry]), key.length,
                        sizeof(Head));
}

// Each step drops the lowest set bit of i. For r = 6 it adds sizes_[6], which covers runs 4 and 5,
// and sizes_[4], which covers runs 0 to 3. For r = 0 the sum is 0.
int ListEntries::Before(std::size_t r) const {
    int before = 0;
    for (std::size_t i = r; i > 0; i -= i & (~i + 1)) {
        before += sizes_[i];
    }
    return before;
}

// Adds to each tree node that covers run r by adding the lowest set bit of i each time: with eight
// runs and r = 4, nodes 5, 6 and 8 change.
void ListEntries::Grow(std::size_t r, int by) {
    for (std::size_t i = r + 1; i < sizes_.size(); i += i & (~i + 1)) {
        sizes_[i] += by;
    }
}

// Builds the tree in one pass, each node handing its finished total to the next node that covers
// it. A full rebuild is needed because adding or removing a run renumbers the runs after it.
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

// Needs at least one run, since an index at or past the end reads the last one. Example: runs of
// 3, 5 and 2 entries give a tree of 3, 8, 2; for index 6 the step of 2 fails (8 > 6), the step of
// 1 passes (3 <= 6), and the result is run 1, slot 3.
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
        // Equality moves on to the next run: with a first run of 3 entries, index 3 is slot 0 of
        // the second run, not one past the end of the first.
        if (run + step < sizes_.size() && sizes_[run + step] <= left) {
            run += step;
            left -= sizes_[run];
        }
    }
    return Place{run, static_cast<std::size_t>(left)};
}

// The remembered place holds until the order changes, so InsertAt, Erase and Clear reset lastAt_
// to -1, which equals no valid index.
ListEntries::Place ListEntries::Locate(int at) const {
    if (at == lastAt_) {
        return lastPlace_;
    }
    return PlaceOf(at);
}

// Puts the slot at a place that must already correspond to index `at`, then keeps lasts_, the tree
// and the remembered place in step with the runs.
void ListEntries::InsertAt(int at, Place place, Slot slot) {
    lastAt_ = -1;
    Run& run = runs_[place.run];
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(place.slot), slot);
    ++count_;
    // AddSorted searches lasts_, so a new last slot must show there at once.
    if (place.slot + 1 == run.size()) {
        lasts_[place.run] = slot;
    }
    if (run.size() < LongestRun) {
        Grow(place.run, 1);
    } else {
        // A run that reaches 256 slots becomes two of 128, which leaves both room to grow. A slot
        // placed at 200 ends up at slot 72 of the second run.
        Run second(run.begin() + static_cast<std::ptrdiff_t>(LongestRun / 2), run.end());
        second.reserve(LongestRun);
        run.resize(LongestRun / 2);
        lasts_[place.run] = run.back();
        lasts_.insert(lasts_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, second.back());
        // `run` refers into runs_ and may dangle after this insertion, so its last use comes
        // before.
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, std::move(second));
        // Counts the run sizes afresh, the new slot included, so Grow is not called on this path.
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

// PlaceOf and AddSorted read the last run, so one must exist before an insertion. The blank slot
// in lasts_ is a placeholder that InsertAt overwrites with the first entry.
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
    // Each text and its collation key, which for a plain text is about as
    // long as the text and a few bytes more; room for the key of the last.
    MakeRoom(2 * textBytes + 8 * entries + PlainKeyRoom(LongestPlainText));
}

void ListEntries::Append(std::string_view text, LPARAM data) {
    if (appendedIn_ == nullptr) {
        appendedIn_ = &CurrentCollation();
    }
    const std::uint32_t entry = Store(text.data(), text.size(), *appendedIn_);
    entries_[entry].data = data;
}

void ListEntries::AppendAll(const ListEntries& other) {
    const auto base = static_cast<std::uint32_t>(used_);
    if (other.used_ != 0) {
        std::memcpy(MakeRoom(other.used_), other.bytes_.get(), other.used_);
        used_ += other.used_;
    }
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
    if (depth < sizeof(Head)) {
        return static_cast<unsigned>(slot.head.words[depth / 8] >> (56 - 8 * (depth % 8))) & 0xFF;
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

namespace {

// The first byte from `depth` on, within the heads, in which the heads of
// some slots differ, in one pass over them; the heads' size when they all
// agree from there on.
template <typename Slot>
std::size_t FirstHeadDifference(const Slot* first, const Slot* last, std::size_t depth) {
    constexpr std::size_t words = sizeof(first->head.words) / 8;
    std::array<std::uint64_t, words> differ{};
    for (const Slot* slot = first + 1; slot < last; ++slot) {
        for (std::size_t w = 0; w < words; ++w) {
            differ[w] |= slot->head.words[w] ^ first->head.words[w];
        }
    }
    for (std::size_t w = depth / 8; w < words; ++w) {
        const std::uint64_t left = w == depth / 8 ? differ[w] & (~std::uint64_t{0} >> (8 * (depth % 8))) : differ[w];
        if (left != 0) {
            return 8 * w + static_cast<std::size_t>(std::countl_zero(left)) / 8;
        }
    }
    return 8 * words;
}

// A stable count and move of the slots into `spare` by the byte `byteOf`
// gives of each, into the groups of `starts`.
template <typename Slot, typename Groups, typename ByteOf>
void Spread(Slot* first, Slot* last, Slot* spare, Groups& starts, const ByteOf& byteOf) {
    starts.fill(0);
    for (const Slot* slot = first; slot < last; ++slot) {
        ++starts[byteOf(*slot) + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b) {
        starts[b] += starts[b - 1];
    }
    std::array<std::size_t, 256> next{};
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    for (const Slot* slot = first; slot < last; ++slot) {
        spare[next[byteOf(*slot)]++] = *slot;
    }
}

} // namespace

// Slots that agree in their first `depth` key bytes, put in groups by the
// first byte after those in which they differ (the depth left there): a
// stable count and move into `spare`. Group b holds the slots from starts[b]
// to starts[b + 1] there, all alike up to the depth and one byte more. A key
// has no byte 0, so the slots of group 0 have keys that end there, all
// equal, and stay in the order they came. False when all are equal: then
// nothing moved.
bool ListEntries::Distribute(Slot* first, Slot* last, Slot* spare, std::size_t& depth, Groups& starts) const {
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
        if (depth + 1 < sizeof(Head)) {
            // Every byte more of the heads that they share, at once.
            depth = FirstHeadDifference(first, last, depth + 1);
            if (depth < sizeof(Head)) {
                break;
            }
            // The heads agree: keys that end in them are all equal, and so
            // may the longer ones be.
            if (first->length < sizeof(Head) || AllEqual(first, last)) {
                return false;
            }
            --depth;
        }
    }
    if (depth < sizeof(Head)) {
        const std::size_t w = depth / 8;
        const auto shift = static_cast<unsigned>(56 - 8 * (depth % 8));
        Spread(first, last, spare, starts,
               [w, shift](const Slot& slot) { return static_cast<unsigned>(slot.head.words[w] >> shift) & 0xFF; });
    } else {
        Spread(first, last, spare, starts, [this, depth](const Slot& slot) { return KeyByte(slot, depth); });
    }
    return true;
}

bool ListEntries::AllEqual(const Slot* first, const Slot* last) const {
    const Slot& one = *first;
    if (one.length <= sizeof(Head)) {
        return std::all_of(first + 1, last, [&](const Slot& slot) { return slot.length == one.length; });
    }
    const char* key = SortKeyOf(entries_[one.entry]);
    return std::all_of(first + 1, last, [&](const Slot& slot) {
        return slot.length == one.length &&
               CompareTails(SortKeyOf(entries_[slot.entry]), slot.length, key, one.length, sizeof(Head)) == 0;
    });
}

void ListEntries::RadixSort(Slot* at, Slot* other, std::size_t count, std::size_t depth, bool there) const {
    const auto settle = [&] {
        if (there) {
            std::copy(at, at + count, other);
        }
    };
    if (count < FewSlots) {
        InsertionSort(at, at + count);
        settle();
        return;
    }
    // Past the heads, the slots are often of one text many times over: then
    // they stay as they came, without a look at each of their key's bytes.
    Groups starts;
    if ((depth >= sizeof(Head) && AllEqual(at, at + count)) || !Distribute(at, at + count, other, depth, starts)) {
        settle();
        return;
    }
    SortGroups(other, at, count, depth, !there, starts, 1);
}

void ListEntries::SortGroups(Slot* at, Slot* other, std::size_t count, std::size_t depth, bool there,
                             const Groups& starts, std::size_t threads) const {
    // The groups one after another, each found from its first slot's byte;
    // those whose keys end here (group 0) stay as they came, and so does a
    // group of one.
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t from = 0; from < count;) {
        const std::size_t end = from < starts[1] ? starts[1] : starts[KeyByte(at[from], depth) + 1];
        if (from < starts[1] || end - from == 1) {
            if (there) {
                std::copy(at + from, at + end, other + from);
            }
        } else if (threads == 1) {
            RadixSort(at + from, other + from, end - from, depth + 1, there);
        } else {
            groups.emplace_back(from, end);
        }
        from = end;
    }
    if (groups.empty()) {
        return;
    }
    // Each sorted apart on whichever thread takes it next, the largest first.
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; });
    std::atomic<std::size_t> next{0};
    const auto sorter = [&] {
        for (std::size_t g = next++; g < groups.size(); g = next++) {
            const auto [from, end] = groups[g];
            RadixSort(at + from, other + from, end - from, depth + 1, there);
        }
    };
    std::vector<std::jthread> sorters;
    for (std::size_t k = 1; k < std::min(threads, groups.size()); ++k) {
        sorters.emplace_back(sorter);
    }
    sorter();
}

void ListEntries::SortSlots(std::vector<Slot>& ordered) const {
    // Each slot of the spare is written before it is read.
    const auto spare = std::make_unique_for_overwrite<Slot[]>(ordered.size());
    const std::size_t threads = std::clamp<std::size_t>(ordered.size() / EntriesPerSortThread, 1, ProcessorsToUse());
    if (threads == 1) {
        RadixSort(ordered.data(), spare.get(), ordered.size(), 0, false);
        return;
    }
    // The groups of the first byte in which the keys differ, sorted on a few threads.
    std::size_t depth = 0;
    Groups starts;
    if (!Distribute(ordered.data(), ordered.data() + ordered.size(), spare.get(), depth, starts)) {
        return;
    }
    SortGroups(spare.get(), ordered.data(), ordered.size(), depth, true, starts, threads);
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

// Takes the slot out of the order. The text, key and entry record stay stored until Clear, so the
// entry numbers in other slots remain valid.
void ListEntries::Erase(int at) {
    const Place place = Locate(at);
    // Dropped after Locate, which may have just used it.
    lastAt_ = -1;
    Run& run = runs_[place.run];
    run.erase(run.begin() + static_cast<std::ptrdiff_t>(place.slot));
    --count_;
    // A sole run is kept even when empty; otherwise empty runs go, so that Find can step from run
    // to run and always land on an entry.
    if (run.empty() && runs_.size() > 1) {
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(place.run));
        lasts_.erase(lasts_.begin() + static_cast<std::ptrdiff_t>(place.run));
        Reindex();
        // The run is gone, so `run` must not be touched, and Reindex has already brought the sizes
        // up to date.
        return;
    }
    Grow(place.run, -1);
    if (!run.empty()) {
        lasts_[place.run] = run.back();
    }
}

void ListEntries::Clear() {
    used_ = 0;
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
    return std::string_view(bytes_.get() + e.offset, e.length);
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
        if (fits && FoldsTo(bytes_.get() + e.offset, key.data(), length)) {
            return (first + n) % count_;
        }
        if (++place.slot == runs_[place.run].size()) {
            place.slot = 0;
            place.run = (place.run + 1) % runs_.size();
        }
    }
    return -1;
}
