// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/closest_letters.h"

#include "platform/qt/controls/text_encoding.h"
#include "platform/windows1252.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Letters and marks with no decomposition to a letter the code page has,
// and their closest ones. Sorted by character.
constexpr std::pair<char32_t, const char*> ClosestTable[] = {
    {0x0110, "D"},  {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"},    {0x0131, "i"},    {0x0138, "k"},    {0x0141, "L"},
    {0x0142, "l"},  {0x014A, "N"}, {0x014B, "n"}, {0x0166, "T"},    {0x0167, "t"},    {0x0180, "b"},    {0x0181, "B"},
    {0x0187, "C"},  {0x0188, "c"}, {0x0189, "D"}, {0x018F, "E"},    {0x0191, "F"},    {0x0197, "I"},    {0x019A, "l"},
    {0x01B5, "Z"},  {0x01B6, "z"}, {0x01DD, "e"}, {0x01E4, "G"},    {0x01E5, "g"},    {0x0259, "e"},    {0x0268, "i"},
    {0x1E9E, "SS"}, {0x2010, "-"}, {0x2012, "-"}, {0x2015, "\x97"}, {0x201B, "\x91"}, {0x201F, "\x93"}, {0x2032, "'"},
    {0x2033, "\""}, {0x2044, "/"}, {0x2212, "-"},
};
static_assert(std::is_sorted(std::begin(ClosestTable), std::end(ClosestTable),
                             [](const auto& a, const auto& b) { return a.first < b.first; }));

bool IsMark(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The closest text of one character, or a null text when nothing stands for it.
QString ClosestOf(char32_t character) {
    if (character <= 0xFFFF && UnicodeToWindows1252(static_cast<char16_t>(character)) >= 0) {
        return QString(QChar(static_cast<char16_t>(character)));
    }
    const auto found = std::lower_bound(std::begin(ClosestTable), std::end(ClosestTable), character,
                                        [](const auto& entry, char32_t c) { return entry.first < c; });
    if (found != std::end(ClosestTable) && found->first == character) {
        return FromWindows1252(found->second);
    }
    // The character's decomposition without its accents: "ź" is "z" and an
    // acute, "ﬁ" is "f" and "i".
    QString kept;
    for (char32_t part : QChar::decomposition(character).toUcs4()) {
        if (IsMark(part)) {
            continue;
        }
        const QString closest = ClosestOf(part);
        if (closest.isNull()) {
            return QString();
        }
        kept += closest;
    }
    return kept.isEmpty() ? QString() : kept;
}

} // namespace

StorableText ClosestWindows1252(const QString& text) {
    if (FitsWindows1252(text)) {
        return StorableText{text, 0, 0};
    }
    StorableText storable;
    // Composed first, so a letter typed or pasted with combining accents
    // counts as the one letter it shows.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (char32_t character : composed.toUcs4()) {
        const QString closest = ClosestOf(character);
        if (closest.isNull()) {
            ++storable.refused;
            continue;
        }
        if (closest.size() != 1 || closest.at(0).unicode() != character) {
            ++storable.replaced;
        }
        storable.text += closest;
    }
    return storable;
}

Windows1252Text Utf8ToWindows1252(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const StorableText storable = ClosestWindows1252(text);
    Windows1252Text result;
    result.bytes = ToWindows1252(storable.text);
    result.replaced = static_cast<std::size_t>(storable.replaced);
    result.refused = static_cast<std::size_t>(storable.refused);
    return result;
}
