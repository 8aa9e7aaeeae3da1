// SPDX-License-Identifier: GPL-3.0-or-later
// The system's paper for the length of a scope, named as /etc/papersize names
// it ("a4", "letter"), or none at all (null: no papersize file, so the
// locale's paper counts). The private home's own paper is letter.
#pragma once

#include <optional>
#include <string>

class SystemPaper {
public:
    explicit SystemPaper(const char* name);
    ~SystemPaper();
    SystemPaper(const SystemPaper&) = delete;
    SystemPaper& operator=(const SystemPaper&) = delete;

private:
    std::optional<std::string> previous_;
    std::string file_;
};
