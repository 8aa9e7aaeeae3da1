// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/serial/serial_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// Opens a pseudo-terminal pair and collects what is written to its terminal end, holding both ends
// until destruction so that bytes sent before the program closed its port can still be read.
SerialLine::SerialLine() {
    modem_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(modem_, 0);
    EXPECT_EQ(grantpt(modem_), 0);
    EXPECT_EQ(unlockpt(modem_), 0);
    devicePath_ = ptsname(modem_);
    keepOpen_ = open(devicePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(keepOpen_, 0);
}

SerialLine::~SerialLine() {
    if (keepOpen_ >= 0)
        close(keepOpen_);
    if (modem_ >= 0)
        close(modem_);
}

std::string SerialLine::Received() {
    std::string bytes;
    for (;;) {
        pollfd ready = {modem_, POLLIN, 0};
        // A zero timeout makes poll return at once, so an empty line ends the loop instead of
        // blocking in read.
        if (poll(&ready, 1, 0) <= 0 || (ready.revents & POLLIN) == 0)
            return bytes;
        char chunk[256];
        const ssize_t count = read(modem_, chunk, sizeof chunk);
        if (count <= 0)
            return bytes;
        bytes.append(chunk, static_cast<size_t>(count));
    }
}
