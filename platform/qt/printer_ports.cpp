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

// A queue's port: its name between brackets, which no listed name holds, so
// no port is part of another ("[Laser]" is not within "[Upstairs_Laser]")
// and the printer list's matching by contained ports finds the right one.
std::string QueuePort(const std::string& name) {
    return "[" + name + "]";
}

// A default printer written with the port of earlier versions ("Laser:") is
// given its port as it is now named.
void RenameOldQueuePort(const std::vector<SystemPrinter>& printers) {
    char device[512] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    for (const SystemPrinter& printer : printers) {
        if (Listable(printer.name) && device == DeviceString(printer.name, "CUPS", printer.name + ":")) {
            WriteProfileString("windows", "device",
                               DeviceString(printer.name, "CUPS", QueuePort(printer.name)).c_str());
            return;
        }
    }
}

} // namespace

void RefreshPrinterPortsFrom(const std::vector<SystemPrinter>& printers) {
    WriteProfileString("PrinterPorts", nullptr, nullptr);
    std::string defaultDevice = DeviceString(PdfPrinterName, PdfDriverName, PdfPortName);
    for (const SystemPrinter& printer : printers) {
        if (!Listable(printer.name)) {
            continue;
        }
        const std::string port = QueuePort(printer.name);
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
    } else {
        RenameOldQueuePort(printers);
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
