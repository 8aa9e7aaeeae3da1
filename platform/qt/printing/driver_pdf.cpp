// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in PDF printer: the system's paper at 300 dots an inch with
// margins of a quarter inch, so the printable area of letter paper is
// 2400 x 3150 dots in portrait, of A4 about 2329 x 3358 (Qt holds the sheet
// in whole points).
#include "platform/qt/printing/printer_drivers.h"
#include "platform/qt/printing/printer_settings.h"
#include "platform/qt/printing/system_paper.h"

#include <QPrinter>

#include <strings.h>

namespace {

constexpr WORD PdfResolution = 300;

QString SourceNote(short source) {
    switch (source) {
    case DMBIN_ENVMANUAL:
        return QStringLiteral(" (manual envelope feed)");
    case DMBIN_MANUAL:
        return QStringLiteral(" (manual feed)");
    case DMBIN_ENVELOPE:
        return QStringLiteral(" (envelope feeder)");
    default:
        return QString();
    }
}

bool KnowsPdf(const std::string& device) {
    return strcasecmp(device.c_str(), PdfPrinterName) == 0;
}

// Read each time, so a paper chosen for the system meanwhile is taken.
FullDevMode PdfDefaults(const std::string& device) {
    FullDevMode settings = StandardSettings(PdfDriverName, device, PdfResolution);
    SetPaperOf(settings.dm, SystemPaperSize());
    return settings;
}

std::unique_ptr<QPrinter> MakePdfPrinter(const std::string&, const FullDevMode& settings) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(PdfResolution);
    // The file says which paper source the job asked for, as a printer would
    // take the sheet from it.
    printer->setCreator(QStringLiteral("Vantrel") + SourceNote(settings.dm.dmDefaultSource));
    ApplySettings(*printer, settings.dm, QMarginsF(0.25, 0.25, 0.25, 0.25));
    return printer;
}

} // namespace

const PrinterDriver& PdfDriver() {
    static const PrinterDriver driver{PdfDriverName, "PDF.DRV", KnowsPdf, PdfDefaults, MakePdfPrinter, true};
    return driver;
}
