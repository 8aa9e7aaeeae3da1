// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a shell would, for tests of the command line: its
// arguments, a few changes to the environment, standard input closed, and
// what it wrote to standard output and standard error, with its exit code.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int exitCode = -1; // 128 + the signal for a program killed by one
    std::string out;
    std::string err;
};

struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value; // none: unset
};

// A name without a slash is looked for on PATH. Ends the program (SIGKILL)
// after `seconds` and then gives exit code -1, as when it cannot be started.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<EnvironmentChange>& environment = {}, int seconds = 60);
