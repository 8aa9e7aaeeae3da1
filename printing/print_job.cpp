// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_job.h"

#include "platform/windows.h"

// Opens a print document with its single page and later completes or aborts it, so drawing belongs
// between a StartPrintJob that returned true and one FinishPrintJob.
bool StartPrintJob(HWND dialog, HDC dc, const char* documentName) {
    const DOCINFO info{10, documentName, nullptr};
    if (dc == nullptr || StartDoc(dc, &info) <= 0) {
        MessageBox(dialog, "Printer error!", "Vantrel", MB_OK | MB_ICONSTOP);
        return false;
    }
    StartPage(dc);
    return true;
}

// Any value of drawn other than 1 aborts the document.
void FinishPrintJob(HDC dc, int drawn) {
    if (drawn == 1) {
        EndPage(dc);
        EndDoc(dc);
    } else {
        AbortDoc(dc);
    }
}
