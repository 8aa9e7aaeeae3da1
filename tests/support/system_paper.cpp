// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/system_paper.h"

#include "tests/support/private_home.h"

#include <cstdio>
#include <cstdlib>

// Points PAPERCONF at a file in the private home and puts the earlier value back when the scope
// ends. For a null name the variable still names that file, but the file does not exist.
SystemPaper::SystemPaper(const char* name) : file_(PrivateHomeRoot() + "/papersize-of-a-test") {
    if (const char* value = std::getenv("PAPERCONF"))
        previous_ = value;
    std::remove(file_.c_str());
    if (name != nullptr) {
        if (std::FILE* file = std::fopen(file_.c_str(), "w")) {
            std::fprintf(file, "%s\n", name);
            std::fclose(file);
        }
    }
    setenv("PAPERCONF", file_.c_str(), 1);
}

SystemPaper::~SystemPaper() {
    std::remove(file_.c_str());
    // No earlier value means it was unset, which differs from being set to nothing.
    if (previous_)
        setenv("PAPERCONF", previous_->c_str(), 1);
    else
        unsetenv("PAPERCONF");
}
