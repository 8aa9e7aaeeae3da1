// SPDX-License-Identifier: GPL-3.0-or-later
// WIN.INI's list of printers, refreshed from the system's.
#include "platform/printer.h"
#include "platform/profile.h"

#include <QPrinterInfo>

#include <string>
#include <utility>
#include <vector>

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

using PortEntries = std::vector<std::pair<std::string, std::string>>;

// [PrinterPorts] as it stands, key by key in file order.
PortEntries ListedPorts() {
    std::vector<char> names(65536);
    const int count = GetProfileString("PrinterPorts", nullptr, "", names.data(), static_cast<int>(names.size()));
    PortEntries entries;
    for (int at = 0; at < count && names[static_cast<std::size_t>(at)] != '\0';) {
        const std::string name = names.data() + at;
        char value[512] = {};
        GetProfileString("PrinterPorts", name.c_str(), "", value, sizeof value);
        entries.emplace_back(name, value);
        at += static_cast<int>(name.size()) + 1;
    }
    return entries;
}

} // namespace

// The whole refresh is one rewrite of WIN.INI, and none when the printers
// are as listed.
void RefreshPrinterPortsFrom(const std::vector<SystemPrinter>& printers) {
    BeginProfileBatch();
    PortEntries ports;
    std::string defaultDevice = DeviceString(PdfPrinterName, PdfDriverName, PdfPortName);
    for (const SystemPrinter& printer : printers) {
        if (!Listable(printer.name)) {
            continue;
        }
        const std::string port = QueuePort(printer.name);
        ports.emplace_back(printer.name, "CUPS," + port + ",15,45");
        if (printer.isDefault) {
            defaultDevice = DeviceString(printer.name, "CUPS", port);
        }
    }
    ports.emplace_back(PdfPrinterName, std::string(PdfDriverName) + "," + PdfPortName + ",15,45");
    if (ListedPorts() != ports) {
        WriteProfileString("PrinterPorts", nullptr, nullptr);
        for (const auto& [name, value] : ports)
            WriteProfileString("PrinterPorts", name.c_str(), value.c_str());
    }
    char device[2] = {};
    if (GetProfileString("windows", "device", "", device, sizeof device) == 0) {
        WriteProfileString("windows", "device", defaultDevice.c_str());
    } else {
        RenameOldQueuePort(printers);
    }
    EndProfileBatch();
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
