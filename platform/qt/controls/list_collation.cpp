// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_collation.h"

#include "platform/qt/controls/list_keys.h"
#include "platform/qt/controls/text_encoding.h"

#include <unicode/ucol.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// The locale for collation as the C library reads it from the environment,
// without its character set: "sv_SE" of "sv_SE.UTF-8"; empty for C and POSIX.
std::string CollationLocale() {
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? std::string() : name;
}

// Secondary strength: letters and accents count, case does not. Opened
// again when the locale changes, as a test may change it; null where ICU
// has no collation at all, and the folded order of list_keys.h stands in.
// Each thread has its own: a list's entries may be made on several at once
// (list_box_fill.h), and one thread's reopening must not pull the collator
// from under another.
UCollator* Collator() {
    thread_local std::string opened;
    thread_local std::unique_ptr<UCollator, CloseCollator> collator;
    const std::string wanted = CollationLocale();
    if (collator == nullptr || wanted != opened) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(ucol_open(wanted.c_str(), &status));
        if (U_FAILURE(status)) {
            collator.reset();
        } else {
            ucol_setStrength(collator.get(), UCOL_SECONDARY);
        }
        opened = wanted;
    }
    return collator.get();
}

} // namespace

void AppendCollationKey(const char* bytes, std::size_t length, std::vector<char>& key) {
    UCollator* collator = Collator();
    const std::size_t at = key.size();
    if (collator == nullptr) {
        key.resize(at + length);
        FoldKey(bytes, length, key.data() + at);
        return;
    }
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = Windows1252ToUnicode(static_cast<unsigned char>(bytes[i]));
    }
    const auto* units = reinterpret_cast<const UChar*>(text.data());
    const auto count = static_cast<int32_t>(text.size());
    // A guess that fits most texts; the key's length with its closing 0 comes back.
    key.resize(at + 3 * length + 16);
    int32_t made = ucol_getSortKey(collator, units, count, reinterpret_cast<uint8_t*>(key.data() + at),
                                   static_cast<int32_t>(key.size() - at));
    if (made > static_cast<int32_t>(key.size() - at)) {
        key.resize(at + static_cast<std::size_t>(made));
        made = ucol_getSortKey(collator, units, count, reinterpret_cast<uint8_t*>(key.data() + at), made);
    }
    key.resize(at + static_cast<std::size_t>(made > 0 ? made - 1 : 0));
}

int CompareCollated(const QString& a, const QString& b) {
    UCollator* collator = Collator();
    if (collator == nullptr) {
        return a.compare(b, Qt::CaseInsensitive);
    }
    return ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.utf16()), static_cast<int32_t>(a.size()),
                        reinterpret_cast<const UChar*>(b.utf16()), static_cast<int32_t>(b.size()));
}
