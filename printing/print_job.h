// SPDX-License-Identifier: GPL-3.0-or-later
// What the label and envelope dialogs share around one page: the device
// context they own, and starting, finishing or abandoning the document.
#pragma once

#include "platform/gdi.h"

// Deletes the printer device context at the end of the job.
class OwnedPrinterDC {
public:
    explicit OwnedPrinterDC(HDC dc) : dc_(dc) {}
    ~OwnedPrinterDC() {
        if (dc_ != nullptr)
            DeleteDC(dc_);
    }
    OwnedPrinterDC(const OwnedPrinterDC&) = delete;
    OwnedPrinterDC& operator=(const OwnedPrinterDC&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Starts the document; false (and "Printer error!" told, owner the dialog)
// when there is no device context or the document cannot be started.
bool StartPrintJob(HWND dialog, HDC dc, const char* documentName);
// Ends the page and the document when the page was drawn, else abandons it.
void FinishPrintJob(HDC dc, int drawn);
