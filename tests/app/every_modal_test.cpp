// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and every kind of message box the program shows, met as a
// person meets them, in a copy of the program of its own (no test mode: the
// program's own loop waits for the person): each is opened and answered with
// Enter, with Esc and with its close box, F1 and its Help button are pressed
// while it is up, and the session ends (SIGTERM) while it is up. After every
// answer the files are what that answer leaves.
#include "resources/resource_ids.h"
#include "store/records.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class EveryModal;

// What an answer leaves: the files as they were, the modal still up, or a
// change the case checks.
enum class Left { Kept, Up, Changed };

struct ModalCase {
    const char* name;
    std::vector<std::string> open; // the first deed opens it; its "done" comes once all is over
    const char* shown;             // the start of the line that tells it is up
    const char* help;              // what F1 shows while it is up ("help KEYWORD"), null for nothing
    int helpButton;                // 0: none
    std::vector<std::string> fill; // what the person types (or queues) before each answer
    Left enter, esc, close;
    // After Enter: each line waited for, then the deed that answers what it tells.
    std::vector<std::pair<std::string, std::string>> afterEnter;
    std::vector<std::string> afterAnswer;           // what ends what is still up behind it once it is answered
    std::string dismiss;                            // what ends it where an answer left it up
    std::function<void(const EveryModal&)> changed; // the check of Enter's change
    const char* settings = "";
    bool backupSet = false;
};

