// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-terminal pair standing in for a modem's serial line: the program
// opens the terminal end as its port; the test reads what reached the modem
// from the other end.
#pragma once

#include <string>

class SerialLine {
public:
    SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;
    ~SerialLine();

    // The device path of the terminal end, to map a COM name to.
    const std::string& DevicePath() const { return devicePath_; }
    // The terminal end held open by the line itself, for reading the line's
    // settings once the port holds the device for itself (a user who is not
    // root could not open it a second time then).
    int TerminalEnd() const { return keepOpen_; }
    // Everything that reached the modem so far, without waiting for more.
    std::string Received();

private:
    int modem_ = -1;
    int keepOpen_ = -1; // holds the terminal end so the line stays up between calls
    std::string devicePath_;
};
