// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_search.h"

#include "platform/qt/controls/list_collation.h"

namespace {

// Searches a list through a callback that gives the text at an index. One search walks the entries
// in a ring, testing each for a prefix or whole match without regard to case; the other bisects by
// collation, so its entries must already be in that order.
bool Matches(const QString& entry, const QString& text, ListMatch match) {
    if (match == ListMatch::Whole) {
        return entry.compare(text, Qt::CaseInsensitive) == 0;
    }
    return entry.startsWith(text, Qt::CaseInsensitive);
}

std::u16string_view Utf16Of(const QString& text) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

} // namespace

int FindListEntry(int count, const std::function<QString(int)>& textAt, int start, const QString& text,
                  ListMatch match) {
    if (count <= 0) {
        return -1;
    }
    // With 5 entries and start 3 the order is 4, 0, 1, 2, 3: start itself comes last.
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (Matches(textAt(i), text, match)) {
            return i;
        }
    }
    return -1;
}

int SortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        // Equal texts move low up, so a duplicate goes in after its equals.
        if (CompareCollated(Utf16Of(textAt(middle)), Utf16Of(text)) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}
