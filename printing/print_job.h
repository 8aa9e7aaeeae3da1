// SPDX-License-Identifier: GPL-3.0-or-later
// What the label and envelope dialogs share around one page: the device
// context they own, and starting, finishing or abandoning the document.
#pragma once

#include "platform/gdi.h"
#include "platform/windows.h"

#include <string>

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

// Starts the document; false when there is no device context or the document
// cannot be started, after telling the printer error (owner the dialog), or
// quietly when the person cancelled the PDF printer's save dialog.
bool StartPrintJob(HWND dialog, HDC dc, const char* documentName);
// Ends the page and the document when the page was drawn, else abandons it;
// false, the printer error told, when the document could not be delivered
// (a PDF file that could not be written whole).
bool FinishPrintJob(HWND dialog, HDC dc, int drawn);

// "Printer error!", and for a job that failed on its file, which file could
// not be written and why: UTF-8, the path as the system has it, for
// MessageBoxUtf8.
std::string PrinterErrorText();
void TellPrinterError(HWND owner);
