// SPDX-License-Identifier: GPL-3.0-or-later
// The fault sweep: each operation with its Nth file call failing, for every N
// it makes, with EIO, ENOSPC and EACCES, once and from then on. Each file must
// then be as it was just before or just after the operation; what the user
// was told must match the disk; no file handle may be left open, nor a
// temporary file behind after one failure, nor anything after the next start;
// and the operation run again must succeed.
#include "platform/seams.h"
#include "tests/reliability/operations.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <iostream>

namespace {

bool Says(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool Said(const std::vector<RecordedMessageBox>& boxes, const char* part) {
    for (const RecordedMessageBox& box : boxes)
        if (Says(box.text, part))
            return true;
    return false;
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
        if (Says(text, "The company file was restored;") || Says(text, "its companies were imported, its orders")) {
            EXPECT_EQ(now.companies, after.companies) << where << ": " << text;
            EXPECT_EQ(now.orders, fixture.orders) << where << ": " << text;
            continue;
        }
        EXPECT_EQ(now.exported, fixture.exported) << where << ": " << text;
        const bool namesOne =
            Says(text, "the Company file: ") || Says(text, "the Order file: ") || Says(text, "the settings file: ");
        if (Says(text, "the Company file: ") || !namesOne || operation.wholeOrNothing) {
            EXPECT_EQ(now.companies, fixture.companies) << where << ": " << text;
        }
        if (Says(text, "the Order file: ") || !namesOne || operation.wholeOrNothing) {
            EXPECT_EQ(now.orders, fixture.orders) << where << ": " << text;
        }
        if (Says(text, "the settings file: ") || (!namesOne && !operation.settingsMayMoveOn)) {
            EXPECT_EQ(now.settings, fixture.settings) << where << ": " << text;
        }
    }
}

void ExpectAsBeforeOrAfter(const FileState& now, const FileState& fixture, const FileState& after,
                           const std::string& where) {
    EXPECT_TRUE(now.companies == fixture.companies || now.companies == after.companies) << where;
    EXPECT_TRUE(now.orders == fixture.orders || now.orders == after.orders) << where;
    EXPECT_TRUE(now.settings == fixture.settings || now.settings == after.settings) << where;
    EXPECT_TRUE(now.exported == fixture.exported || now.exported == after.exported) << where;
    EXPECT_TRUE(SetsAreWhole(now, fixture, after)) << where;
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
                // A change that could not even be taken back says that the
                // next start (or change) does it; until then a file may hold
                // part of it.
                if (!Said(RecordedMessageBoxes(), "next starts or changes a file")) {
                    ExpectAsBeforeOrAfter(now, fixture, after, where);
                    ExpectSaidMatchesDisk(operation, RecordedMessageBoxes(), now, fixture, after, where);
                }
                reported += RecordedMessageBoxes().empty() ? 0 : 1;
                EXPECT_EQ(folder.OpenHandles(), 0) << where;
                // Failing every call from one on fails the removal of a
                // temporary file as well; failing one call leaves none but,
                // when it is the removal of the record of a change, that
                // record, which the next change or start settles.
                if (!fromThenOn) {
                    std::vector<std::string> left = folder.Leftovers();
                    std::erase_if(left, [](const std::string& name) { return name.ends_with(".unfinished"); });
                    EXPECT_EQ(left, std::vector<std::string>{}) << where;
                }
                // What that leaves, the next start finishes or takes back and removes.
                StartOnFolder();
                const FileState started = folder.Read();
                ExpectAsBeforeOrAfter(started, fixture, after, "the start after " + where);
                if (!operation.leftBesideItsOwnFile) {
                    EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << "the start after " << where;
                }
                // Three messages say which file was changed when the second of two renames failed.
                if (operation.wholeOrNothing && !Said(RecordedMessageBoxes(), "The company's orders were removed") &&
                    !Said(RecordedMessageBoxes(), "The company file was restored;") &&
                    !Said(RecordedMessageBoxes(), "its companies were imported, its orders were not")) {
                    const bool before = started.companies == fixture.companies && started.orders == fixture.orders;
                    const bool done = started.companies == after.companies && started.orders == after.orders;
                    EXPECT_TRUE(before || done) << "both data files as before or both as after: " << where;
                }

                if (started != after) {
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
