// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

// Passes the command line on to VantrelMain and returns its result as the exit status.
int main(int argc, char** argv) {
    return VantrelMain(argc, argv);
}