void PrintTo(const ModalCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Click(int id) {
    return "click " + std::to_string(id);
}
std::string Type(int id, const std::string& text) {
    return "type " + std::to_string(id) + " " + text;
}
std::string Menu(int id) {
    return "menu " + std::to_string(id);
}

// The files an answer may change, byte for byte.
struct Files {
    std::string companies, orders, settings;
    bool printed, exported;
    bool operator==(const Files&) const = default;
};

// What differs, for a failure's message.
std::string Differences(const Files& a, const Files& b) {
    std::string told;
    if (a.companies != b.companies)
        told += "the company file; ";
    if (a.orders != b.orders)
        told += "the order file; ";
    if (a.settings != b.settings)
        told += "VANTREL.INI, from\n" + a.settings + "\nto\n" + b.settings + "\n";
    if (a.printed != b.printed)
        told += "printed.pdf; ";
    if (a.exported != b.exported)
        told += "companies.csv; ";
    return told;
}

class EveryModal : public MainWindowTest, public ::testing::WithParamInterface<ModalCase> {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        CompanyRecord acme = MakeCompany("Acme Tools", 1);
        SetFieldText(acme.OrderPhone, "555-0100");
        WriteCompanies({acme, MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits"), MakeOrder(1, "Gloves"), MakeOrder(2, "Paper")});
        WriteWholeFile(PathOf("WIN.INI"), "[windows]\r\ndevice=Vantrel PDF Printer,PDF,PDF:\r\n");
    }

    Files Now() const {
        return Files{CompanyFile(), OrderFile(), ReadWholeFile(PathOf("VANTREL.INI")),
                     FileExists(PathOf("printed.pdf")), FileExists(PathOf("companies.csv"))};
    }

    std::string Printed() const { return "savefile " + PathOf("printed.pdf"); }
    std::string Exported() const { return "savefile " + PathOf("companies.csv"); }

protected:
    // The settings file as the program leaves it, the transit times there
    // already: the window writes the built-in ones where they are missing.
    void WriteTheSettings(const std::string& lines) {
        WriteSettings("[Vantrel]\r\n" + lines +
                      "CompanyFile=~\r\nOrderFile=~\r\n\r\n[Transit]\r\nUPS-Ground=5\r\n"
                      "Default=10\r\nHandling=2\r\n");
    }

    // A backup set, made by a copy of the program as a deletion makes one: the
    // set holds the three orders, the order file keeps two.
    void MakeBackupSet() { ASSERT_TRUE(MakeBackupSetByADeletion(Folder(), PathOf("run-backup"))); }

    // The deeds a case's `fill` names, with the paths of this folder.
    std::string Deed(const std::string& deed) const {
        if (deed == "printed")
            return Printed();
        if (deed == "exported")
            return Exported();
        return deed;
    }

    void Send(CopyProcess& copy, const std::string& deed) { copy.Send(Deed(deed)); }

    // Sends the deed and waits until it is done; gives what the copy said meanwhile.
    std::string Do(CopyProcess& copy, const std::string& deed) {
        const std::size_t from = copy.Said().size();
        Send(copy, deed);
        EXPECT_TRUE(copy.WaitFor("done " + Deed(deed))) << deed << "; it said:\n" << copy.Said();
        return copy.Said().substr(from);
    }

    // Opens the case's modal from the main window, the first company and its
    // first order picked, and waits until it is up.
    void Open(CopyProcess& copy, const ModalCase& c) {
        Do(copy, "pick Acme Tools");
        Do(copy, "order 0");
        for (const std::string& deed : c.open)
            Send(copy, deed);
        ASSERT_TRUE(copy.WaitFor(c.shown)) << "it said:\n" << copy.Said();
    }

    // Whether it is still up: the copy answers from inside its loop before
    // the deed that opened it is done.
    bool StillUp(CopyProcess& copy, const ModalCase& c) {
        const std::size_t from = copy.Said().size();
        copy.Send("ping");
        EXPECT_TRUE(copy.WaitFor("pong"));
        return copy.Said().find("done " + Deed(c.open.front()), from) == std::string::npos;
    }

    void Finish(CopyProcess& copy, const ModalCase& c) {
        for (const std::string& deed : c.afterAnswer)
            Send(copy, deed);
        EXPECT_TRUE(copy.WaitFor("done " + Deed(c.open.front()))) << "it said:\n" << copy.Said();
    }

    // F1 and the Help button while it is up show its topic, and leave it up.
    void AskForHelp(CopyProcess& copy, const ModalCase& c) {
        const std::string byKey = Do(copy, "key f1");
        if (c.help == nullptr)
            EXPECT_EQ(byKey.find("help "), std::string::npos) << byKey;
        else
            EXPECT_NE(byKey.find(std::string(c.help) + "\n"), std::string::npos) << byKey;
        if (c.helpButton != 0) {
            const std::string byButton = Do(copy, Click(c.helpButton));
            EXPECT_NE(byButton.find(std::string(c.help) + "\n"), std::string::npos) << byButton;
        }
        EXPECT_TRUE(StillUp(copy, c)) << "help leaves it up";
    }

    // One answer: what it leaves, checked against the files.
    void Answer(CopyProcess& copy, const ModalCase& c, const std::string& deed, Left left, bool askForHelp) {
        SCOPED_TRACE(deed);
        const Files before = Now();
        ASSERT_NO_FATAL_FAILURE(Open(copy, c));
        if (askForHelp)
            AskForHelp(copy, c);
        for (const std::string& typed : c.fill)
            Do(copy, typed);
        const std::size_t sent = copy.Said().size();
        Send(copy, deed);
        // What Enter brings up (a question, the next dialog) is answered as it comes.
        if (deed == "key enter")
            for (const auto& [line, answer] : c.afterEnter) {
                EXPECT_TRUE(copy.WaitFor(line)) << "it said:\n" << copy.Said();
                Send(copy, answer);
            }
        if (copy.Said().find("done " + deed + "\n", sent) == std::string::npos)
            EXPECT_TRUE(copy.WaitFor("done " + deed)) << "it said:\n" << copy.Said();
        if (left == Left::Up) {
            EXPECT_TRUE(StillUp(copy, c)) << "it stays up";
            Send(copy, c.dismiss);
        }
        Finish(copy, c);
        if (left == Left::Changed && c.changed)
            c.changed(*this);
        else
            EXPECT_TRUE(Now() == before) << "changed: " << Differences(before, Now());
    }
};

TEST_P(EveryModal, EachAnswerLeavesTheFilesAsItShouldAndTheSessionsEndTheSafeOne) {
    const ModalCase& c = GetParam();
    WriteTheSettings(c.settings);
    if (c.backupSet)
        ASSERT_NO_FATAL_FAILURE(MakeBackupSet());
    CopyProcess copy(Folder(), PathOf("run"));
    ASSERT_TRUE(copy.Answers());
    Answer(copy, c, "key esc", c.esc, true);
    Answer(copy, c, "close", c.close, false);
    Answer(copy, c, "key enter", c.enter, false);

    // The end of the session while it is up: its safe answer changes nothing.
    const Files before = Now();
    ASSERT_NO_FATAL_FAILURE(Open(copy, c));
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.WaitForExit(), 0) << "it said:\n" << copy.Said();
    EXPECT_TRUE(Now() == before) << "the session's end changed " << Differences(before, Now());
}

void Prints(const EveryModal& t) {
    EXPECT_TRUE(t.Now().printed) << "printed.pdf";
}

const ModalCase Cases[] = {
    {.name = "About",
     .open = {Menu(IDM_ABOUT)},
     .shown = "dialog ABOUT",
     .help = "help Contents",
     .helpButton = 0,
     .enter = Left::Kept,
     .esc = Left::Up,
     .close = Left::Up,
     .dismiss = "key enter"},
    {.name = "FindCompany",
     .open = {Click(IDC_FINDCOMPANY)},
     .shown = "dialog FINDCUSTOMER",
     .help = "help Companies",
     .helpButton = 0,
     .fill = {Type(IDC_FINDTEXT, "Roe")},
     .enter = Left::Kept,
     .esc = Left::Kept,
     .close = Left::Kept},
    {.name = "FindOrder",
     .open = {Menu(IDM_FINDORDER)},
     .shown = "dialog FINDORDER",
     .help = "help Find Order",
     .helpButton = IDC_FINDORDERHELP,
     .fill = {Type(IDC_ORDERSEARCHTEXT, "Gloves")},
     .enter = Left::Up,
     .esc = Left::Kept,
     .close = Left::Kept,
     .dismiss = "key esc"},
    {.name = "Dial",
     .open = {Click(IDC_DIALORDER)},
     .shown = "dialog DIAL",
     .help = "help Companies",
     .helpButton = 0,
     .enter = Left::Kept,
     .esc = Left::Kept,
     .close = Left::Kept},
    {.name = "Label",
     .open = {Click(IDC_LABEL)},
     .shown = "dialog PRINTLABEL",
     .help = "help Labels",
     .helpButton = IDC_PRINTHELP,
     .fill = {"printed"},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed =
         [](const EveryModal& t) {
             Prints(t);
             EXPECT_NE(t.Now().settings.find("LabelPrinter=Vantrel PDF Printer on PDF:"), std::string::npos);
         }},
    {.name = "Envelope",
     .open = {Click(IDC_ENVELOPE)},
     .shown = "dialog PRINTENVELOPE",
     .help = "help Envelopes",
     .helpButton = IDC_PRINTHELP,
     .fill = {"printed"},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed =
         [](const EveryModal& t) {
             Prints(t);
             EXPECT_NE(t.Now().settings.find("EnvelopePrinter=Vantrel PDF Printer on PDF:"), std::string::npos);
         }},
    {.name = "Setup",
     .open = {Click(IDC_SETUP)},
     .shown = "dialog SETUP",
     .help = "help Setup",
     .helpButton = IDC_SETUPHELP,
     .fill = {Type(IDC_SETUPCOMPANYNAME, "Jane Roe Co")},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed =
         [](const EveryModal& t) {
             EXPECT_NE(t.Now().settings.find("CompanyName=Jane Roe Co\r\n"), std::string::npos) << t.Now().settings;
         }},
    {.name = "Transit",
     .open = {Click(IDC_SETUP), Click(IDC_SETUPTRANSIT)},
     .shown = "dialog TRANSIT",
     .help = "help Transit Times",
     .helpButton = IDC_TRANSITHELP,
     .fill = {Type(IDC_TRANSITDAYS, "7")},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .afterAnswer = {"key esc"},
     .changed =
         [](const EveryModal& t) {
             const std::string settings = t.Now().settings;
             const std::size_t at = settings.find("UPS-Ground=");
             ASSERT_NE(at, std::string::npos) << settings;
             const std::string days = settings.substr(at, settings.find('\r', at) - at);
             EXPECT_NE(days.find('7'), std::string::npos) << "the days typed are kept: " << days;
         }},
    {.name = "ReportDates",
     .open = {Click(IDC_REPORTS)},
     .shown = "dialog DATE",
     .help = "help Reports",
     .helpButton = IDC_REPORTHELP,
     .enter = Left::Kept,
     .esc = Left::Kept,
     .close = Left::Kept,
     .afterEnter = {{"dialog REPORT", "key esc"}}},
    {.name = "ReportListing",
     .open = {Click(IDC_REPORTS), Click(IDC_ALLORDERS), Click(IDC_ORDERREPORT)},
     .shown = "dialog REPORT",
     .help = "help Reports",
     .helpButton = 0,
     .fill = {"printed"},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed = Prints},
    {.name = "SpendingChart",
     .open = {Click(IDC_REPORTS), Click(IDC_ALLORDERS), Click(IDC_SPENDINGREPORT)},
     .shown = "dialog SPENDING",
     .help = "help Spending",
     .helpButton = IDC_SPENDINGHELP,
     .fill = {"printed"},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed = Prints},
    {.name = "Export",
     .open = {Menu(IDM_EXPORT)},
     .shown = "dialog TRANSFER",
     .help = "help Export and Import",
     .helpButton = IDC_TRANSFERHELP,
     .fill = {"exported"},
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .afterEnter = {{"box ", "key enter"}},
     .changed = [](const EveryModal& t) { EXPECT_TRUE(t.Now().exported) << "companies.csv"; }},
    {.name = "RestoreBackup",
     .open = {Menu(IDM_RESTOREBACKUP)},
     .shown = "dialog RESTOREBACKUP",
     .help = "help Backups",
     .helpButton = IDC_RESTOREHELP,
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .afterEnter = {{"box Restore the backup", "key enter"}},
     .changed =
         [](const EveryModal& t) {
             EXPECT_EQ(t.Now().orders.size(), 3 * sizeof(OrderRecord)) << "the order the set kept is back";
         },
     .backupSet = true},
    // The message boxes, one of each kind the program shows.
    {.name = "YesNoBox",
     .open = {Click(IDC_DELETEORDER)},
     .shown = "box Delete order?",
     .help = nullptr,
     .helpButton = 0,
     .enter = Left::Changed,
     .esc = Left::Up,
     .close = Left::Up,
     .dismiss = "answer " + std::to_string(IDNO),
     .changed =
         [](const EveryModal& t) {
             EXPECT_EQ(t.Now().orders.size(), 2 * sizeof(OrderRecord)) << "Yes, the default, deleted it";
         }},
    {.name = "OkCancelBox",
     .open = {Click(IDC_ENVELOPE), "printed", Click(IDC_PRINTOK)},
     .shown = "box Text may be too large for envelope.",
     .help = nullptr,
     .helpButton = 0,
     .enter = Left::Changed,
     .esc = Left::Kept,
     .close = Left::Kept,
     .changed = Prints,
     // The envelope too tall for its text, and what the dialog's OK writes
     // before it prints, so that the files tell the box's answer alone.
     .settings = "EnvelopeHeight=0.5\r\nEnvelopeWidth=9.50\r\nEnvelopeFontHeight=13\r\nEnvelopePrintReturn=1\r\n"
                 "EnvelopeOrient=1\r\nEnvelopePrinter=Vantrel PDF Printer on PDF:\r\n"},
    {.name = "OkBox",
     .open = {Click(IDC_FINDCOMPANY), Type(IDC_FINDTEXT, "zzz"), Click(IDC_FINDFIRST)},
     .shown = "box No match found",
     .help = nullptr,
     .helpButton = 0,
     .enter = Left::Kept,
     .esc = Left::Kept,
     .close = Left::Kept,
     .afterAnswer = {"key esc"}},
};

// The program's loop turns while a question is up: the splash screen's
// timer closes it after its two seconds though a question asked before then
// is still waiting for its answer. (On a machine so slow that the question
// comes after the splash has gone, the test shows nothing, and passes.)
TEST_F(EveryModal, TheSplashScreenGoesOnTimeWhileAQuestionIsUp) {
    WriteTheSettings("");
    const std::string companies = CompanyFile();
    CopyProcess copy(Folder(), PathOf("run"));
    copy.Send("pick Acme Tools");
    copy.Send(Click(IDC_DELETECOMPANY));
    ASSERT_TRUE(copy.WaitFor("box Delete company")) << "it said:\n" << copy.Said();
    if (copy.Said().find("gone SPLASH") == std::string::npos)
        EXPECT_TRUE(copy.WaitFor("gone SPLASH", std::chrono::seconds(10))) << "it said:\n" << copy.Said();
    EXPECT_EQ(copy.Said().find("done " + Click(IDC_DELETECOMPANY)), std::string::npos) << "the question is still up";
    copy.Send("answer " + std::to_string(IDNO));
    EXPECT_TRUE(copy.WaitFor("done " + Click(IDC_DELETECOMPANY)));
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.WaitForExit(), 0);
    EXPECT_TRUE(CompanyFile() == companies);
}

