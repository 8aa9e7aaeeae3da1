// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test executable: a private home of its own (HOME, the XDG
// folders, the windows folder, the runtime folder), the headless platform,
// then GoogleTest. Programs a test starts inherit the same environment.
#include "tests/support/private_home.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    PrivateHome home;
    if (!home.Made()) {
        std::fprintf(stderr, "tests: no private home could be made in the temporary folder\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
