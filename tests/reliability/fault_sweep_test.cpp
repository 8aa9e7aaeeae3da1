// SPDX-License-Identifier: GPL-3.0-or-later
// The fault sweep: each operation with its Nth file call failing, for every N
// it makes, with EIO, ENOSPC and EACCES, once and from then on. Each data file
// must then be as it was just before or just after the operation; what the
// user was told must match the disk; no file handle may be left open nor a
// temporary file behind; and the operation run again must succeed.
#include "platform/seams.h"
#include "tests/reliability/operations.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <iostream>

namespace {

bool Says(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// What each message says of the disk. A message naming a file says that file
// was not changed, unless it says what may be there or which part was done.
void ExpectSaidMatchesDisk(const Operation& operation, const std::vector<RecordedMessageBox>& boxes,
                           const FileState& now, const FileState& fixture, const FileState& after,
                           const std::string& where) {
    if (boxes.empty()) {
        EXPECT_EQ(now, after) << where << ": nothing was said, so all of it must be done";
        return;
    }
    for (const RecordedMessageBox& box : boxes) {
        const std::string& text = box.text;
        if (Says(text, "The company's orders were removed")) {
            EXPECT_EQ(now.orders, after.orders) << where << ": " << text;
            EXPECT_EQ(now.companies, fixture.companies) << where << ": " << text;
            continue;
        }
        if (Says(text, "may end in part") || Says(text, "may be partly changed"))
            continue;
        const bool namesOne =
            Says(text, "the Company file: ") || Says(text, "the Order file: ") || Says(text, "the settings file: ");
        if (Says(text, "the Company file: ") || !namesOne || operation.wholeOrNothing) {
            EXPECT_EQ(now.companies, fixture.companies) << where << ": " << text;
        }
        if (Says(text, "the Order file: ") || !namesOne || operation.wholeOrNothing) {
            EXPECT_EQ(now.orders, fixture.orders) << where << ": " << text;
        }
        if (Says(text, "the settings file: ") || !namesOne) {
            EXPECT_EQ(now.settings, fixture.settings) << where << ": " << text;
        }
    }
}

class FaultSweep : public WindowsFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(FaultSweep, EveryFailureIsToldAndNothingIsLost) {
    const Operation& operation = Operations()[static_cast<std::size_t>(GetParam())];
    const DataFolder folder(Folder());
    const FileState fixture = FixtureFiles();

    folder.Write(fixture);
    ClearFileFaults();
    operation.run();
    const int calls = FileCallCount();
    const FileState after = folder.Read();
    ASSERT_TRUE(RecordedMessageBoxes().empty());
    ASSERT_NE(after, fixture);

    int points = 0;
    int reported = 0;
    for (int nth = 1; nth <= calls; ++nth) {
        for (const int error : {EIO, ENOSPC, EACCES}) {
            for (const bool fromThenOn : {false, true}) {
                const std::string where = std::string("call ") + std::to_string(nth) + " failing with " +
                                          std::to_string(error) + (fromThenOn ? " from then on" : " once");
                folder.Write(fixture);
                folder.RemoveLeftovers();
                ClearRecordedMessageBoxes();
                ClearFileFaults();
                FailFileCall(nth, error, fromThenOn);
                operation.run();
                ClearFileFaults();
                ++points;

                const FileState now = folder.Read();
                EXPECT_TRUE(now.companies == fixture.companies || now.companies == after.companies) << where;
                EXPECT_TRUE(now.orders == fixture.orders || now.orders == after.orders) << where;
                EXPECT_TRUE(now.settings == fixture.settings || now.settings == after.settings) << where;
                ExpectSaidMatchesDisk(operation, RecordedMessageBoxes(), now, fixture, after, where);
                reported += RecordedMessageBoxes().empty() ? 0 : 1;
                EXPECT_EQ(folder.OpenHandles(), 0) << where;
                // Failing every call from one on fails the removal of a
                // temporary file as well; failing one call leaves none.
                if (!fromThenOn) {
                    EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << where;
                }
                folder.RemoveLeftovers();

                if (now != after) {
                    ClearRecordedMessageBoxes();
                    operation.run();
                    EXPECT_TRUE(RecordedMessageBoxes().empty()) << "the retry after " << where;
                    EXPECT_TRUE(operation.doneAgain(folder.Read(), fixture, after)) << "the retry after " << where;
                    EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << "the retry after " << where;
                }
            }
        }
    }
    std::cout << "fault sweep " << operation.name << ": " << calls << " calls, " << points << " fault points, "
              << reported << " reported\n";
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultSweep, ::testing::Range(0, static_cast<int>(Operations().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Operations()[static_cast<std::size_t>(info.param)].name);
                         });

} // namespace
