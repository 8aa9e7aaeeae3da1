// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_collation.h"

#include "platform/qt/controls/list_keys.h"
#include "platform/qt/controls/text_encoding.h"

#include <QStringView>

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace {

// ICU's key bytes: 1 ends a level; 0 ends the key, and is left out here.
constexpr char LevelSeparator = '\x01';

} // namespace

struct Collation {
    std::string locale;   // as the environment gave it, without its character set; empty for the common order
    bool library = false; // ICU has a collation for it; else the folded order of list_keys.h stands in
    // The table for plain texts: for each byte, the primary weight of a plain
    // ASCII character in its first four bytes as they go into the key, and
    // their count above them (0 for any other byte); after the weights of n
    // characters, the rest of the key is ending[n], from its level separator
    // on, kept in a room of fixed size so that it is copied in one go. No
    // table when `ending` is empty.
    struct Ending {
        std::array<char, PlainEndingRoom> bytes{};
        std::size_t length = 0;
    };
    std::array<std::uint64_t, 256> primary{};
    // The same weight where it is one byte, else 0: most plain texts are of
    // such characters alone, and their keys are made a byte at a time.
    std::array<std::uint8_t, 256> single{};
    std::vector<Ending> ending;
};

namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
struct CloseSet {
    void operator()(USet* set) const { uset_close(set); }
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

// Secondary strength: letters and accents count, case does not. Null where
// ICU has no collation at all. Each thread has its own, opened again when
// the collation changes (a test may change the locale): a list's entries may
// be made on several threads at once (list_box_fill.h).
UCollator* LibraryCollator(const Collation& collation) {
    thread_local const Collation* opened = nullptr;
    thread_local std::unique_ptr<UCollator, CloseCollator> collator;
    if (opened != &collation) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(ucol_open(collation.locale.c_str(), &status));
        if (U_FAILURE(status)) {
            collator.reset();
        } else {
            ucol_setStrength(collator.get(), UCOL_SECONDARY);
        }
        opened = &collation;
    }
    return collator.get();
}

void AppendLibraryKey(UCollator* collator, const char* bytes, std::size_t length, std::vector<char>& key) {
    const std::size_t at = key.size();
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

std::string LibraryKey(UCollator* collator, const std::string& text) {
    std::vector<char> key;
    AppendLibraryKey(collator, text.data(), text.size(), key);
    return std::string(key.begin(), key.end());
}

// The characters of the strings the locale's rules tailor that are made of
// ASCII alone, contractions such as "ch": each of them is left to ICU. ICU's
// common order joins no ASCII characters.
bool MarkContracted(UCollator* collator, std::array<bool, 128>& plain) {
    int32_t rulesLength = 0;
    ucol_getRules(collator, &rulesLength);
    if (rulesLength == 0) {
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<USet, CloseSet> tailored(ucol_getTailoredSet(collator, &status));
    if (U_FAILURE(status)) {
        return false;
    }
    const int32_t items = uset_getItemCount(tailored.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 first = 0;
        UChar32 last = 0;
        std::array<UChar, 64> text{};
        const int32_t length =
            uset_getItem(tailored.get(), i, &first, &last, text.data(), static_cast<int32_t>(text.size()), &status);
        if (U_FAILURE(status) || length > static_cast<int32_t>(text.size())) {
            return false;
        }
        bool ascii = length > 1;
        for (int32_t k = 0; k < length; ++k) {
            ascii = ascii && text[static_cast<std::size_t>(k)] < 0x80;
        }
        for (int32_t k = 0; ascii && k < length; ++k) {
            plain[text[static_cast<std::size_t>(k)]] = false;
        }
    }
    return true;
}

// The table, from ICU's keys of single characters, of a letter repeated, and
// of each character with more than one weight byte twice (a lead byte that
// ICU writes once for a run would show there). Left empty where anything
// does not have the plain form.
void MakePlainTable(UCollator* collator, Collation& collation) {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x7F; ++c) {
        plain[static_cast<std::size_t>(c)] = true;
    }
    if (!MarkContracted(collator, plain)) {
        return;
    }
    char letter = 'a';
    while (letter <= 'z' && !plain[static_cast<std::size_t>(letter)]) {
        ++letter;
    }
    if (letter > 'z') {
        return;
    }
    const std::string one = LibraryKey(collator, std::string(1, letter));
    const std::size_t weight = one.find(LevelSeparator);
    if (weight == 0 || weight == std::string::npos) {
        return;
    }
    std::vector<std::string> ending(LongestPlainText + 1);
    std::vector<Collation::Ending> endings(LongestPlainText + 1);
    for (std::size_t n = 1; n <= LongestPlainText; ++n) {
        const std::string key = LibraryKey(collator, std::string(n, letter));
        std::string weights;
        for (std::size_t k = 0; k < n; ++k) {
            weights.append(one, 0, weight);
        }
        if (key.compare(0, weights.size(), weights) != 0 || key.size() <= weights.size() ||
            key[weights.size()] != LevelSeparator) {
            return;
        }
        ending[n] = key.substr(weights.size());
        if (ending[n].size() > PlainEndingRoom) {
            return;
        }
        std::memcpy(endings[n].bytes.data(), ending[n].data(), ending[n].size());
        endings[n].length = ending[n].size();
    }
    for (std::size_t c = 0; c < plain.size(); ++c) {
        if (!plain[c]) {
            continue;
        }
        const std::string text(1, static_cast<char>(c));
        const std::string key = LibraryKey(collator, text);
        const std::size_t length = key.find(LevelSeparator);
        if (length == 0 || length > 4 || key.compare(length, std::string::npos, ending[1]) != 0) {
            continue;
        }
        if (length > 1 &&
            LibraryKey(collator, text + text) != key.substr(0, length) + key.substr(0, length) + ending[2]) {
            continue;
        }
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, key.data(), length);
        collation.primary[c] = bytes | (std::uint64_t{length} << 32);
        if (length == 1) {
            collation.single[c] = static_cast<std::uint8_t>(key[0]);
        }
    }
    collation.ending = std::move(endings);
}

