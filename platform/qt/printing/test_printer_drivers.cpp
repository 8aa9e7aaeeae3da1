// SPDX-License-Identifier: GPL-3.0-or-later
// Driver modules of the tests': a module per file name with the entry point the
// test gives, so a test can have a driver fail at each step of its set-up.
#include "platform/qt/printing/test_printer_drivers.h"

#include "platform/qt/printing/printer_drivers.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"

#include <cstring>
#include <deque>
#include <string>
#include <strings.h>

namespace {

// Keeps the tests' driver modules in one list and uses the address of an entry's module member as
// its HMODULE. Finding a driver by file name counts as a load and releasing it takes that back;
// the functions given a handle find its entry again by comparing addresses. A test reset empties
// the list and the count, so no handle may be kept across it.
struct TestDriver {
    DriverModuleObject module{nullptr};
    std::string fileName;
    EXTDEVICEMODE entryPoint;
};

// A deque, because push_back leaves its elements where they are; handles already given out would
// dangle if a growing vector moved them.
std::deque<TestDriver>& Drivers() {
    static std::deque<TestDriver> drivers;
    return drivers;
}

int loaded = 0;

void ForgetTestPrinterDrivers() {
    Drivers().clear();
    loaded = 0;
}

TestDriver* DriverOf(HMODULE module) {
    for (TestDriver& driver : Drivers()) {
        // Compares addresses without reading through the handle, so null or another driver's
        // module just finds nothing.
        if (&driver.module == module)
            return &driver;
    }
    return nullptr;
}

} // namespace

void AddTestPrinterDriver(const char* fileName, EXTDEVICEMODE entryPoint) {
    // The static's initializer runs once, so the hook is added once however many drivers follow.
    static const bool hooked = (AddTestResetHook(&ForgetTestPrinterDrivers), true);
    (void)hooked;
    Drivers().push_back(TestDriver{{nullptr}, fileName != nullptr ? fileName : "", entryPoint});
}

int LoadedTestPrinterDrivers() {
    return loaded;
}

HMODULE FindTestPrinterDriver(const char* fileName) {
    for (TestDriver& driver : Drivers()) {
        // Of two drivers with the same name, the one added first is found.
        if (fileName != nullptr && strcasecmp(driver.fileName.c_str(), fileName) == 0) {
            ++loaded;
            return &driver.module;
        }
    }
    return nullptr;
}

bool IsTestPrinterDriver(HMODULE module) {
    return module != nullptr && DriverOf(module) != nullptr;
}

FARPROC TestPrinterDriverEntry(HMODULE module, const char* name) {
    const TestDriver* driver = DriverOf(module);
    if (driver == nullptr || driver->entryPoint == nullptr || name == nullptr ||
        std::strcmp(name, "ExtDeviceMode") != 0)
        return nullptr;
    return reinterpret_cast<FARPROC>(driver->entryPoint);
}

void ReleaseTestPrinterDriver(HMODULE module) {
    if (IsTestPrinterDriver(module))
        --loaded;
}
