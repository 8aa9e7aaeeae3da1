// SPDX-License-Identifier: GPL-3.0-or-later
// The three fields of WIN.INI's [windows] `device` entry.
#pragma once

#include <string>

// The device name is the first run of characters other than a comma; the
// driver and the port are the next runs of characters that are neither a
// comma nor a blank. Delimiters before a field are skipped, so the name may
// hold blanks and the driver and port may not.
struct DeviceEntry {
    std::string device;
    std::string driver;
    std::string port;
    bool complete = false; // all three fields are there
};

DeviceEntry SplitDeviceEntry(const char* value);
