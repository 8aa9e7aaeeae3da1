// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command's line puts the system's reason in one of the store's
// messages: after the file the failed call was on.
#include "store/command_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(CommandOutput, TheSystemsReasonFollowsTheFileTheMessageNames) {
    const struct {
        std::string message;
        int error;
        std::string line; // on standard error
    } cases[] = {
        {"Error, could not open (for reading)\nthe Company file: /data/company.db", ENOENT,
         "vantrel: could not open (for reading) the Company file: /data/company.db: No such file or directory\n"},
        {"Error, could not write the temporary file for\nthe Order file: /data/order.db\nThe file is unchanged.",
         ENOSPC,
         "vantrel: could not write the temporary file for the Order file: /data/order.db: No space left on device. "
         "The file is unchanged.\n"},
        {"Error, could not rename the temporary file.", EACCES,
         "vantrel: could not rename the temporary file: Permission denied\n"},
        {"Error, could not read\nthe Order file: /data/order.db\n", 0,
         "vantrel: could not read the Order file: /data/order.db\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandMessageLine(WithSystemReason(c.message, c.error)), c.line) << c.message;
}

} // namespace
