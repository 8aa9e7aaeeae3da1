// SPDX-License-Identifier: GPL-3.0-or-later
// WIN.INI's printers after the refresh at start: every system printer and the
// PDF printer in [PrinterPorts], and [windows] device when it was missing.
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/qt/printing/printer_ports_soon.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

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
        const int count = GetProfileString("PrinterPorts", nullptr, "", buffer, sizeof buffer);
        std::vector<std::string> names;
        for (int at = 0; at < count && buffer[at] != '\0';) {
            names.emplace_back(buffer + at);
            at += static_cast<int>(names.back().size()) + 1;
        }
        return names;
    }
};

// A top-level window of the program's own, up until destroyed.
HWND ShowAWindow() {
    static const DialogTemplate Template = {"SHOWN", WS_POPUP | WS_VISIBLE, 0, 0,       100, 50, "",
                                            "",      "MS Sans Serif",       8, nullptr, 0};
    static const DialogTemplate* const Templates[] = {&Template};
    static const ModuleObject Module = {"Vantrel", Templates, 1,       nullptr, 0,       nullptr, 0,
                                        nullptr,   0,         nullptr, 0,       nullptr, 0};
    return CreateDialog(&Module, "SHOWN", nullptr, nullptr);
}

} // namespace

TEST_F(PrinterPortsTest, ListsTheSystemsPrintersAndThePdfPrinter) {
    WriteProfileString("PrinterPorts", "Old Printer", "HPPCL,LPT1:,15,45");
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Office", "Laser", "Vantrel PDF Printer"}));
    EXPECT_EQ(Profile("PrinterPorts", "Office"), "CUPS,[Office],15,45");
    EXPECT_EQ(Profile("PrinterPorts", "Laser"), "CUPS,[Laser],15,45");
    EXPECT_EQ(Profile("PrinterPorts", "Vantrel PDF Printer"), "PDF,PDF:,15,45");
    EXPECT_EQ(Profile("windows", "device"), "Laser,CUPS,[Laser]");
}

TEST_F(PrinterPortsTest, KeepsADeviceEntryThatIsThere) {
    WriteProfileString("windows", "device", "Office,CUPS,[Office]");
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(Profile("windows", "device"), "Office,CUPS,[Office]");
    WriteProfileString("windows", "device", "Other,HPPCL,Laser:");
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(Profile("windows", "device"), "Other,HPPCL,Laser:");
}

TEST_F(PrinterPortsTest, ADefaultWithTheOldPortOfItsQueueIsGivenTheNewOne) {
    WriteProfileString("windows", "device", "Upstairs_Laser,CUPS,Upstairs_Laser:");
    RefreshPrinterPortsFrom({{"Laser", true}, {"Upstairs_Laser", false}});
    EXPECT_EQ(Profile("windows", "device"), "Upstairs_Laser,CUPS,[Upstairs_Laser]");
}

TEST_F(PrinterPortsTest, WithoutADefaultPrinterThePdfPrinterBecomesTheDevice) {
    RefreshPrinterPortsFrom({{"Office", false}});
    EXPECT_EQ(Profile("windows", "device"), "Vantrel PDF Printer,PDF,PDF:");
    RefreshPrinterPortsFrom({});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Vantrel PDF Printer"}));
}

TEST_F(PrinterPortsTest, LeavesOutNamesThatWouldBreakTheEntries) {
    RefreshPrinterPortsFrom({{"a,b", true}, {"x=y", false}, {"", false}, {"Fine", false}});
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Fine", "Vantrel PDF Printer"}));
    EXPECT_EQ(Profile("windows", "device"), "Vantrel PDF Printer,PDF,PDF:");
}

TEST_F(PrinterPortsTest, TheRefreshedDeviceEntryMakesAPrinterDc) {
    RefreshPrinterPortsFrom({});
    char device[80] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    EXPECT_STREQ(device, "Vantrel PDF Printer,PDF,PDF:");
    HDC dc = CreateDC("PDF", "Vantrel PDF Printer", "PDF:", nullptr);
    EXPECT_NE(dc, nullptr);
    DeleteDC(dc);
}

// The refresh at start asks the system on a thread of its own; whoever reads
// or writes WIN.INI, or makes a printer DC, before it is written gets the
// refreshed printers all the same.
TEST_F(PrinterPortsTest, ARefreshUnderWayIsWrittenBeforeWinIniIsRead) {
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    RefreshPrinterPortsSoon([answered] {
        answered.wait();
        return std::vector<SystemPrinter>{{"Office", true}};
    });
    EXPECT_EQ(ReadWholeFile(PathOf("WIN.INI")).find("Office"), std::string::npos); // nothing written yet
    answer.set_value();
    EXPECT_EQ(Profile("PrinterPorts", "Office"), "CUPS,[Office],15,45");
    EXPECT_EQ(Profile("windows", "device"), "Office,CUPS,[Office]");
}

TEST_F(PrinterPortsTest, AWriteDuringARefreshComesAfterIt) {
    RefreshPrinterPortsSoon([] { return std::vector<SystemPrinter>{{"Office", true}, {"Laser", false}}; });
    WriteProfileString("windows", "device", "Laser,CUPS,[Laser]");
    EXPECT_EQ(Profile("windows", "device"), "Laser,CUPS,[Laser]");
    EXPECT_EQ(PortNames(), (std::vector<std::string>{"Office", "Laser", "Vantrel PDF Printer"}));
}

