// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/default_printer.h"

#include "platform/gdi.h"
#include "printing/device_entry.h"
#include "printing/whole_profile_text.h"

HDC CreateDefaultPrinterDC() {
    // Read whole: a queue's name alone may be longer than the 79 characters
    // the entry was once read with, and a cut entry names no printer.
    const DeviceEntry entry = SplitDeviceEntry(WholeProfileString("windows", "device", ",,,").c_str());
    if (!entry.complete)
        return nullptr;
    return CreateDC(entry.driver.c_str(), entry.device.c_str(), entry.port.c_str(), nullptr);
}
