// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_output.h"

#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/windows.h"
#include "printing/changed_settings_dc.h"
#include "printing/print_job.h"
#include "reports/spending_drawing.h"

namespace {

// The printable area less a margin of a fifth of an inch, at 300 dots an inch.
constexpr int PageMargin = 60;

} // namespace

// Nothing is drawn or kept: one character is measured in the very font that SpendingPngBytes will
// use, on a device context thrown away afterwards. Without a device context it just returns.
void PrepareSpendingDrawing() {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return;
    const LOGFONT description = SpendingLookFor(SpendingPictureWidth, SpendingPictureHeight, true).font;
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint(dc, "0", 1, &size);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
}

std::string SpendingPngBytes(const SpendingChart& chart) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return {};
    HBITMAP bitmap = CreateCompatibleBitmap(dc, SpendingPictureWidth, SpendingPictureHeight);
    // Stays empty when no bitmap could be made, which is how the caller learns of it.
    std::string bytes;
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        const RECT area{0, 0, SpendingPictureWidth, SpendingPictureHeight};
        DrawSpendingChart(dc, area, chart, SpendingLookFor(SpendingPictureWidth, SpendingPictureHeight, true));
        bytes = BitmapPngBytes(bitmap);
        // The bitmap is deselected before it is deleted, and the device context goes last.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    return bytes;
}

ListingPrinted PrintSpendingOn(HDC printer, const char* documentName, const char* output, const SpendingChart& chart) {
    DOCINFO info{sizeof(DOCINFO), documentName, output};
    const int job = StartDoc(printer, &info);
    // This test must come before the next one, because SP_USERABORT is itself negative and would
    // otherwise count as a failure.
    if (job == SP_USERABORT)
        return ListingPrinted::Cancelled;
    if (job <= 0)
        return ListingPrinted::Failed;
    StartPage(printer);
    const int width = GetDeviceCaps(printer, HORZRES);
    const int height = GetDeviceCaps(printer, VERTRES);
    const RECT area{PageMargin, PageMargin, width - PageMargin, height - PageMargin};
    // The font is chosen from the area inside the margins, not from the whole page, so text and
    // chart shrink together. The ground is left out on paper.
    DrawSpendingChart(printer, area, chart, SpendingLookFor(area.right - area.left, area.bottom - area.top, false));
    EndPage(printer);
    // Success is known only here, since the job can still fail when it is closed.
    return EndDoc(printer) > 0 ? ListingPrinted::Printed : ListingPrinted::Failed;
}

void PrintSpendingChart(const SpendingChart& chart) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    HDC printer = CreateLandscapeDefaultPrinterDC();
    // A missing printer takes the same path as a refused job and ends in the same message, while a
    // cancelled one shows none.
    const ListingPrinted printed =
        printer != nullptr ? PrintSpendingOn(printer, SpendingDocumentName, nullptr, chart) : ListingPrinted::Failed;
    if (printed == ListingPrinted::Failed)
        MessageBoxUtf8(App.MainWindow, PrinterErrorText().c_str(), "Vantrel", MB_ICONSTOP);
    if (printer != nullptr)
        DeleteDC(printer);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
