// SPDX-License-Identifier: GPL-3.0-or-later
// The sample data set, and vantrel --demo: the window or a command on the
// sample in a temporary windows folder that is gone at the end, the user's
// own windows folder neither read nor written.
#include "app/app_state.h"
#include "app/command_line.h"
#include "app/sample_data.h"
#include "late/expected_arrival.h"
#include "store/data_file_location.h"
#include "store/record_store.h"
#include "tests/support/run_program.h"
#include "tests/support/windows_folder.h"
#include "tracking/tracking_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each case checks one kind of carry. For {2026, 1, 5} and 40 days, five days lead back to
// 12/31/25, 31 more to 11/30/25 and the last four to 11/26/25. The year is written with two
// digits, so the day before 1 January 2000 reads 12/31/99.
TEST(SampleData, DatesAreCountedBackOverMonthsYearsAndLeapDays) {
    struct Case {
        LocalDate date;
        int days;
        const char* expected;
    } cases[] = {
        {{2026, 3, 15}, 0, "03/15/26"}, {{2026, 3, 1}, 1, "02/28/26"}, {{2024, 3, 1}, 1, "02/29/24"},
        {{2026, 1, 5}, 40, "11/26/25"}, {{2000, 1, 1}, 1, "12/31/99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTextDaysBefore(c.date, c.days), c.expected) << c.expected;
}

// Adds nothing to its base; TEST_F takes the suite's name from the class, so these tests are
// listed under a name of their own.
class SampleDataTest : public WindowsFolderTest {};

TEST_F(SampleDataTest, EveryOrderBelongsToASampleCompanyAndIsDatedBeforeToday) {
    // The order matters: the settings file's name is set, then the data files are located, and
    // only then is the sample written. The copy takes 12 bytes with its terminating null.
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
    LocateDataFiles();
    ASSERT_TRUE(WriteSampleData({2026, 1, 10}));

    // The companies are walked first, so that each order's CompanyID can be looked up among the
    // ids found.
    std::vector<std::int16_t> ids;
    ForEachCompany([&](const CompanyInMemory& company) {
        ids.push_back(company.record.CompanyID);
        return true;
    });
    EXPECT_EQ(ids.size(), 4u);
    int orders = 0;
    int outstanding = 0;
    ForEachOrder([&](const OrderInMemory& order) {
        ++orders;
        outstanding += IsOutstanding(order.record) ? 1 : 0;
        EXPECT_NE(std::find(ids.begin(), ids.end(), order.record.CompanyID), ids.end());
        const std::string date = FieldText(order.record.OrderDate);
        // With today at 10 January 2026, an earlier date is either in 2025 or among 01/01 to
        // 01/09. An order dated today, 01/10/26, matches neither half and fails.
        EXPECT_TRUE(date.ends_with("/25") || date.rfind("01/0", 0) == 0) << date;
        return true;
    });
    EXPECT_EQ(orders, 18);
    EXPECT_GT(outstanding, 0) << "F5 finds something";
}

TEST_F(SampleDataTest, SomeOrdersAreLateAndSomeAreNot) {
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
    LocateDataFiles();
    // The same day goes to WriteSampleData and to JudgeArrival. The sample's dates are counted
    // from it, so a different day in either call would shift the days late expected below.
    const LocalDate today{2026, 1, 10};
    ASSERT_TRUE(WriteSampleData(today));
    std::vector<std::string> late;
    std::vector<std::string> notLate;
    ForEachOrder([&](const OrderInMemory& order) {
        // Both branches are vectors of one type, so the conditional yields the chosen vector
        // itself and push_back adds to it, not to a copy. An entry is the order number, a space
        // and the days late, such as "BW-49107 5".
        const ArrivalJudgement judgement = JudgeArrival(ArrivalFactsOf(order.record), BuiltInTransitTimes(), today);
        (IsLate(judgement) ? late : notLate)
            .push_back(FieldText(order.record.OrderNumber) + " " + std::to_string(judgement.daysLate));
        return true;
    });
    // Comparing whole vectors also fixes the sequence in which ForEachOrder visits the late
    // orders. These three and the 15 others make up the 18 orders of the sample.
    EXPECT_EQ(late, (std::vector<std::string>{"BW-49107 5", "CC-77452 2", "Q-10502 9"}));
    EXPECT_EQ(notLate.size(), 15u);
}

// Each order shipped with a carrier Vantrel knows has a number to track, and
// one not yet shipped has none.
TEST_F(SampleDataTest, ShippedOrdersCanBeTrackedWithTheBuiltInPages) {
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
    LocateDataFiles();
    ASSERT_TRUE(WriteSampleData({2026, 1, 10}));
    int tracked = 0;
    ForEachOrder([&](const OrderInMemory& order) {
        const std::string shipVia = FieldText(order.record.ShipVia);
        const std::string number = FieldText(order.record.ShipNumber);
        const bool shipped = FieldText(order.record.ShipDate) != "";
        // The number "1" only fills the place, so this asks whether the carrier has a page,
        // whatever the order's own number is.
        const bool known = TrackingUrl(shipVia, "1", BuiltInTrackingPages()).has_value();
        // The equality works both ways: a missing number on a shipped order with a known carrier
        // fails, and so does a number on an order not shipped or with an unknown carrier.
        EXPECT_EQ(number != "", shipped && known) << FieldText(order.record.Description);
        if (TrackingUrl(shipVia, number, BuiltInTrackingPages()))
            ++tracked;
        return true;
    });
    // Without this bound, a sample with no trackable order at all could still pass the check
    // above.
    EXPECT_GE(tracked, 3);
}

// The option counts only in front: after "report" it leaves demo false. Once taken, demo stays
// true even when the rest is a usage error.
TEST(DemoOption, ComesBeforeTheCommandOrAlone) {
    struct Case {
        std::vector<const char*> arguments; // after the program name
        StartKind kind;
        bool demo;
        const char* problem;
    } cases[] = {
        {{"--demo"}, StartKind::Window, true, ""},
        {{"--demo", "report", "orders", "1/1/26", "1/31/26"}, StartKind::Command, true, ""},
        {{"--demo", "--help"}, StartKind::Help, true, ""},
        {{"--demo", "--demo"}, StartKind::Window, true, ""}, // said twice, meant once
        {{"--demo", "frobnicate"}, StartKind::UsageError, true, "unknown command 'frobnicate'"},
        {{"report", "--demo"}, StartKind::Command, false, ""}, // the command's own argument
    };
    for (const Case& c : cases) {
        // ChooseStart is given its arguments as main gets them, with the program's name at index 0
        // and included in the count.
        std::vector<const char*> argv = {"vantrel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const StartChoice choice = ChooseStart(static_cast<int>(argv.size()), argv.data());
        // The label for a failure is the second argument, or the first when it stands alone:
        // "report" for the second case, "--demo" for the first. Each case therefore needs at least
        // one argument, or argv[1] would lie past the end.
        const std::string shown = argv.size() > 2 ? argv[2] : argv[1];
        EXPECT_EQ(choice.kind, c.kind) << shown;
        EXPECT_EQ(choice.demo, c.demo) << shown;
        EXPECT_EQ(choice.problem, c.problem) << shown;
    }
}

// The program run with a temporary folder of the test's own and a windows
// folder that holds a user's settings and data.
class DemoRun : public WindowsFolderTest {
protected:
    // GoogleTest calls only the override, so the base's SetUp has to be called here, before PathOf
    // is used.
    void SetUp() override {
        WindowsFolderTest::SetUp();
        temporary_ = PathOf("tmp");
        users_ = PathOf("users windows");
        std::filesystem::create_directories(temporary_);
        std::filesystem::create_directories(users_);
        // These exact bytes are compared again after the run, so a change here needs the same
        // change in ExpectNothingLeftAndTheUsersFilesAlone.
        WriteWholeFile(users_ + "/VANTREL.INI", "[Vantrel]\r\nNextCompanyID=7\r\n");
        WriteWholeFile(users_ + "/company.db", std::string(2644, 'u'));
    }

    // The environment is taken by value so that the two folders can be appended without touching
    // the caller's list.
    ProgramRun Vantrel(const std::vector<std::string>& arguments, std::vector<EnvironmentChange> environment = {}) {
        environment.push_back({"TMPDIR", temporary_});
        environment.push_back({"VANTREL_WINDIR", users_});
        return RunProgram(VANTREL_EXECUTABLE, arguments, environment);
    }

    void ExpectNothingLeftAndTheUsersFilesAlone() {
        // is_empty throws if the folder does not exist, so the program must remove its own folder
        // but leave the one $TMPDIR names.
        EXPECT_TRUE(std::filesystem::is_empty(temporary_));
        EXPECT_EQ(ReadWholeFile(users_ + "/VANTREL.INI"), "[Vantrel]\r\nNextCompanyID=7\r\n");
        EXPECT_EQ(ReadWholeFile(users_ + "/company.db"), std::string(2644, 'u'));
        // Counts the entries directly in the user's folder; a third one would mean that the demo
        // had written there.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(users_), std::filesystem::directory_iterator()), 2);
    }

    std::string temporary_;
    std::string users_;
};

TEST_F(DemoRun, ACommandRunsOnTheSampleAndLeavesNothingBehind) {
    // The range is wide because the sample's dates move with the day of the run; all 18 orders
    // must be in the report on whatever day that is.
    const ProgramRun run = Vantrel({"--demo", "report", "orders", "1/1/2000", "12/31/2099"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* order :
         {"BW-48812", "BW-49107", "CC-77310", "CC-77452", "HLP-2291", "HLP-2318", "Q-10445", "Q-10502", "BW-49215",
          "BW-46120", "HLP-1985", "CC-75830", "Q-09811", "BW-47055", "CC-76214", "HLP-2104", "BW-48140", "Q-10130"})
        EXPECT_NE(run.out.find(order), std::string::npos) << order << "\n" << run.out;
    ExpectNothingLeftAndTheUsersFilesAlone();
}

TEST_F(DemoRun, TheLateCommandListsTheSamplesLateOrdersAndEndsAsGrepDoes) {
    const ProgramRun run = Vantrel({"--demo", "late"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Exactly three lines, together with the three distinct line endings sought below, leave no
    // room for a further order.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
    for (const char* order : {"\tBW-49107\tToner cartridges (2)\n", "\tCC-77452\tNull-modem cables (5)\n",
                              "\tQ-10502\tFountain pens (6)\n"})
        EXPECT_NE(run.out.find(order), std::string::npos) << order << "\n" << run.out;
    // On this early day nothing in the sample is late: an empty list ends with 1, while the wrong
    // argument below ends with 2.
    const ProgramRun none = Vantrel({"--demo", "late", "--today", "1/1/2000"});
    EXPECT_EQ(none.exitCode, 1) << none.err;
    EXPECT_EQ(none.out, "");
    const ProgramRun wrong = Vantrel({"--demo", "late", "soon"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "vantrel: unexpected argument 'soon'\nTry 'vantrel --help' for more information.\n");
    ExpectNothingLeftAndTheUsersFilesAlone();
}

TEST_F(DemoRun, TheWindowWithoutADisplayEndsAsWithoutTheDemoAndLeavesNothingBehind) {
    // Naming the platform here keeps a setting inherited from the test's surroundings, such as
    // offscreen, from letting the window open without a display.
    const ProgramRun run = Vantrel({"--demo"}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":7531"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no display to open the window on (DISPLAY=:7531)"), std::string::npos) << run.err;
    ExpectNothingLeftAndTheUsersFilesAlone();
}

TEST_F(DemoRun, AUsageErrorAfterTheOptionLeavesNoFolder) {
    const ProgramRun run = Vantrel({"--demo", "report", "orders", "2026-01-01", "2026-12-31"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("vantrel: invalid date '2026-01-01'"), std::string::npos) << run.err;
    ExpectNothingLeftAndTheUsersFilesAlone();
}

// A temporary folder that cannot be made under $TMPDIR is said with the
// folder and the system's reason, and nothing of the user's is touched.
TEST_F(DemoRun, NoTemporaryFolderIsToldWithTheFolderAndItsReason) {
    // A regular file as the parent makes the system answer "Not a directory", where a missing
    // parent gives "No such file or directory".
    const std::string file = PathOf("a file");
    WriteWholeFile(file, "");
    const struct {
        std::string parent;
        const char* reason;
    } cases[] = {
        {PathOf("missing"), "No such file or directory"},
        {file, "Not a directory"},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--demo"}, std::vector<std::string>{"--demo", "late"}}) {
            // RunProgram is called directly because Vantrel() would append its own TMPDIR after
            // the one under test.
            const ProgramRun run =
                RunProgram(VANTREL_EXECUTABLE, arguments, {{"TMPDIR", c.parent}, {"VANTREL_WINDIR", users_}});
            EXPECT_EQ(run.exitCode, 1) << c.parent;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "vantrel: no temporary folder could be made for the sample data in " + c.parent + ": " +
                                   c.reason + "\n");
        }
    }
    ExpectNothingLeftAndTheUsersFilesAlone();
}

// A demo that was killed leaves its folder; the next demo removes it once no
// running program holds it, and leaves alone what is no demo folder of the
// user's: another name, a link, a demo that still runs.
TEST_F(DemoRun, EarlierDemoFoldersWhoseProgramIsGoneAreRemoved) {
    const std::string left = temporary_ + "/vantrel-demo-Ab12Cd";
    // The nested backup folder with a file in it means that the removal has to go through the
    // whole tree.
    std::filesystem::create_directories(left + "/backups/20260101-000000");
    WriteWholeFile(left + "/company.db", "left by a demo that was killed");
    WriteWholeFile(left + "/backups/20260101-000000/order.db", "");
    const std::string other = temporary_ + "/vantrel-test-Ab12Cd";
    std::filesystem::create_directories(other);
    const std::string elsewhere = PathOf("elsewhere");
    std::filesystem::create_directories(elsewhere);
    WriteWholeFile(elsewhere + "/keep", "x");
    // The link's name begins as a demo folder's does, so the name alone must not decide. The file
    // "keep" behind it shows whether a removal followed the link.
    std::filesystem::create_directory_symlink(elsewhere, temporary_ + "/vantrel-demo-Linked");

    const ProgramRun run = Vantrel({"--demo", "report", "orders", "1/1/2000", "12/31/2099"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The shared check for an empty temporary folder cannot serve here, since the other folder and
    // the link are meant to stay.
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::is_symlink(temporary_ + "/vantrel-demo-Linked"));
    EXPECT_EQ(ReadWholeFile(elsewhere + "/keep"), "x");
}

} // namespace
