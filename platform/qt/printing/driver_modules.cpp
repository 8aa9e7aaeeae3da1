// SPDX-License-Identifier: GPL-3.0-or-later
// Driver modules: looked up by file name, each with its ExtDeviceMode and the
// settings it keeps for its devices while the program runs.
#include "platform/qt/printing/printer_drivers.h"
#include "platform/qt/printing/printer_ports_soon.h"
#include "platform/qt/printing/test_printer_drivers.h"

#include "platform/qt/windows/test_mode.h"

#include <cstring>
#include <map>
#include <string_view>
#include <strings.h>

namespace {

// These are the fields MergeSettings reads from a caller's record; StandardSettings reports the
// same set in dmFields. Keep the two in step.
constexpr DWORD SupportedFields =
    DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE | DM_COPIES;

// The addresses of these two objects serve as module handles: LoadLibrary returns them, and
// GetProcAddress and FreeLibrary compare against them. The drivers are function-local statics, so
// they are built on demand here, whatever order the files are initialized in.
DriverModuleObject PdfModule{&PdfDriver()};
DriverModuleObject CupsModule{&CupsDriver()};

std::map<std::string, FullDevMode>& Stored() {
    static std::map<std::string, FullDevMode> stored;
    return stored;
}

// The driver's name is part of the key, as in "CUPS,Laser", so devices of the same name under two
// drivers keep separate settings.
std::string KeyOf(const PrinterDriver& driver, const std::string& device) {
    return std::string(driver.name) + "," + device;
}

// Tells whether the bytes after the public record are this driver's private part. The size is
// compared first, because only a matching dmDriverExtra says that a whole DriverPrivate follows.
// It is then copied out, as the address may not be aligned for the type.
bool IsOwnPrivatePart(const PrinterDriver& driver, const DEVMODE& input) {
    if (input.dmDriverExtra != sizeof(DriverPrivate)) {
        return false;
    }
    DriverPrivate extra;
    std::memcpy(&extra, reinterpret_cast<const char*>(&input) + input.dmSize, sizeof extra);
    // The driver field may be full and unterminated, so the comparison stops at its size.
    return std::memcmp(extra.signature, "VNTL", 4) == 0 &&
           strncasecmp(extra.driver, driver.name, sizeof extra.driver) == 0;
}

// Works on a copy of the current settings in a fixed order: merge the input, store, copy out.
// DM_MODIFY with DM_COPY thus returns merged settings without keeping them, and DM_UPDATE is what
// makes them last. Returns 1 on success and -1 on failure.
int ExtDeviceMode(HWND, HMODULE module, DEVMODE* output, const char* deviceName, const char* /*port*/,
                  const DEVMODE* input, const char* /*profile*/, UINT mode) {
    if (module == nullptr || module->driver == nullptr || deviceName == nullptr) {
        return -1;
    }
    const PrinterDriver& driver = *module->driver;
    const std::string device = deviceName;
    if (!driver.knows(device)) {
        return -1;
    }
    // Mode 0 asks for the buffer size, which covers the private part as well as the DEVMODE.
    if (mode == 0) {
        return static_cast<int>(sizeof(FullDevMode));
    }
    FullDevMode settings = CurrentSettings(driver, device);
    if ((mode & DM_MODIFY) != 0 && input != nullptr && !MergeSettings(driver, settings, *input)) {
        return -1;
    }
    if ((mode & DM_UPDATE) != 0) {
        StoreSettings(driver, device, settings);
    }
    if ((mode & DM_COPY) != 0) {
        if (output == nullptr) {
            return -1;
        }
        // Writes the whole FullDevMode, so the caller's buffer must have the size that mode 0
        // returned; a bare DEVMODE is too small.
        std::memcpy(static_cast<void*>(output), &settings, sizeof settings);
    }
    return 1;
}

} // namespace

// Takes the driver's name or its file name in any case: "cups" and "CUPS.DRV" find the same
// driver.
const PrinterDriver* FindPrinterDriver(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const PrinterDriver* driver : {&PdfDriver(), &CupsDriver()}) {
        if (strcasecmp(name, driver->name) == 0 || strcasecmp(name, driver->fileName) == 0) {
            return driver;
        }
    }
    return nullptr;
}

HMODULE LoadLibrary(const char* fileName) {
    if (fileName == nullptr) {
        return nullptr;
    }
    FinishPrinterPortsRefresh(); // a driver's set-up asks the system's printers too
    // A path names the module by its last part.
    const char* base = std::strrchr(fileName, '/');
    base = base != nullptr ? base + 1 : fileName;
    // Test drivers are asked first, so one can take the place of a built-in module with the same
    // file name.
    if (HMODULE test = FindTestPrinterDriver(base)) {
        return test;
    }
    for (DriverModuleObject* module : {&PdfModule, &CupsModule}) {
        if (strcasecmp(base, module->driver->fileName) == 0) {
            return module;
        }
    }
    return nullptr;
}

