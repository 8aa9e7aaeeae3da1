// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/system_paper.h"

#include <paper.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace {

std::optional<QPageSize> LibpaperChoice() {
    std::optional<QPageSize> size;
    paperinit();
    // Null when neither the variable nor a papersize file names a paper.
    if (char* name = systempapername()) {
        if (const struct paper* info = paperinfo(name))
            size = QPageSize(QSizeF(paperpswidth(info), paperpsheight(info)), QPageSize::Point, QString(),
                             QPageSize::FuzzyMatch);
        std::free(name);
    }
    paperdone();
    return size;
}

// The locale's paper in millimetres, read from the environment's locale
// (LC_ALL, LC_PAPER, LANG) rather than the program's.
std::optional<QPageSize> LocaleChoice() {
    const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return std::nullopt;
    // The C library hands these numbers over in the pointer itself.
    const auto number = [locale](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
    };
    const unsigned width = number(_NL_PAPER_WIDTH);
    const unsigned height = number(_NL_PAPER_HEIGHT);
    freelocale(locale);
    if (width == 0 || height == 0 || width > 2000 || height > 2000)
        return std::nullopt;
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

} // namespace

QPageSize SystemPaperSize() {
    if (std::optional<QPageSize> chosen = LibpaperChoice())
        return *chosen;
    if (std::optional<QPageSize> chosen = LocaleChoice())
        return *chosen;
    return QPageSize(QPageSize::Letter);
}
