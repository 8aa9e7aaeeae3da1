// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_job.h"

#include "platform/files.h"

// Brackets one printed page between StartDoc and EndDoc. After a true start the document and page
// are open, so the caller must pass its drawing result to FinishPrintJob.
bool StartPrintJob(HWND dialog, HDC dc, const char* documentName) {
    const DOCINFO info{10, documentName, nullptr};
    // A null context becomes SP_ERROR, which is negative, so it ends in the same message as a
    // failed StartDoc.
    const int job = dc != nullptr ? StartDoc(dc, &info) : SP_ERROR;
    if (job == SP_USERABORT)
        return false;
    if (job <= 0) {
        TellPrinterError(dialog);
        return false;
    }
    StartPage(dc);
    return true;
}

bool FinishPrintJob(HWND dialog, HDC dc, int drawn) {
    // Only exactly 1 delivers the page; an abandoned job still returns true, as ended.
    if (drawn != 1) {
        AbortDoc(dc);
        return true;
    }
    EndPage(dc);
    if (EndDoc(dc) > 0)
        return true;
    TellPrinterError(dialog);
    return false;
}

std::string PrinterErrorText() {
    const PrintFileFailure failure = LastPrintFileFailure();
    if (failure.error == 0)
        return "Printer error!";
    return "Printer error!\n\nThe file could not be written:\n" + failure.file + "\n" + FileErrorText(failure.error) +
           ".";
}

void TellPrinterError(HWND owner) {
    MessageBoxUtf8(owner, PrinterErrorText().c_str(), "Vantrel", MB_OK | MB_ICONSTOP);
}
