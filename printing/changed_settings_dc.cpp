// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/changed_settings_dc.h"

#include "app/app_state.h"
#include "platform/shell.h"
#include "printing/whole_profile_text.h"

#include <cstring>
#include <string>

namespace {

// The driver module, released when the job's set-up ends.
class DriverModule {
public:
    // A failed load leaves module_ null, which the destructor tests for and
    // CreateDCWithChangedSettings reports as NoDriver.
    explicit DriverModule(const std::string& fileName) : module_(LoadLibrary(fileName.c_str())) {}
    ~DriverModule() {
        if (module_ != nullptr)
            FreeLibrary(module_);
    }
    // A copy would hold the same handle and free the module a second time.
    DriverModule(const DriverModule&) = delete;
    DriverModule& operator=(const DriverModule&) = delete;
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

// A locked global block, unlocked and freed at the end.
class LockedBlock {
public:
    // A size of zero or less allocates nothing, so a driver's error result ends as a null record.
    // The members are initialised in the order they are declared, so block_ must stay ahead of
    // data_, which locks it.
    explicit LockedBlock(int size)
        : block_(size > 0 ? GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<std::size_t>(size)) : nullptr),
          data_(block_ != nullptr ? GlobalLock(block_) : nullptr), size_(size) {}
    ~LockedBlock() {
        if (data_ != nullptr)
            GlobalUnlock(block_);
        if (block_ != nullptr)
            GlobalFree(block_);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    // Null when the block could not be had, or is too small for a record.
    DEVMODE* record() const {
        // The size test keeps writes to DEVMODE's fields inside the block when a driver reports
        // less than a full record.
        return data_ != nullptr && size_ >= static_cast<int>(sizeof(DEVMODE)) ? static_cast<DEVMODE*>(data_) : nullptr;
    }
    int size() const { return size_; }

private:
    HGLOBAL block_;
    void* data_;
    int size_;
};

// "PSCRIPT" becomes "PSCRIPT.DRV"; a name that already holds a dot is used as it stands.
std::string DriverFileName(const std::string& driver) {
    return driver.find('.') == std::string::npos ? driver + ".DRV" : driver;
}

} // namespace

ChangedSettingsDC CreateDCWithChangedSettings(const DeviceEntry& printer, const std::function<void(DEVMODE&)>& change) {
    // Declared before the two blocks, so it is destroyed after them and the driver's code stays
    // loaded for every call through extDeviceMode.
    const DriverModule module(DriverFileName(printer.driver));
    const auto extDeviceMode = module.get() != nullptr
                                   ? reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(module.get(), "ExtDeviceMode"))
                                   : nullptr;
    if (extDeviceMode == nullptr)
        return {nullptr, SettingsFailure::NoDriver};

    const char* device = printer.device.c_str();
    const char* port = printer.port.c_str();
    // With mode 0 and no records, the driver returns the bytes its whole record needs, private
    // part included; that can be more than sizeof(DEVMODE).
    const int size = extDeviceMode(App.MainWindow, module.get(), nullptr, device, port, nullptr, nullptr, 0);
    const LockedBlock settings(size);
    // The null test comes first, so the driver is never asked to copy into a block that could not
    // be had.
    if (settings.record() == nullptr ||
        extDeviceMode(App.MainWindow, module.get(), settings.record(), device, port, nullptr, nullptr, DM_COPY) < 0)
        return {nullptr, SettingsFailure::Unreadable};

    // The whole record, the driver's private part included, with the job's fields changed.
    const LockedBlock changed(settings.size());
    if (changed.record() == nullptr)
        return {nullptr, SettingsFailure::Unreadable};
    // Copies the driver's full size rather than sizeof(DEVMODE), which would drop the private data
    // after the public fields.
    std::memcpy(changed.record(), settings.record(), static_cast<std::size_t>(settings.size()));
    change(*changed.record());

    // The changed record is the input and settings the output, so the merged result overwrites
    // what was read before.
    if (extDeviceMode(App.MainWindow, module.get(), settings.record(), device, port, changed.record(), nullptr,
                      DM_MODIFY | DM_COPY) < 0)
        return {nullptr, SettingsFailure::Unmerged};
    // CreateDC gets the driver name as WIN.INI gives it, without the added extension. It runs
    // before the blocks and the module are released.
    return {CreateDC(printer.driver.c_str(), device, port, settings.record()), SettingsFailure::None};
}

HDC CreateLandscapeDC(const DeviceEntry& printer) {
    if (!printer.complete)
        return nullptr;
    return CreateDCWithChangedSettings(printer,
                                       [](DEVMODE& record) {
                                           // Assigned rather than or-ed in: the driver takes from
                                           // the copy just the fields flagged here, so orientation
                                           // alone is merged.
                                           record.dmFields = DM_ORIENTATION;
                                           record.dmOrientation = DMORIENT_LANDSCAPE;
                                       })
        .dc;
}

HDC CreateLandscapeDefaultPrinterDC() {
    // A text of ",,," splits into three empty fields, so the entry is incomplete and the result is
    // null.
    return CreateLandscapeDC(SplitDeviceEntry(WholeProfileString("windows", "device", ",,,").c_str()));
}
