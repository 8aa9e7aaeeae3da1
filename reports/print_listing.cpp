// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_listing.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "printing/default_printer.h"
#include "printing/print_job.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Prints a listing as one print job, with the lines coming from a dialog's text control or another
// ListingLines source. PrintListing opens the default printer and hands PrintListingOn a source
// that queries the control at each call, so the control must outlive the printing. PrintListingOn
// starts the job and its first page, sizes the font from the device's resolution, lets PrintPages
// place the lines and break the pages, then ends the last page and the job. A failed job brings up
// a message box; a cancelled one ends quietly.
HFONT CreatePrintFont(const ListingPrintMetrics& metrics) {
    // The negative height asks GDI for a character height of lineHeight units; a positive one
    // would be matched against the cell height, internal leading included.
    return CreateFont(-metrics.lineHeight, metrics.charWidth, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

void WriteLine(HDC dc, int y, const std::string& line) {
    TextOut(dc, ListingLeft, y, line.data(), static_cast<int>(line.size()));
}

void PrintPages(HDC dc, HFONT font, const ListingPrintMetrics& metrics, const ListingLines& lines) {
    const std::string title = lines.count > 0 ? lines.lineAt(0) : std::string();
    const std::string marker = lines.count > 1 ? lines.lineAt(1) : std::string();
    int onPage = 0;
    bool pageFilled = false;
    int y = 0;
    for (int i = 3; i < lines.count; ++i) {
        // A full page is ended only once another line follows: 53 report lines fill one page
        // without starting a second, and the 54th opens it.
        if (onPage == 0) {
            if (pageFilled) {
                EndPage(dc);
                StartPage(dc);
                // Selected again for each page, because StartPage resets the device context's
                // attributes on some Windows versions.
                SelectObject(dc, font);
            }
            pageFilled = true;
            WriteLine(dc, ListingTop, title);
            WriteLine(dc, ListingTop + metrics.lineHeight, marker);
            y = ListingTop + 3 * metrics.lineHeight;
        }
        WriteLine(dc, y, lines.lineAt(i));
        y += metrics.lineHeight;
        if (++onPage == ListingLinesPerPage)
            onPage = 0;
    }
}

} // namespace

ListingLines ListingLinesOfControl(HWND dialog, int controlId) {
    const int count = static_cast<int>(SendDlgItemMessage(dialog, controlId, EM_GETLINECOUNT, 0, 0));
    return {count, [dialog, controlId](int index) {
                char buffer[100];
                const WORD limit = ListingLineLimit;
                // EM_GETLINE reads the room it may fill from the buffer's first WORD, then copies
                // the text over it without a closing zero, so the returned count sets the string's
                // length.
                std::memcpy(buffer, &limit, sizeof limit);
                const LRESULT copied = SendDlgItemMessage(dialog, controlId, EM_GETLINE, static_cast<WPARAM>(index),
                                                          reinterpret_cast<LPARAM>(buffer));
                const int length = copied < 0 ? 0 : static_cast<int>(copied > limit ? limit : copied);
                return std::string(buffer, static_cast<std::size_t>(length));
            }};
}

ListingPrinted PrintListingOn(HDC printer, const char* documentName, const char* output, const ListingLines& lines) {
    DOCINFO info{sizeof(DOCINFO), documentName, output};
    const int job = StartDoc(printer, &info);
    // SP_USERABORT is itself negative, so it has to be tested before the general failure check.
    if (job == SP_USERABORT)
        return ListingPrinted::Cancelled;
    if (job <= 0)
        return ListingPrinted::Failed;
    StartPage(printer);
    const ListingPrintMetrics metrics =
        ListingMetricsFor(GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES));
    const HFONT font = CreatePrintFont(metrics);
    SelectObject(printer, font);
    PrintPages(printer, font, metrics, lines);
    EndPage(printer);
    const bool delivered = EndDoc(printer) > 0;
    // A font must not be deleted while it is selected, so a stock font takes its place first.
    SelectObject(printer, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    return delivered ? ListingPrinted::Printed : ListingPrinted::Failed;
}

void PrintListing(const char* documentName, HWND dialog, int controlId) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    HDC printer = CreateDefaultPrinterDC();
    const ListingPrinted printed =
        printer != nullptr ? PrintListingOn(printer, documentName, nullptr, ListingLinesOfControl(dialog, controlId))
                           : ListingPrinted::Failed;
    if (printed == ListingPrinted::Failed)
        MessageBoxUtf8(App.MainWindow, PrinterErrorText().c_str(), "Vantrel", MB_ICONSTOP);
    if (printer != nullptr)
        DeleteDC(printer);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