// The entry name is matched with its exact case. The result is a bare function pointer, which the
// caller must cast back to ExtDeviceMode's signature before calling it.
FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (IsTestPrinterDriver(module)) {
        return TestPrinterDriverEntry(module, name);
    }
    if ((module != &PdfModule && module != &CupsModule) || name == nullptr) {
        return nullptr;
    }
    if (std::strcmp(name, "ExtDeviceMode") == 0) {
        return reinterpret_cast<FARPROC>(&ExtDeviceMode);
    }
    return nullptr;
}

// The built-in modules are static objects: nothing is unloaded, and the settings stored for their
// devices stay.
BOOL FreeLibrary(HMODULE module) {
    if (IsTestPrinterDriver(module)) {
        ReleaseTestPrinterDriver(module);
        return TRUE;
    }
    return module == &PdfModule || module == &CupsModule ? TRUE : FALSE;
}

FullDevMode StandardSettings(const char* driverName, const std::string& device, WORD resolution) {
    FullDevMode settings{};
    // The name is cut to the field; the record was zeroed, so it stays terminated.
    device.copy(settings.dm.dmDeviceName, CCHDEVICENAME - 1);
    settings.dm.dmSpecVersion = DM_SPECVERSION;
    settings.dm.dmDriverVersion = 0x0100;
    settings.dm.dmSize = sizeof(DEVMODE);
    settings.dm.dmDriverExtra = sizeof(DriverPrivate);
    settings.dm.dmFields = SupportedFields;
    settings.dm.dmOrientation = DMORIENT_PORTRAIT;
    settings.dm.dmPaperSize = DMPAPER_LETTER;
    // Lengths are in tenths of a millimetre: 11 inches x 254 = 2794, and 8.5 inches x 254 = 2159.
    settings.dm.dmPaperLength = 2794;
    settings.dm.dmPaperWidth = 2159;
    settings.dm.dmScale = 100;
    settings.dm.dmCopies = 1;
    settings.dm.dmDefaultSource = DMBIN_AUTO;
    settings.dm.dmPrintQuality = 0;
    // IsOwnPrivatePart looks for these four bytes, so both places must change together.
    std::memcpy(settings.extra.signature, "VNTL", 4);
    // A fixed field of its own, like the signature: not terminated when full.
    std::string_view(driverName).copy(settings.extra.driver, sizeof settings.extra.driver);
    settings.extra.resolution = resolution;
    return settings;
}

// Until something is stored, the driver's defaults are worked out anew on each call; afterwards
// the stored copy hides them.
FullDevMode CurrentSettings(const PrinterDriver& driver, const std::string& device) {
    auto found = Stored().find(KeyOf(driver, device));
    return found != Stored().end() ? found->second : driver.defaults(device);
}

// The static's initializer runs once, so the reset hook is added at the first store and not again
// at later ones.
void StoreSettings(const PrinterDriver& driver, const std::string& device, const FullDevMode& settings) {
    // Each test starts from the drivers' own settings.
    static const bool hooked = (AddTestResetHook([] { Stored().clear(); }), true);
    (void)hooked;
    Stored()[KeyOf(driver, device)] = settings;
}

// Both refusals, a wrong record size and an unknown orientation, come before the first write, so
// base is unchanged when this returns false.
bool MergeSettings(const PrinterDriver& driver, FullDevMode& base, const DEVMODE& input) {
    if (input.dmSize != sizeof(DEVMODE)) {
        return false;
    }
    const DWORD fields = input.dmFields;
    if ((fields & DM_ORIENTATION) != 0) {
        if (input.dmOrientation != DMORIENT_PORTRAIT && input.dmOrientation != DMORIENT_LANDSCAPE) {
            return false;
        }
        base.dm.dmOrientation = input.dmOrientation;
    }
    if ((fields & DM_PAPERSIZE) != 0) {
        base.dm.dmPaperSize = input.dmPaperSize;
    }
    // A flagged length, width or copy count that is zero or negative is skipped, not refused:
    // dmCopies 0 leaves a base of 1 at 1.
    if ((fields & DM_PAPERLENGTH) != 0 && input.dmPaperLength > 0) {
        base.dm.dmPaperLength = input.dmPaperLength;
    }
    if ((fields & DM_PAPERWIDTH) != 0 && input.dmPaperWidth > 0) {
        base.dm.dmPaperWidth = input.dmPaperWidth;
    }
    if ((fields & DM_DEFAULTSOURCE) != 0) {
        base.dm.dmDefaultSource = input.dmDefaultSource;
    }
    if ((fields & DM_COPIES) != 0 && input.dmCopies > 0) {
        base.dm.dmCopies = input.dmCopies;
    }
    // The private part has no flag in dmFields, so its own marks decide. Another driver's data is
    // ignored and base keeps its own.
    if (IsOwnPrivatePart(driver, input)) {
        std::memcpy(&base.extra, reinterpret_cast<const char*>(&input) + input.dmSize, sizeof base.extra);
    }
    return true;
}
