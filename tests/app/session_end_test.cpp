// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the session (SIGTERM, SIGHUP) while a question or a dialog is up,
// in a copy of the program of its own: what is up gets its safe answer (No,
// Cancel), the records are saved as on any close, and the program ends with 0.
#include "resources/resource_ids.h"
#include "store/records.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"

#include <csignal>
#include <ostream>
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

// Every question and dialog a session's end can meet in the window. The
// answer it gets is nobody's: what was typed in the window (the contact of
// the company, the number of its order) is saved by the close, as when
// nothing is up, and nothing else changes.
struct EndCase {
    const char* name;
    int signal;
    std::vector<std::string> deeds; // the last one brings up what is then up
    const char* shown;              // the start of the line that says it is up
    const char* settings = "";      // VANTREL.INI's lines before the start
    bool backupSet = false;         // a backup set is made first
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Click(int id) {
    return "click " + std::to_string(id);
}

class SessionEndWhileAsking : public SessionEnd, public ::testing::WithParamInterface<EndCase> {
protected:
    // A backup set, made by a copy of the program as a deletion makes one;
    // the orders are then laid down again as they were.
    void MakeBackupSet() {
        const std::string orders = OrderFile();
        ASSERT_TRUE(MakeBackupSetByADeletion(Folder(), PathOf("run-backup")));
        WriteWholeFile(PathOf("order.db"), orders);
    }
};

TEST_P(SessionEndWhileAsking, AnswersWithTheSafeChoiceSavesWhatWasTypedAndEnds) {
    const EndCase& c = GetParam();
    WriteSettings(std::string("[Vantrel]\r\n") + c.settings);
    WriteWholeFile(PathOf("WIN.INI"), "[windows]\r\ndevice=Vantrel PDF Printer,PDF,PDF:\r\n");
    if (c.backupSet)
        ASSERT_NO_FATAL_FAILURE(MakeBackupSet());
    CopyProcess copy(Folder(), PathOf("run"));
    ASSERT_TRUE(copy.Answers());
    copy.Send("pick Acme Tools");
    copy.Send("order 0");
    copy.Send("type " + std::to_string(IDC_CONTACT) + " Jane Roe");
    copy.Send("type " + std::to_string(IDC_ORDERNUMBER) + " A-17");
    for (const std::string& deed : c.deeds)
        copy.Send(deed == "savefile" ? "savefile " + PathOf("printed.pdf") : deed);
    ASSERT_TRUE(copy.WaitFor(c.shown)) << "what the last deed brings up; it said:\n" << copy.Said();

    copy.Signal(c.signal);
    EXPECT_EQ(copy.WaitForExit(), 0);

    ASSERT_EQ(CompanyFile().size(), 2 * sizeof(CompanyRecord)) << "no company went";
    EXPECT_EQ(FieldText(StoredCompany(0).Contact), "Jane Roe") << "the edit was saved as on any close";
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Roe Supply");
    ASSERT_EQ(OrderFile().size(), 2 * sizeof(OrderRecord)) << "no order went";
    EXPECT_EQ(FieldText(StoredOrder(0).OrderNumber), "A-17");
    EXPECT_EQ(FieldText(StoredOrder(0).Description), "Drill bits");
    EXPECT_EQ(FieldText(StoredOrder(1).Description), "Gloves");
    EXPECT_FALSE(FileExists(PathOf("printed.pdf"))) << "Cancel prints nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEndWhileAsking,
    ::testing::Values(
        EndCase{"QuestionOnTerm", SIGTERM, {Click(IDC_DELETEORDER)}, "box Delete order?"},
        EndCase{"DeleteCompanyOnTerm", SIGTERM, {Click(IDC_DELETECOMPANY)}, "box Delete company and all its orders?"},
        EndCase{"DeleteCompanyOnHangUp", SIGHUP, {Click(IDC_DELETECOMPANY)}, "box Delete company and all"},
        EndCase{"DialogOnHangUp", SIGHUP, {Click(IDC_FINDCOMPANY)}, "dialog FINDCUSTOMER"},
        EndCase{"BoxOfADialogOnTerm",
                SIGTERM,
                {Click(IDC_FINDCOMPANY), "type " + std::to_string(IDC_FINDTEXT) + " zzz", Click(IDC_FINDFIRST)},
                "box No match found"},
        EndCase{"RestoreQuestionOnTerm",
                SIGTERM,
                {"menu " + std::to_string(IDM_RESTOREBACKUP), Click(IDC_RESTORE)},
                "box Restore the backup",
                "",
                true},
        EndCase{"PrintAnywayOnHangUp",
                SIGHUP,
                {Click(IDC_ENVELOPE), "savefile", Click(IDC_PRINTOK)},
                "box Text may be too large for envelope.",
                "EnvelopeHeight=0.5\r\n"},
        EndCase{"SqueezeOnTerm",
                SIGTERM,
                {Click(IDC_LABEL), "savefile", Click(IDC_PRINTOK)},
                "box Label text may be too large",
                "LabelHeight=0.2\r\n"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A person's No is a choice: the company is shown again as stored, and the
// session's end later, with nothing up, has nothing of the edit to save.
TEST_F(SessionEnd, APersonsNoToDeletingACompanyStillShowsItAsStored) {
    const std::string companies = CompanyFile();
    CopyProcess copy(Folder(), PathOf("run"));
    ASSERT_TRUE(copy.Answers());
    copy.Send("pick Acme Tools");
    copy.Send("type " + std::to_string(IDC_CONTACT) + " Jane Roe");
    copy.Send(Click(IDC_DELETECOMPANY));
    ASSERT_TRUE(copy.WaitFor("box Delete company and all its orders?"));
    copy.Send("answer " + std::to_string(IDNO));
    ASSERT_TRUE(copy.WaitFor("done answer"));
    ASSERT_TRUE(copy.Answers());
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.WaitForExit(), 0);
    EXPECT_TRUE(CompanyFile() == companies);
}

// A data file that ends in an incomplete record may be no file of the
// program's: nobody agreed to change it, so at the session's end its question
// is answered No and nothing is written, what was typed included, as when
// the session ends with nothing up.
TEST_F(SessionEnd, TheQuestionBeforeChangingAnOddFileChangesNothing) {
    WriteWholeFile(PathOf("company.db"), CompanyFile() + "partial");
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    CopyProcess copy(Folder(), PathOf("run"));
    ASSERT_TRUE(copy.Answers());
    copy.Send("pick Acme Tools");
    copy.Send("type " + std::to_string(IDC_CONTACT) + " Jane Roe");
    copy.Send("pick Roe Supply");
    ASSERT_TRUE(copy.WaitFor("box The Company file: ")) << copy.Said();
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.WaitForExit(), 0);
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_TRUE(OrderFile() == orders);
    EXPECT_FALSE(FileExists(PathOf("company.db.bak"))) << "no copy was kept: nothing was to change";
}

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
