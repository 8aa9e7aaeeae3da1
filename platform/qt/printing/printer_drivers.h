// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in printer drivers behind LoadLibrary, ExtDeviceMode and CreateDC.
// Internal to platform/.
#pragma once

#include "platform/printer.h"

#include <memory>
#include <string>

class QPrinter;

// The private part that follows the public DEVMODE in each driver's record.
struct DriverPrivate {
    char signature[4]; // "VNTL"
    char driver[8];    // "PDF", "CUPS"
    WORD resolution;   // dots an inch the driver prints at; 0: the printer's own
    WORD reserved;
};

// A whole device-mode record as the drivers hand it out.
struct FullDevMode {
    DEVMODE dm;
    DriverPrivate extra;
};

struct PrinterDriver {
    const char* name;     // "PDF"
    const char* fileName; // "PDF.DRV"
    // Whether the device is one of this driver's printers.
    bool (*knows)(const std::string& device);
    // The settings of a device that nobody has changed.
    FullDevMode (*defaults)(const std::string& device);
    // A printer for a job on the device with these settings; null when the
    // device is gone.
    std::unique_ptr<QPrinter> (*makePrinter)(const std::string& device, const FullDevMode& settings);
    // Asks where the output goes when the job names no file: the PDF printer
    // asks for a file name (empty: the user cancelled); CUPS needs none.
    bool asksForOutput;
};

struct DriverModuleObject {
    const PrinterDriver* driver;
};

// The driver of that name ("PDF", "pdf", "PDF.DRV"), or null.
const PrinterDriver* FindPrinterDriver(const char* name);

const PrinterDriver& PdfDriver();
const PrinterDriver& CupsDriver();

// The settings the driver holds for the device now (its defaults until a
// DM_UPDATE changes them).
FullDevMode CurrentSettings(const PrinterDriver& driver, const std::string& device);
void StoreSettings(const PrinterDriver& driver, const std::string& device, const FullDevMode& settings);
// `base` with the fields of `input` that input->dmFields names, and input's
// private part when it is this driver's; false when input is not a record
// this driver can read.
bool MergeSettings(const PrinterDriver& driver, FullDevMode& base, const DEVMODE& input);
// A fresh record: letter, portrait, automatic paper source.
FullDevMode StandardSettings(const char* driverName, const std::string& device, WORD resolution);

// Where the PDF printer writes when the job names no file: the answer queued
// by SetNextSaveFileName under a test, else the user's choice. Empty for Cancel.
std::string AskPdfFileName(const std::string& suggested);
