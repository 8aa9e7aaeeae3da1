// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/printer_settings.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {

// Translates between a DEVMODE's paper fields and Qt's page sizes, and puts a record onto a
// QPrinter. One table serves both directions: PageSizeOf searches it by paper number, SetPaperOf
// by Qt id. ApplySettings gets its paper through PageSizeOf.
struct PaperNumber {
    short number;
    QPageSize::PageSizeId id;
};

constexpr PaperNumber Papers[] = {
    {DMPAPER_LETTER, QPageSize::Letter},
    {DMPAPER_LEGAL, QPageSize::Legal},
    {DMPAPER_A4, QPageSize::A4},
    {DMPAPER_ENV_10, QPageSize::Comm10E},
};

} // namespace

QPageSize PageSizeOf(const DEVMODE& dm) {
    for (const PaperNumber& paper : Papers) {
        if (paper.number == dm.dmPaperSize) {
            return QPageSize(paper.id);
        }
    }
    // A width of 2100 and a length of 2970 give 210 by 297 mm, which FuzzyMatch turns into A4.
    // Unless both are positive, the paper is letter.
    if (dm.dmPaperLength > 0 && dm.dmPaperWidth > 0) {
        return QPageSize(QSizeF(dm.dmPaperWidth / 10.0, dm.dmPaperLength / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    }
    return QPageSize(QPageSize::Letter);
}

void SetPaperOf(DEVMODE& dm, const QPageSize& size) {
    // Stands when the table has no match; the measurements below are written either way, so
    // PageSizeOf can rebuild the size from them.
    dm.dmPaperSize = DMPAPER_USER;
    for (const PaperNumber& paper : Papers) {
        if (paper.id == size.id()) {
            dm.dmPaperSize = paper.number;
        }
    }
    const QSizeF mm = size.size(QPageSize::Millimeter);
    dm.dmPaperWidth = static_cast<short>(std::lround(mm.width() * 10));
    dm.dmPaperLength = static_cast<short>(std::lround(mm.height() * 10));
}

void ApplySettings(QPrinter& printer, const DEVMODE& dm, std::optional<QMarginsF> marginsInches) {
    const QPageLayout::Orientation orientation =
        dm.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
    printer.setPageOrientation(orientation);
    printer.setPageSize(PageSizeOf(dm));
    if (marginsInches) {
        // Half an inch becomes 12.7 mm.
        printer.setPageMargins(*marginsInches * 25.4, QPageLayout::Millimeter);
    }
    if (dm.dmCopies > 1) {
        printer.setCopyCount(dm.dmCopies);
    }
}
