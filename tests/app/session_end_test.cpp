// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the session (SIGTERM, SIGHUP) while a question or a dialog is up,
// in a copy of the program of its own: what is up gets its safe answer (No,
// Cancel), the records are saved as on any close, and the program ends with 0.
#include "resources/resource_ids.h"
#include "store/records.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"

#include <csignal>
#include <string>
#include <vector>

namespace {

class SessionEnd : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits"), MakeOrder(2, "Gloves")});
    }
};

struct EndCase {
    const char* name;
    int signal;
    std::vector<std::string> deeds; // the last one brings up what is then up
    const char* shown;              // the start of the line that says it is up
};

class SessionEndWhileAsking : public SessionEnd, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SessionEndWhileAsking, AnswersWithTheSafeChoiceSavesAndEnds) {
    const EndCase& c = GetParam();
    const std::string orders = OrderFile();
    CopyProcess copy(Folder(), PathOf("run"));
    ASSERT_TRUE(copy.Answers());
    copy.Send("pick Acme Tools");
    copy.Send("order 0");
    copy.Send("type " + std::to_string(IDC_CONTACT) + " Jane Roe");
    for (const std::string& deed : c.deeds)
        copy.Send(deed);
    ASSERT_TRUE(copy.WaitFor(c.shown)) << "what the last deed brings up; it said:\n" << copy.Said();

    copy.Signal(c.signal);
    EXPECT_EQ(copy.WaitForExit(), 0);

    EXPECT_EQ(FieldText(StoredCompany(0).Contact), "Jane Roe") << "the edit was saved as on any close";
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Roe Supply");
    EXPECT_TRUE(OrderFile() == orders) << "No was the answer: no order went";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEndWhileAsking,
    ::testing::Values(
        EndCase{"QuestionOnTerm", SIGTERM, {"click " + std::to_string(IDC_DELETEORDER)}, "box Delete order?"},
        EndCase{"DialogOnHangUp", SIGHUP, {"click " + std::to_string(IDC_FINDCOMPANY)}, "dialog FINDCUSTOMER"},
        EndCase{"BoxOfADialogOnTerm",
                SIGTERM,
                {"click " + std::to_string(IDC_FINDCOMPANY), "type " + std::to_string(IDC_FINDTEXT) + " zzz",
                 "click " + std::to_string(IDC_FINDFIRST)},
                "box No match found"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The question of a start, before any window (the files are another copy's):
// its No ends the program, and nothing is made or written.
TEST_F(SessionEnd, AQuestionBeforeTheWindowIsAnsweredNoAndTheProgramEnds) {
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    CopyProcess holder(Folder(), PathOf("run-a"));
    ASSERT_TRUE(holder.Answers());
    CopyProcess copy(Folder(), PathOf("run-b"));
    ASSERT_TRUE(copy.WaitFor("box The Company file: "));
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.WaitForExit(), 0);
    EXPECT_TRUE(holder.Answers()) << "the copy holding the files runs on";
    holder.Signal(SIGTERM);
    EXPECT_EQ(holder.WaitForExit(), 0);
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_TRUE(OrderFile() == orders);
}

} // namespace
