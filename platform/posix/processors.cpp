// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processors.h"

#include <sched.h>

#include <thread>

unsigned ProcessorsToUse() {
    // The processors of the machine are not all ours to use: ask for the
    // process's own.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return static_cast<unsigned>(count);
    }
    const unsigned all = std::thread::hardware_concurrency();
    return all > 0 ? all : 1;
}
