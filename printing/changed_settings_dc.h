// SPDX-License-Identifier: GPL-3.0-or-later
// A device context for a printer with some of its driver's current settings
// changed for one job: the driver module is loaded, its settings read
// (ExtDeviceMode with DM_COPY), a copy of them changed, the copy merged
// (DM_MODIFY | DM_COPY) and the device context made with the result. The
// driver's stored settings stay as they were.
#pragma once

#include "platform/printer.h"
#include "printing/device_entry.h"

#include <functional>

enum class SettingsFailure {
    None,
    NoDriver,   // the module cannot be loaded, or has no ExtDeviceMode
    Unreadable, // the settings cannot be had or read
    Unmerged,   // the driver refused the changed settings
};

struct ChangedSettingsDC {
    HDC dc = nullptr; // null also when CreateDC failed
    SettingsFailure failure = SettingsFailure::None;
};

// `change` sets the fields of the whole record (its private part included) that the job wants.
ChangedSettingsDC CreateDCWithChangedSettings(const DeviceEntry& printer, const std::function<void(DEVMODE&)>& change);

// The printer in landscape, its other settings as the driver has them; null
// on any failure. The caller deletes it (DeleteDC).
HDC CreateLandscapeDC(const DeviceEntry& printer);
// The same for the default printer that WIN.INI's [windows] `device` names.
HDC CreateLandscapeDefaultPrinterDC();
