// WIN.INI's printers after the refresh at start: every system printer and the
// PDF printer in [PrinterPorts], and [windows] device when it was missing.
#include "platform/printer.h"
#include "platform/profile.h"
#include "tests/support/windows_folder.h"

#include <string>
#include <vector>

namespace {

// Hands made-up lists of system printers to RefreshPrinterPortsFrom and reads back from the
// profile what it wrote. Each printer is a name and a flag for the default one. PortNames shows
// which printers ended up in [PrinterPorts] and in what order, and Profile reads a single entry,
// with "(missing)" standing for one that is not there. Entries a test writes before the refresh
// play the part of what an earlier session left behind.
class PrinterPortsTest : public WindowsFolderTest {
protected:
    static std::string Profile(const char* section, const char* key) {
        char buffer[256] = {};
        GetProfileString(section, key, "(missing)", buffer, sizeof buffer);
        return buffer;
    }
    // The key names of [PrinterPorts], in file order.
    static std::vector<std::string> PortNames() {
        char buffer[1024] = {};
        // A null key asks for the names of all keys in the section, each ended by a NUL, with one
        // more NUL after the last.
        const int count = GetProfileString("PrinterPorts", nullptr, "", buffer, sizeof buffer);
        std::vector<std::string> names;
        for (int at = 0; at < count && buffer[at] != '\0';) {
            names.emplace_back(buffer + at);
            // Steps over the name and its NUL: for Office and Laser the names start at 0 and 7,
            // and at 13 the list ends.
            at += static_cast<int>(names.back().size()) + 1;
        }
        return names;
    }
};

} // namespace

TEST_F(PrinterPortsTest, ListsTheSystemsPrintersAndThePdfPrinter) {
    // A printer from before the refresh; the expected names lack it, so old entries must be
    // cleared and not just added to.
    WriteProfileString("PrinterPorts", "Old Printer", "HPPCL,LPT1:,15,45");
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Office", "Laser", "Vantrel PDF Printer"}));
    EXPECT_EQ(Profile("PrinterPorts", "Office"), "CUPS,Office:,15,45");
    EXPECT_EQ(Profile("PrinterPorts", "Laser"), "CUPS,Laser:,15,45");
    EXPECT_EQ(Profile("PrinterPorts", "Vantrel PDF Printer"), "PDF,PDF:,15,45");
    // Laser is second in the list but carries the default flag, and that decides the device.
    EXPECT_EQ(Profile("windows", "device"), "Laser,CUPS,Laser:");
}

TEST_F(PrinterPortsTest, KeepsADeviceEntryThatIsThere) {
    // Names Office although Laser is the default below, so an overwritten entry would show.
    WriteProfileString("windows", "device", "Office,CUPS,Office:");
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(Profile("windows", "device"), "Office,CUPS,Office:");
}

TEST_F(PrinterPortsTest, WithoutADefaultPrinterThePdfPrinterBecomesTheDevice) {
    RefreshPrinterPortsFrom({{"Office", false}});
    EXPECT_EQ(Profile("windows", "device"), "Vantrel PDF Printer,PDF,PDF:");
    RefreshPrinterPortsFrom({});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Vantrel PDF Printer"}));
}

TEST_F(PrinterPortsTest, LeavesOutNamesThatWouldBreakTheEntries) {
    // A comma would split the device entry and an equals sign would end the key too early. "a,b"
    // is the default but is left out, so the device falls to the PDF printer.
    RefreshPrinterPortsFrom({{"a,b", true}, {"x=y", false}, {"", false}, {"Fine", false}});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Fine", "Vantrel PDF Printer"}));
    EXPECT_EQ(Profile("windows", "device"), "Vantrel PDF Printer,PDF,PDF:");
}

TEST_F(PrinterPortsTest, TheRefreshedDeviceEntryMakesAPrinterDc) {
    RefreshPrinterPortsFrom({});
    char device[80] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    EXPECT_STREQ(device, "Vantrel PDF Printer,PDF,PDF:");
    // CreateDC wants driver, printer, port, while the device entry has the printer's name first.
    HDC dc = CreateDC("PDF", "Vantrel PDF Printer", "PDF:", nullptr);
    EXPECT_NE(dc, nullptr);
    DeleteDC(dc);
}
