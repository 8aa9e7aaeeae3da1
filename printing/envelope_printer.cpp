// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/envelope_printer.h"

#include "app/app_state.h"
#include "platform/printer.h"
#include "platform/windows.h"
#include "printing/changed_settings_dc.h"
#include "printing/device_entry.h"
#include "printing/whole_profile_text.h"

namespace {

// Makes a device context for the default printer from a changed copy of its driver settings, and
// turns each kind of failure into a message box. These flags tell the driver which fields of the
// copy to merge.
constexpr DWORD EnvelopeFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;

void Tell(const char* text) {
    MessageBox(App.MainWindow, text, "Vantrel", MB_OK);
}

} // namespace

HDC CreateEnvelopePrinterDC(BOOL landscape) {
    const DeviceEntry entry = SplitDeviceEntry(WholeProfileString("windows", "device", ",,,").c_str());
    if (!entry.complete)
        return nullptr;
    // Paper length and width stay as the driver reported them.
    const ChangedSettingsDC made = CreateDCWithChangedSettings(entry, [landscape](DEVMODE& copy) {
        // Length and width are flagged too, so the driver is handed its own values back together
        // with the user paper size.
        copy.dmFields = EnvelopeFields;
        copy.dmDefaultSource = DMBIN_ENVMANUAL;
        copy.dmPaperSize = DMPAPER_USER;
        copy.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    });
    switch (made.failure) {
    case SettingsFailure::NoDriver:
        Tell("Error loading print driver.\n(Is print driver an old version?)");
        break;
    case SettingsFailure::Unreadable:
        Tell("Error reading driver settings");
        break;
    case SettingsFailure::Unmerged:
        Tell("Error setting driver for envelopes");
        break;
    // CreateDC can still have failed here; the caller then gets null with no message shown.
    case SettingsFailure::None:
        break;
    }
    return made.dc;
}
