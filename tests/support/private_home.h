// SPDX-License-Identifier: GPL-3.0-or-later
// A private home for one test process: a fresh folder in the temporary folder
// holding HOME, the XDG folders, the windows folder and the runtime folder,
// set in the environment for the life of the object and removed with it.
// Everything a user may have set that the program or Qt reads (the windows
// folder, the XDG folders, the display, Qt's variables, the editor, the
// printer, the paper, the locale) is replaced or unset, so no test reads or
// writes the user's files and none depends on the user's settings.
//
// Variables that steer the test run itself are kept: those beginning with
// VANTREL_TEST_, and VANTREL_KEEP_CUPS and VANTREL_SCREENSHOT.
#pragma once

#include <string>

class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    bool Made() const { return !root_.empty(); }
    // The folder that holds all of it, without a trailing "/".
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};

// The root of the private home of this process, empty before one is made.
const std::string& PrivateHomeRoot();
