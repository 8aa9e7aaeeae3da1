// SPDX-License-Identifier: GPL-3.0-or-later
// The device context of the default printer: the printer that WIN.INI's
// [windows] `device` names, or none.
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "printing/default_printer.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

namespace {

class DefaultPrinterTest : public WindowsFolderTest {};

TEST_F(DefaultPrinterTest, TheBuiltInPdfPrinterNamedAsTheDefault) {
    for (const char* device : {"Vantrel PDF Printer,PDF,PDF:", ",,Vantrel PDF Printer, PDF ,  PDF:"}) {
        WriteProfileString("windows", "device", device);
        HDC dc = CreateDefaultPrinterDC();
        ASSERT_NE(dc, nullptr) << device;
        // A letter sheet at 300 dots an inch, a quarter inch in on each side.
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3150);
        DeleteDC(dc);
    }
}

TEST_F(DefaultPrinterTest, NoDeviceContextWithoutAllThreeFieldsOrForAnUnknownDriver) {
    const char* const devices[] = {"No printers are setup!", ",,,", "Vantrel PDF Printer,PDF",
                                   "Vantrel PDF Printer,PDF,", "Office,NO-SUCH-DRIVER,LPT1:"};
    for (const char* device : devices) {
        WriteProfileString("windows", "device", device);
        HDC dc = CreateDefaultPrinterDC();
        EXPECT_EQ(dc, nullptr) << device;
        if (dc != nullptr)
            DeleteDC(dc);
    }
    WriteProfileString("windows", "device", nullptr);
    EXPECT_EQ(CreateDefaultPrinterDC(), nullptr) << "no device entry";
}

} // namespace
