// SPDX-License-Identifier: GPL-3.0-or-later
// An X server of the test's own (Xvfb), on a display number that no other
// server holds and that no client of another server is likely to ask for:
//
// - The number is picked at random from a range of its own (1000 to 6999),
//   above the low numbers desktops, xvfb-run and Xvfb -displayfd take and
//   the 100 to 899 people pick by hand; tests that want a display with no
//   server on it name one outside it (:7531).
// - A number is passed over when a lock file or a socket of that name is
//   there. A server in another mount namespace has no lock file seen here,
//   but its abstract socket is, and a client that asks for its number
//   reaches that socket first, so either one marks the number as taken.
// - Xvfb takes the number by its lock file and its sockets and ends when
//   either is held already; another number is tried then. It says it is
//   ready by writing the number, and nothing is started on it before that.
// - The server never resets: by default an X server starts afresh when its
//   last client leaves, and drops a client that was connecting just then,
//   so a program that started while a short-lived client (a screen reader's
//   first look, xdotool) left was refused as if there were no display.
// - It ends with the object, and with the test process if that is killed.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class PrivateDisplay {
public:
    // `screen` as Xvfb's -screen takes it; `firstTries` are numbers tried
    // before any random one (a test of the choice names them).
    explicit PrivateDisplay(const std::string& screen = "1024x768x24", const std::vector<int>& firstTries = {});
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Empty once the server takes clients; else what is wrong.
    const std::string& Problem() const { return problem_; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }

private:
    // True once an Xvfb took the number and is ready for clients.
    bool StartOn(int number, const std::string& screen);

    std::string problem_;
    std::string name_;
    std::string lastWords_; // of the last Xvfb that ended at start
    pid_t server_ = -1;
};

// Whether a lock file or a socket (by path or abstract) of the display
// number is there.
bool DisplayNumberTaken(int number);
