// SPDX-License-Identifier: GPL-3.0-or-later
// A write past the file size limit (ulimit -f, a service's limit) is a write
// that fails with "File too large", told and undone as a full disk is, instead
// of the signal that ends the program in the middle of the write by default.
#include "platform/posix/file_size_signal.h"

#include <csignal>

void FailWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}
