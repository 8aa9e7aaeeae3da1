// SPDX-License-Identifier: GPL-3.0-or-later
// What the store keeps for the run: where the settings file and the two data
// files are, and whether the data files are open for viewing only. One
// instance, set up at start (data_file_location.h, startup_files.h) and read
// by every part that names a file, as the rest of the shared state is read in
// App (app/app_state.h).
#pragma once

#include <string>

struct StoreState {
    char SettingsFileName[144] = "VANTREL.INI";
    // Whole, however long: a cut path would name another file.
    std::string CompanyFilePath = "company.db";
    std::string OrderFilePath = "order.db";
    // Viewing only: another copy holds the data files, or the user chose not
    // to change a data file that may be no file of the program's. What would
    // change a data file is disabled, and the hint line says why.
    bool ViewOnly = false;
    std::string ViewOnlyHint; // UTF-8: it may name the lock's holder as the system does
};

extern StoreState Store;
