// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/startup_files.h"

#include "platform/files.h"
#include "platform/profile.h"
#include "store/data_file_location.h"
#include "store/settings.h"
#include "store/store_state.h"

#include <cerrno>

namespace {

// Checks the settings file first and then the two data files, and returns the text of the first
// problem found, or an empty string. The order matters because the data files' paths are looked up
// by settings key, which means little if the settings cannot be read.
constexpr const char* Ending = ".\nVantrel ends without changing any file.";

std::string SettingsProblem() {
    // The value is dropped; the read is made for the error that ProfileReadError then gives.
    ReadWholeSetting(Setting::CompanyFile.name, Setting::CompanyFile.defaultValue);
    const int error = ProfileReadError();
    if (error == 0)
        return "";
    return "The settings file cannot be read:\n" + PrivateProfilePath(Store.SettingsFileName) + "\n" +
           FileErrorText(error) + Ending;
}

std::string DataFileProblem(const SettingKey& key, const char* defaultName, const char* kind) {
    const std::string path = DataFilePathOf(key.name, defaultName);
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file != HFILE_ERROR) {
        _lclose(file);
        return "";
    }
    // Taken straight after the failed open, before another file call can replace it.
    const int error = FileError();
    if (error != EISDIR && error != ERROR_NOT_REGULAR_FILE)
        return ""; // missing, or unreadable for now: the record store reports it when it is used
    return std::string("The ") + kind + " file is not a file of records:\n" + path + "\n" + FileErrorText(error) +
           Ending;
}

} // namespace

std::string StartupFilesProblem() {
    std::string problem = SettingsProblem();
    if (problem.empty())
        problem = DataFileProblem(Setting::CompanyFile, "company.db", "Company");
    if (problem.empty())
        problem = DataFileProblem(Setting::OrderFile, "order.db", "Order");
    return problem;
}