std::unique_ptr<Collation> MakeCollation(const std::string& locale) {
    auto collation = std::make_unique<Collation>();
    collation->locale = locale;
    UCollator* collator = LibraryCollator(*collation);
    collation->library = collator != nullptr;
    if (collator != nullptr) {
        MakePlainTable(collator, *collation);
    }
    return collation;
}

} // namespace

const Collation& CurrentCollation() {
    // Each locale's collation is made once and kept for the program's life: a
    // run meets one or two.
    static std::mutex lock;
    static std::vector<std::unique_ptr<Collation>> made;
    const std::string locale = CollationLocale();
    const std::lock_guard<std::mutex> locked(lock);
    for (const auto& collation : made) {
        if (collation->locale == locale) {
            return *collation;
        }
    }
    made.push_back(MakeCollation(locale));
    return *made.back();
}

std::size_t MakePlainCollationKey(const Collation& collation, const char* bytes, std::size_t length, char* key) {
    if (length == 0 || length >= collation.ending.size()) {
        return PlainKeyNone;
    }
    const Collation::Ending& ending = collation.ending[length];
    // Eight characters at a time while each has a weight of one byte, with
    // no test for each; from the first eight that do not, as many bytes as
    // their weights have.
    const auto& single = collation.single;
    const auto singles = [&](std::size_t from, std::size_t count) {
        int missing = 0; // negative once a character has no weight of one byte
        for (std::size_t i = from; i < from + count; ++i) {
            const std::uint8_t weight = single[static_cast<unsigned char>(bytes[i])];
            key[i] = static_cast<char>(weight);
            missing |= weight - 1;
        }
        return missing >= 0;
    };
    std::size_t done = 0;
    while (done + 8 <= length && singles(done, 8)) {
        done += 8;
    }
    if (done + 8 > length && singles(done, length - done)) {
        done = length;
    }
    if (done >= length) {
        std::memcpy(key + length, ending.bytes.data(), PlainEndingRoom);
        return length + ending.length;
    }
    // Four bytes written for each character, however many its weight has;
    // four characters at a time while there are four.
    char* out = key + done;
    const auto& primary = collation.primary;
    const auto put = [&out](std::uint64_t weight) {
        const auto word = static_cast<std::uint32_t>(weight);
        std::memcpy(out, &word, 4);
        out += weight >> 32;
    };
    const char* in = bytes + done;
    const char* const end = bytes + length;
    for (; end - in >= 4; in += 4) {
        const std::uint64_t a = primary[static_cast<unsigned char>(in[0])];
        const std::uint64_t b = primary[static_cast<unsigned char>(in[1])];
        const std::uint64_t c = primary[static_cast<unsigned char>(in[2])];
        const std::uint64_t d = primary[static_cast<unsigned char>(in[3])];
        if (a == 0 || b == 0 || c == 0 || d == 0) {
            return PlainKeyNone;
        }
        put(a);
        put(b);
        put(c);
        put(d);
    }
    for (; in < end; ++in) {
        const std::uint64_t weight = primary[static_cast<unsigned char>(*in)];
        if (weight == 0) {
            return PlainKeyNone;
        }
        put(weight);
    }
    std::memcpy(out, ending.bytes.data(), PlainEndingRoom);
    return static_cast<std::size_t>(out - key) + ending.length;
}

bool AppendPlainCollationKey(const Collation& collation, const char* bytes, std::size_t length,
                             std::vector<char>& key) {
    char made[PlainKeyRoom(LongestPlainText)];
    const std::size_t size = MakePlainCollationKey(collation, bytes, length, made);
    if (size == PlainKeyNone) {
        return false;
    }
    key.insert(key.end(), made, made + size);
    return true;
}

void AppendLibraryCollationKey(const Collation& collation, const char* bytes, std::size_t length,
                               std::vector<char>& key) {
    UCollator* collator = LibraryCollator(collation);
    if (collator == nullptr) {
        const std::size_t at = key.size();
        key.resize(at + length);
        FoldKey(bytes, length, key.data() + at);
        return;
    }
    AppendLibraryKey(collator, bytes, length, key);
}

int CompareCollated(std::u16string_view a, std::u16string_view b) {
    UCollator* collator = LibraryCollator(CurrentCollation());
    if (collator == nullptr) {
        return QStringView(a.data(), static_cast<qsizetype>(a.size()))
            .compare(QStringView(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive);
    }
    return ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                        reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()));
}
