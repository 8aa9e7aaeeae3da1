// SPDX-License-Identifier: GPL-3.0-or-later
// WIN.INI's list of printers, refreshed from the system's.
#include "platform/printer.h"
#include "platform/profile.h"

#include <QPrinterInfo>

#include <string>

namespace {

// A queue whose name would break the comma-separated device string or the
// INI line is left out.
bool Listable(const std::string& name) {
    return !name.empty() && name.find_first_of(",=;[]\r\n") == std::string::npos;
}

std::string DeviceString(const std::string& name, const char* driver, const std::string& port) {
    return name + "," + driver + "," + port;
}

} // namespace

void RefreshPrinterPortsFrom(const std::vector<SystemPrinter>& printers) {
    WriteProfileString("PrinterPorts", nullptr, nullptr);
    std::string defaultDevice = DeviceString(PdfPrinterName, PdfDriverName, PdfPortName);
    for (const SystemPrinter& printer : printers) {
        if (!Listable(printer.name)) {
            continue;
        }
        const std::string port = printer.name + ":";
        WriteProfileString("PrinterPorts", printer.name.c_str(), ("CUPS," + port + ",15,45").c_str());
        if (printer.isDefault) {
            defaultDevice = DeviceString(printer.name, "CUPS", port);
        }
    }
    WriteProfileString("PrinterPorts", PdfPrinterName,
                       (std::string(PdfDriverName) + "," + PdfPortName + ",15,45").c_str());
    char device[2] = {};
    if (GetProfileString("windows", "device", "", device, sizeof device) == 0) {
        WriteProfileString("windows", "device", defaultDevice.c_str());
    }
}

std::vector<SystemPrinter> SystemPrinters() {
    std::vector<SystemPrinter> printers;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        printers.push_back(
            SystemPrinter{info.printerName().toLocal8Bit().toStdString(), info.printerName() == defaultName});
    }
    return printers;
}

void RefreshPrinterPorts() {
    RefreshPrinterPortsFrom(SystemPrinters());
}
