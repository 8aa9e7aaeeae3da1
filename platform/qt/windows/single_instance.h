// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program per user: the first copy holds a lock file in the
// user's runtime folder and listens on a local socket beside it; a later copy
// finds the lock held, and its "previous instance" stands for the first copy,
// whose main window it can ask to come to the top. A lock left by a copy that
// was killed is stale and taken over. Internal to platform/.
#pragma once

#include "platform/types.h"

#include <memory>

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // Null for the first copy; a handle that stands for the running copy otherwise.
    HINSTANCE PreviousInstance() const;
    // The first copy lets go of its lock and socket now, as at its end, so
    // that the next copy can start.
    void Leave();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// True in a later copy while the first one runs.
bool AnotherCopyRuns();
// Asks the first copy to raise and activate its main window; true when the
// request was delivered.
bool AskRunningCopyToRaise();
