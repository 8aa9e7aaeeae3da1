// SPDX-License-Identifier: GPL-3.0-or-later
// A CUPS server of the test's own: `cupsd -f` with its configuration, spool,
// state and socket in a temporary folder, CUPS_SERVER pointing at its socket,
// and one queue that writes what it prints as a PDF file (the Generic PDF
// Printer of cups-filters on a file: device). Stopped and removed at the end
// (the folder stays for a look when VANTREL_KEEP_CUPS is set).
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Where cupsd is installed, or empty when it is not.
std::string FindCupsd();

class PrivateCups {
public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts the server and sets CUPS_SERVER; false with `error` set when it
    // cannot be started.
    bool Start(const std::string& cupsd, std::string& error);
    // Adds an enabled queue that accepts jobs and writes each to `output`.
    bool AddPdfQueue(const std::string& queue, const std::string& output, std::string& error);
    // Waits until the server has no job left that is not completed; false
    // when that takes longer than `seconds` or a job stopped or was aborted.
    bool WaitForJobs(int seconds, std::string& error);
    const std::string& Folder() const { return folder_; }
    // The server's error log, for a failure's message.
    std::string Log() const;

private:
    std::string folder_;
    std::string socket_;
    pid_t server_ = -1;
};

// Runs a program with arguments (no shell) and gives its standard output; the
// exit status in `status` (-1 when it could not be started).
std::string RunProgram(const std::vector<std::string>& arguments, int& status);
