// SPDX-License-Identifier: GPL-3.0-or-later
// Printer DCs and the calls of a print job.
#include "platform/qt/printing/printer_dc.h"
#include "platform/qt/printing/printer_ports_soon.h"
#include "platform/qt/windows/console_mode.h"

#include <QPrinter>

// Builds the printer from the device's current settings with the caller's initData merged on top.
// The merge affects this DC alone, since nothing is stored. An unknown driver or device, a refused
// record or a queue that has gone gives null.
HDC CreateDC(const char* driverName, const char* device, const char* /*port*/, const DEVMODE* initData) {
    NeedApplication();
    FinishPrinterPortsRefresh(); // WIN.INI as refreshed, and CUPS asked by one thread at a time
    const PrinterDriver* driver = FindPrinterDriver(driverName);
    if (driver == nullptr || device == nullptr || !driver->knows(device)) {
        return nullptr;
    }
    FullDevMode settings = CurrentSettings(*driver, device);
    if (initData != nullptr && !MergeSettings(*driver, settings, *initData)) {
        return nullptr;
    }
    std::unique_ptr<QPrinter> printer = driver->makePrinter(device, settings);
    if (printer == nullptr) {
        return nullptr;
    }
    return AdoptDC(new PrinterDC(*driver, device, std::move(printer)));
}

// Returns -1 when the handle has no live DC or info is null. Otherwise the DC's own result is
// passed on; for a printer that is a job number above zero.
int StartDoc(HDC dc, const DOCINFO* info) {
    DeviceContextObject* live = LiveDC(dc);
    return live != nullptr && info != nullptr ? live->StartDocument(*info) : -1;
}

int StartPage(HDC dc) {
    DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->StartPage() : -1;
}

int EndPage(HDC dc) {
    DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->EndPage() : -1;
}

int EndDoc(HDC dc) {
    DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->EndDocument() : -1;
}

// On a printer DC this discards the recorded pages, whereas EndDoc prints them.
int AbortDoc(HDC dc) {
    DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->AbortDocument() : -1;
}
