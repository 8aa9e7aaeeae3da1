// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the program as a process of its own (tests/app/program_copy.cpp),
// in the test's home, on a windows folder and with a runtime folder of its
// own: the test writes its deeds and reads what it was shown, without
// sleeping; every wait is bounded.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class CopyProcess {
public:
    // `environment` holds NAME=VALUE entries that stand in for the test's own
    // (DISPLAY and QT_QPA_PLATFORM=xcb, for a copy on an X display).
    CopyProcess(const std::string& windowsFolder, const std::string& runtimeFolder,
                const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {});
    ~CopyProcess();
    CopyProcess(const CopyProcess&) = delete;
    CopyProcess& operator=(const CopyProcess&) = delete;

    pid_t Pid() const { return pid_; }
    void Send(const std::string& line);
    // The first line from now on that begins with `start`, or none when the
    // copy ended or said nothing of the kind in time.
    std::optional<std::string> WaitFor(const std::string& start, std::chrono::seconds limit = std::chrono::seconds(30));
    // Every line it wrote so far, one after another (for a failure's message).
    const std::string& Said() const { return said_; }
    // Whether the copy answers: it runs a loop and takes deeds.
    bool Answers();
    void Signal(int signal);
    // Its exit code (128 + the signal that ended it), or -1 when it had not
    // ended in time and was killed.
    int WaitForExit(std::chrono::seconds limit = std::chrono::seconds(30));

private:
    std::optional<std::string> NextLine(std::chrono::steady_clock::time_point end);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string said_;
    bool ended_ = false;
};

// A backup set in the windows folder, made as a person's deletion makes one:
// a copy of the program picks Acme Tools, deletes its first order, answers
// Yes and ends. False when the copy did not get so far.
bool MakeBackupSetByADeletion(const std::string& windowsFolder, const std::string& runtimeFolder);