// The file dialogs of Export and Import, up for a person, when the session
// ends: Cancel, and nothing is written or taken.
TEST_F(EveryModal, TheSessionsEndWhileAFileDialogIsUpCancelsIt) {
    WriteTheSettings("");
    WriteWholeFile(PathOf("companies.csv"), "CompanyName\r\nZeta Parts\r\n");
    const struct {
        int command;
        const char* shown;
    } dialogs[] = {{IDM_EXPORT, "file Export Companies"}, {IDM_IMPORT, "file Import Companies"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.shown);
        const Files before = Now();
        const std::string csv = ReadWholeFile(PathOf("companies.csv"));
        CopyProcess copy(Folder(), PathOf("run"));
        ASSERT_TRUE(copy.Answers());
        copy.Send(Menu(d.command));
        ASSERT_TRUE(copy.WaitFor("dialog TRANSFER"));
        copy.Send("key enter");
        ASSERT_TRUE(copy.WaitFor(d.shown)) << "it said:\n" << copy.Said();
        copy.Signal(SIGTERM);
        EXPECT_EQ(copy.WaitForExit(), 0) << "it said:\n" << copy.Said();
        EXPECT_TRUE(Now() == before) << "changed: " << Differences(before, Now());
        EXPECT_EQ(ReadWholeFile(PathOf("companies.csv")), csv);
        EXPECT_EQ(copy.Said().find("box "), std::string::npos) << "nothing is told: " << copy.Said();
    }
}

INSTANTIATE_TEST_SUITE_P(Modals, EveryModal, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

} // namespace
