// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_pdf.h"

#include "platform/gdi.h"
#include "platform/printer.h"
#include "reports/print_listing.h"

// Splits the report text into listing lines and prints them on a device context it creates and
// deletes itself.
bool PrintReportToPdf(const char* documentName, const char* pdfFile, const std::string& reportText) {
    HDC printer = CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, nullptr);
    if (printer == nullptr)
        return false;
    // Kept rather than returned at once, so the context is deleted after a failed job too.
    const bool printed =
        PrintListingOn(printer, documentName, pdfFile, ListingLinesOfText(reportText)) == ListingPrinted::Printed;
    DeleteDC(printer);
    return printed;
}
