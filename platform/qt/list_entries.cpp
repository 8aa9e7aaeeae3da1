// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/list_entries.h"

#include "platform/qt/list_keys.h"

#include <algorithm>
#include <cstring>

namespace {

// A run splits in two when it reaches this many slots.
constexpr std::size_t LongestRun = 256;

} // namespace

// Appends the text and, straight after it, its folded key of the same length; the returned id is
// the index in entries_. The bytes must not point into this store, for instance from Text, because
// the resize may move it.
std::uint32_t ListEntries::Store(const char* bytes, std::size_t length) {
    const auto offset = static_cast<std::uint32_t>(bytes_.size());
    bytes_.resize(bytes_.size() + 2 * length);
    // An empty text copies nothing: the store may not be allocated yet.
    if (length != 0) {
        std::memcpy(bytes_.data() + offset, bytes, length);
    }
    FoldKey(bytes, length, bytes_.data() + offset + length);
    entries_.push_back(Entry{offset, static_cast<std::uint32_t>(length), 0});
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

// Puts the first sixteen key bytes into two numbers, so that most comparisons need not touch the
// store. An 11-byte key fills the second from its last 3 bytes.
ListEntries::Head ListEntries::HeadOf(const char* key, std::size_t length) {
    return Head{KeyHead(key, length), length > 8 ? KeyHead(key + 8, length - 8) : 0};
}

int ListEntries::Compare(const Slot& slot, const Head& head, const char* key, std::size_t length) const {
    if (slot.head.first != head.first) {
        return slot.head.first < head.first ? -1 : 1;
    }
    if (slot.head.second != head.second) {
        return slot.head.second < head.second ? -1 : 1;
    }
    const Entry& e = entries_[slot.entry];
    // If either key ends within the heads, length decides: a 16-byte key sorts before a 20-byte
    // key that begins with it.
    if (e.length <= 16 || length <= 16) {
        // Equal heads: the first sixteen bytes match, and a shorter key was padded.
        return e.length < length ? -1 : (e.length > length ? 1 : 0);
    }
    return CompareKeys(KeyOf(e) + 16, e.length - 16, key + 16, length - 16);
}

// Walks the runs, taking off their sizes: with runs of 128 and 130, position 200 is slot 72 of the
// second. The last run also accepts the position just past its end, which is how appending works.
ListEntries::Place ListEntries::Locate(int at) const {
    if (at == lastAt_) {
        return lastPlace_;
    }
    std::size_t left = static_cast<std::size_t>(at);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (left < runs_[r].size() || r + 1 == runs_.size()) {
            return Place{r, left};
        }
        left -= runs_[r].size();
    }
    return Place{0, 0};
}

void ListEntries::InsertAt(int at, Slot slot) {
    if (runs_.empty()) {
        runs_.emplace_back().reserve(LongestRun);
    }
    lastAt_ = -1;
    Place place = Locate(at);
    Run& run = runs_[place.run];
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(place.slot), slot);
    ++count_;
    if (run.size() >= LongestRun) {
        Run second(run.begin() + static_cast<std::ptrdiff_t>(LongestRun / 2), run.end());
        second.reserve(LongestRun);
        run.resize(LongestRun / 2);
        // Inserting into runs_ may move the runs, so the reference run must not be used after
        // this.
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, std::move(second));
        if (place.slot >= LongestRun / 2) {
            // After a split at 128, slot 200 becomes slot 72 of the new run.
            place = Place{place.run + 1, place.slot - LongestRun / 2};
        }
    }
    // Remembers where the new entry landed, so a SetData right after the insertion needs no walk.
    lastAt_ = at;
    lastPlace_ = place;
}

const ListEntries::Entry& ListEntries::EntryAt(int at) const {
    const Place place = Locate(at);
    return entries_[runs_[place.run][place.slot].entry];
}

// Relies on the list being in key order already. Only strictly greater keys count as greater, so
// an equal text lands after those present: adding b to a, b, c returns 2.
int ListEntries::AddSorted(const char* bytes) {
    const std::size_t length = std::strlen(bytes);
    const std::uint32_t id = Store(bytes, length);
    // The key pointer leads into the store and holds only until the next Store call.
    const char* key = KeyOf(entries_[id]);
    const Head head = HeadOf(key, length);
    // The first run whose last entry is greater, then the first greater entry in it.
    const auto greater = [&](const Slot& s) { return Compare(s, head, key, length) > 0; };
    std::size_t low = 0;
    std::size_t high = runs_.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (greater(runs_[middle].back())) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    int at = 0;
    for (std::size_t r = 0; r < low; ++r) {
        at += static_cast<int>(runs_[r].size());
    }
    if (low < runs_.size()) {
        const Run& run = runs_[low];
        at += static_cast<int>(
            std::partition_point(run.begin(), run.end(), [&](const Slot& s) { return !greater(s); }) - run.begin());
    }
    InsertAt(at, Slot{head, id});
    return at;
}

// Takes the caller's position without checking order, so an entry out of key order can mislead a
// later AddSorted.
void ListEntries::Insert(int at, const char* bytes) {
    const std::size_t length = std::strlen(bytes);
    const std::uint32_t id = Store(bytes, length);
    InsertAt(at, Slot{HeadOf(KeyOf(entries_[id]), length), id});
}

void ListEntries::Erase(int at) {
    const Place place = Locate(at);
    // Later positions shift down, so the remembered place no longer holds. The text and its entry
    // stay stored until Clear, which keeps the ids in other slots valid.
    lastAt_ = -1;
    Run& run = runs_[place.run];
    run.erase(run.begin() + static_cast<std::ptrdiff_t>(place.slot));
    if (run.empty() && runs_.size() > 1) {
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(place.run));
    }
    --count_;
}

void ListEntries::Clear() {
    bytes_.clear();
    entries_.clear();
    runs_.clear();
    count_ = 0;
    lastAt_ = -1;
}

// The view holds until the next insertion or Clear. It is not zero-terminated, as the folded key
// follows directly.
std::string_view ListEntries::Text(int at) const {
    const Entry& e = EntryAt(at);
    return std::string_view(bytes_.data() + e.offset, e.length);
}

LPARAM ListEntries::Data(int at) const {
    return EntryAt(at).data;
}

void ListEntries::SetData(int at, LPARAM data) {
    const Place place = Locate(at);
    // The data sits in the entry, not the slot, so it stays with its text when slots move or runs
    // split.
    entries_[runs_[place.run][place.slot].entry].data = data;
}

// Searches from the entry after start, wraps round and tries start itself last: with 5 entries and
// start 3 the order is 4, 0, 1, 2, 3. A start out of range begins at 0. Folded keys are compared,
// over the length of the searched text.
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
        // Empty text skips the comparison: it fits the first entry tried, or with Whole only an
        // empty one.
        if (fits && (length == 0 || std::memcmp(KeyOf(e), key.data(), length) == 0)) {
            return (first + n) % count_;
        }
        // Stepping slot by slot avoids a Locate walk for every entry; the modulo leads from the
        // last run back to the first.
        if (++place.slot == runs_[place.run].size()) {
            place.slot = 0;
            place.run = (place.run + 1) % runs_.size();
        }
    }
    return -1;
}