TEST_F(PrinterPortsTest, APrinterDcWaitsForTheRefresh) {
    RefreshPrinterPortsSoon([] { return std::vector<SystemPrinter>{{"Laser", true}}; });
    HDC dc = CreateDC("PDF", "Vantrel PDF Printer", "PDF:", nullptr);
    EXPECT_NE(dc, nullptr);
    DeleteDC(dc);
    EXPECT_NE(ReadWholeFile(PathOf("WIN.INI")).find("Laser=CUPS,[Laser],15,45"), std::string::npos);
}

// A program that ends at its start, before any window of its own (its files
// could not be used), leaves WIN.INI as it was; once a window was up, the
// refresh is written at the end as ever.
TEST_F(PrinterPortsTest, TheRefreshIsWrittenAtTheEndOnlyOnceAWindowWasUp) {
    RefreshPrinterPortsSoon([] { return std::vector<SystemPrinter>{{"Office", true}}; });
    PumpMessages();
    EndPrinterPortsRefresh();
    EXPECT_FALSE(FileExists(PathOf("WIN.INI")));
    EXPECT_EQ(Profile("PrinterPorts", "Office"), "CUPS,[Office],15,45") << "a reader still gets the refresh";

    HWND window = ShowAWindow();
    ASSERT_NE(window, nullptr);
    RefreshPrinterPortsSoon([] { return std::vector<SystemPrinter>{{"Laser", true}}; });
    DestroyWindow(window);
    EndPrinterPortsRefresh();
    EXPECT_NE(ReadWholeFile(PathOf("WIN.INI")).find("Laser=CUPS,[Laser],15,45"), std::string::npos);
}

// The refresh at start waits for the window to answer before it asks CUPS,
// but whoever reads WIN.INI or makes a printer DC before then has it asked
// there and gets its answer, as from a refresh under way; it is asked once.
TEST_F(PrinterPortsTest, TheRefreshPutOffAtStartIsAskedAtOnceForWhoeverNeedsIt) {
    const auto asked = std::make_shared<std::atomic<int>>(0);
    RefreshPrinterPortsAfterStart([asked] {
        ++*asked;
        return std::vector<SystemPrinter>{{"Office", true}};
    });
    EXPECT_EQ(*asked, 0) << "not asked while the window starts";
    EXPECT_EQ(Profile("PrinterPorts", "Office"), "CUPS,[Office],15,45");
    EXPECT_EQ(Profile("windows", "device"), "Office,CUPS,[Office]");

    RefreshPrinterPortsAfterStart([asked] {
        ++*asked;
        return std::vector<SystemPrinter>{{"Laser", true}};
    });
    HDC dc = CreateDC("PDF", "Vantrel PDF Printer", "PDF:", nullptr);
    EXPECT_NE(dc, nullptr);
    DeleteDC(dc);
    EXPECT_NE(ReadWholeFile(PathOf("WIN.INI")).find("Laser=CUPS,[Laser],15,45"), std::string::npos);
    BeginPrinterPortsRefresh();
    EndPrinterPortsRefresh();
    EXPECT_EQ(*asked, 2);
}

// A program that ends before the refresh it put off began writes it at the
// end once a window was up when it was put off, and without one asks nothing.
TEST_F(PrinterPortsTest, TheRefreshPutOffAtStartIsWrittenAtTheEndOnlyOnceAWindowWasUp) {
    const auto asked = std::make_shared<std::atomic<int>>(0);
    RefreshPrinterPortsAfterStart([asked] {
        ++*asked;
        return std::vector<SystemPrinter>{{"Office", true}};
    });
    BeginPrinterPortsRefresh();
    EXPECT_FALSE(PrinterPortsStillAsked());
    EndPrinterPortsRefresh();
    EXPECT_FALSE(FileExists(PathOf("WIN.INI")));
    EXPECT_EQ(*asked, 0) << "CUPS is not asked for a program that ends at its start";

    HWND window = ShowAWindow();
    ASSERT_NE(window, nullptr);
    RefreshPrinterPortsAfterStart([asked] {
        ++*asked;
        return std::vector<SystemPrinter>{{"Laser", true}};
    });
    DestroyWindow(window);
    BeginPrinterPortsRefresh();
    EXPECT_FALSE(PrinterPortsStillAsked());
    EndPrinterPortsRefresh();
    EXPECT_NE(ReadWholeFile(PathOf("WIN.INI")).find("Laser=CUPS,[Laser],15,45"), std::string::npos);
    EXPECT_EQ(*asked, 1);
}

// The refresh at every start writes WIN.INI once when the printers changed,
// and not at all when they are as listed.
TEST_F(PrinterPortsTest, ARefreshRewritesWinIniOnceAndOnlyWhenThePrintersChanged) {
    ClearFileFaults();
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(FileCallCountOf("RenameFile"), 1);
    ClearFileFaults();
    RefreshPrinterPortsFrom({{"Office", false}, {"Laser", true}});
    EXPECT_EQ(FileCallCountOf("RenameFile"), 0);
    RefreshPrinterPortsFrom({{"Office", false}});
    EXPECT_EQ(FileCallCountOf("RenameFile"), 1);
}
