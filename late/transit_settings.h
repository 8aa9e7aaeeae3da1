// SPDX-License-Identifier: GPL-3.0-or-later
// The [Transit] section of the settings file (Store.SettingsFileName), read
// afresh at each call. While the section has no key, the built-in times
// are used; the window writes them into the section then, so that a person
// finds them there to change, while a command leaves the file as it is.
#pragma once

#include "late/transit_times.h"

#include <string>
#include <utility>
#include <vector>

enum class TransitDefaults {
    WriteWhenMissing, // the window and the Transit dialog
    LeaveFile,        // the commands, which never write the settings
};

// The section's keys and values as they stand, in their order.
std::vector<std::pair<std::string, std::string>> TransitSectionEntries();

TransitTimes ReadTransitTimes(TransitDefaults defaults);

// Writes the times into the section, each entry under its Ship Via text and
// Default and Handling under their keys; FALSE when the file could not be
// written (nothing is said: the caller tells the user).
bool WriteTransitTimes(const TransitTimes& times);
