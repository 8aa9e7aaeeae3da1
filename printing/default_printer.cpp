// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/default_printer.h"

#include "platform/gdi.h"
#include "platform/profile.h"
#include "printing/device_entry.h"

HDC CreateDefaultPrinterDC() {
    char value[80];
    GetProfileString("windows", "device", ",,,", value, sizeof value);
    const DeviceEntry entry = SplitDeviceEntry(value);
    if (!entry.complete)
        return nullptr;
    return CreateDC(entry.driver.c_str(), entry.device.c_str(), entry.port.c_str(), nullptr);
}
