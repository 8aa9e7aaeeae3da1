// SPDX-License-Identifier: GPL-3.0-or-later
// The label and envelope dialogs run as the main window runs them, over a
// WIN.INI of the test's that lists the PDF printer (the default) and a printer
// of a test driver, with a current company.
#pragma once

#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <functional>
#include <string>

class PrintDialogTest : public WindowsFolderTest {
protected:
    void SetUp() override;

    static constexpr const char* PdfDevice = "Vantrel PDF Printer,PDF,PDF:";
    // WIN.INI with the PDF printer as default and "Other" of driver `driver`
    // on port "O:".
    void UseWinIni(const std::string& driver = "OTHER");
    static std::string Device();
    static std::string Stored(const char* key);
    // The text of the dialog's own settings as they stand in VANTREL.INI.
    std::string SettingsFile() const { return ReadWholeFile(PathOf("VANTREL.INI")); }

    // Runs the dialog with `act` inside it; returns DialogBox's result. A
    // dialog that `act` leaves open ends with IDCANCEL and is counted.
    int Run(const char* templateName, DLGPROC procedure, const std::function<void(HWND)>& act);
    // Gives the dialog the command `id` as a person does (PressDialogCommand).
    static void Press(HWND dialog, int id);
    static std::string Caption(HWND dialog);
};
