// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/printing/print_dialog_fixture.h"

#include "app/app_state.h"
#include "platform/profile.h"
#include "resources/module.h"
#include "store/settings.h"
#include "tests/support/dialog_buttons.h"

// Prepares a known company and printer list for the print dialog tests, runs a dialog with a
// scripted action and reads back what it stored. SetUp must call the base first, since WIN.INI is
// written into the test's folder, and fills App only after the reset. Device and Stored then read
// the profile files that the dialog changes.
void PrintDialogTest::SetUp() {
    WindowsFolderTest::SetUp();
    ResetApplicationState();
    App.AppInstance = &VantrelModule;
    CompanyRecord& company = App.CurrentCompany.record;
    SetFieldText(company.CompanyName, "Acme Tools");
    SetFieldText(company.Address1, "1 Main St");
    SetFieldText(company.Address2, "Suite 5");
    SetFieldText(company.City, "Springfield");
    SetFieldText(company.State, "IL");
    SetFieldText(company.Zip, "62701");
    SetFieldText(company.RmaAddress1, "Returns Dept");
    SetFieldText(company.RmaAddress2, "PO Box 9");
    UseWinIni();
}

// Replaces the whole file, so a second call drops earlier entries. The device line is
// "name,driver,port"; under PrinterPorts the name is the key.
void PrintDialogTest::UseWinIni(const std::string& driver) {
    WriteWholeFile(PathOf("WIN.INI"),
                   std::string("[windows]\r\ndevice=") + PdfDevice +
                       "\r\n[PrinterPorts]\r\nVantrel PDF Printer=PDF,PDF:,15,45\r\nOther=" + driver + ",O:,15,45\r\n");
}

std::string PrintDialogTest::Device() {
    char value[256];
    // The fallback text tells an absent key from an empty value.
    GetProfileString("windows", "device", "<missing>", value, sizeof value);
    return value;
}

std::string PrintDialogTest::Stored(const char* key) {
    char value[256];
    GetPrivateProfileString(SettingsSection, key, "<missing>", value, sizeof value, Store.SettingsFileName);
    return value;
}

int PrintDialogTest::Run(const char* templateName, DLGPROC procedure, const std::function<void(HWND)>& act) {
    // Queued first, because DialogBox does not return until the dialog has ended.
    SetNextDialogAction(templateName, act);
    return DialogBox(App.AppInstance, templateName, App.MainWindow, procedure);
}

void PrintDialogTest::Press(HWND dialog, int id) {
    PressDialogCommand(dialog, id);
}

std::string PrintDialogTest::Caption(HWND dialog) {
    char text[64];
    GetWindowText(dialog, text, sizeof text);
    return text;
}
