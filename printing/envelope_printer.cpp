// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/envelope_printer.h"

#include "app/app_state.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/shell.h"
#include "platform/windows.h"
#include "printing/device_entry.h"
#include "printing/whole_profile_text.h"

#include <cstring>
#include <string>

namespace {

// Asks the default printer's driver for its settings, changes the envelope fields in a copy, and
// has the driver merge that copy back before the device context is created from the result. The
// driver module and both memory blocks are held by scope objects, so every early return releases
// them. The calls must run in the order size, read, merge, create, since each needs what the one
// before it produced.
constexpr DWORD EnvelopeFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;

void Tell(const char* text) {
    MessageBox(App.MainWindow, text, "Vantrel", MB_OK);
}

// The driver module, released when the job's set-up ends.
class DriverModule {
public:
    // A failed load leaves a null module, which the caller must test through get().
    explicit DriverModule(const std::string& fileName) : module_(LoadLibrary(fileName.c_str())) {}
    ~DriverModule() {
        if (module_ != nullptr)
            FreeLibrary(module_);
    }
    // Copying is barred because two owners would free the module twice.
    DriverModule(const DriverModule&) = delete;
    DriverModule& operator=(const DriverModule&) = delete;
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

// A locked global block, unlocked and freed at the end.
class LockedBlock {
public:
    // A driver that reports an error as a negative size, or a size of zero, gets no block;
    // record() is then null.
    explicit LockedBlock(int size)
        : block_(size > 0 ? GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<std::size_t>(size)) : nullptr),
          data_(block_ != nullptr ? GlobalLock(block_) : nullptr), size_(size) {}
    ~LockedBlock() {
        // Unlocking comes before freeing, and each is done only if its own step succeeded.
        if (data_ != nullptr)
            GlobalUnlock(block_);
        if (block_ != nullptr)
            GlobalFree(block_);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    // Null when the block could not be had, or is too small for a record.
    DEVMODE* record() const {
        return data_ != nullptr && size_ >= static_cast<int>(sizeof(DEVMODE)) ? static_cast<DEVMODE*>(data_) : nullptr;
    }
    int size() const { return size_; }

private:
    // The order matters: members are initialised as declared, and data_ is locked from block_.
    HGLOBAL block_;
    void* data_;
    int size_;
};

// "PSCRIPT" becomes "PSCRIPT.DRV"; a name with a dot anywhere is used as it stands.
std::string DriverFileName(const std::string& driver) {
    return driver.find('.') == std::string::npos ? driver + ".DRV" : driver;
}

} // namespace

HDC CreateEnvelopePrinterDC(BOOL landscape) {
    const DeviceEntry entry = SplitDeviceEntry(WholeProfileString("windows", "device", ",,,").c_str());
    if (!entry.complete)
        return nullptr;

    // Declared before the blocks, so it is released after them and stays loaded through every call
    // into the driver.
    const DriverModule module(DriverFileName(entry.driver));
    const auto extDeviceMode = module.get() != nullptr
                                   ? reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(module.get(), "ExtDeviceMode"))
                                   : nullptr;
    if (extDeviceMode == nullptr) {
        Tell("Error loading print driver.\n(Is print driver an old version?)");
        return nullptr;
    }

    const char* device = entry.device.c_str();
    const char* port = entry.port.c_str();
    // With mode 0 the driver changes nothing and returns the bytes its record needs, private data
    // included, which can exceed sizeof(DEVMODE).
    const int size = extDeviceMode(App.MainWindow, module.get(), nullptr, device, port, nullptr, nullptr, 0);
    const LockedBlock settings(size);
    // The null test must come first: it keeps the driver from being called without an output
    // buffer.
    if (settings.record() == nullptr ||
        extDeviceMode(App.MainWindow, module.get(), settings.record(), device, port, nullptr, nullptr, DM_COPY) < 0) {
        Tell("Error reading driver settings");
        return nullptr;
    }

    // The whole record, the driver's private part included, with the envelope
    // fields changed; paper length and width stay as the driver reported them.
    const LockedBlock changed(settings.size());
    if (changed.record() == nullptr) {
        Tell("Error reading driver settings");
        return nullptr;
    }
    // Copies the driver's full size; copying sizeof(DEVMODE) would lose the private data at the
    // end.
    std::memcpy(changed.record(), settings.record(), static_cast<std::size_t>(settings.size()));
    DEVMODE& copy = *changed.record();
    // dmFields tells the driver which members to take from the input record, so a member changed
    // below without its flag here could be ignored.
    copy.dmFields = EnvelopeFields;
    copy.dmDefaultSource = DMBIN_ENVMANUAL;
    copy.dmPaperSize = DMPAPER_USER;
    copy.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;

    // The changed copy is the input and settings the output, so settings holds the merged record
    // afterwards.
    if (extDeviceMode(App.MainWindow, module.get(), settings.record(), device, port, changed.record(), nullptr,
                      DM_MODIFY | DM_COPY) < 0) {
        Tell("Error setting driver for envelopes");
        return nullptr;
    }
    return CreateDC(entry.driver.c_str(), device, port, settings.record());
}
