// SPDX-License-Identifier: GPL-3.0-or-later
// Find and Find Next in file order, and F5 through the outstanding orders.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "search/find_company.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <string>

namespace {

// Searches for "roe" match position 0 through the contact Jane Roe and position 1 through the
// company name, but not position 2. The tests below count on exactly these two hits.
class FindCompanyTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // In file order; the list shows them sorted.
        WriteCompanies(
            {MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2), MakeCompany("Baker Bros", 3)});
        Start();
    }

    struct Opened {
        std::string text;
        bool nextEnabled = false;
    };

    // Opens the dialog, notes what it offers, then presses `button` with
    // `text` (IDOK is Enter and IDCANCEL Esc: PressDialogCommand).
    Opened Find(int button, const char* text) {
        Opened opened;
        // The action fills the local result by reference. It runs before Command returns, so the
        // result is complete when Find hands it back.
        SetNextDialogAction("FINDCUSTOMER", [&](HWND dialog) {
            char shown[64] = "";
            GetDlgItemText(dialog, IDC_FINDTEXT, shown, sizeof shown);
            opened.text = shown;
            opened.nextEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_FINDNEXT)) != FALSE;
            // A null text leaves what the dialog already shows, so Find Next repeats the
            // remembered search. An empty string is different: it clears the edit, and an empty
            // text matches every company.
            if (text != nullptr)
                SetDlgItemText(dialog, IDC_FINDTEXT, text);
            PressDialogCommand(dialog, button);
        });
        Command(IDC_FINDCOMPANY);
        return opened;
    }
};

} // namespace

TEST_F(FindCompanyTest, FindThenFindNextInFileOrder) {
    Find(IDC_FINDFIRST, "roe");
    // Positions count from 0 in the file, not in the sorted list, and -1 means there is no hit to
    // go on from.
    EXPECT_EQ(App.LastFoundPosition, 0);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools"); // by its contact
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Acme Tools");

    const Opened again = Find(IDC_FINDNEXT, nullptr);
    // The search upper-cases its text in place, and the dialog opens again with that text.
    EXPECT_EQ(again.text, "ROE");
    EXPECT_TRUE(again.nextEnabled);
    EXPECT_EQ(App.LastFoundPosition, 1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply"); // by its name

    // The search goes on after position 1; Baker Bros doesn't match, so the position falls back to
    // -1 and the message differs from that of a first search.
    Find(IDC_FINDNEXT, nullptr);
    EXPECT_EQ(App.LastFoundPosition, -1);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "No other matches found");
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Find Company");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONINFORMATION);

    // Afresh after a miss.
    const Opened fresh = Find(IDC_FINDCANCEL, nullptr);
    EXPECT_EQ(fresh.text, "");
    EXPECT_FALSE(fresh.nextEnabled);
}

TEST_F(FindCompanyTest, AnEmptyTextStepsThroughTheCompaniesInFileOrder) {
    Find(IDC_FINDFIRST, "");
    EXPECT_EQ(App.LastFoundPosition, 0);
    Find(IDC_FINDNEXT, nullptr);
    EXPECT_EQ(App.LastFoundPosition, 1);
    Find(IDC_FINDNEXT, nullptr);
    EXPECT_EQ(App.LastFoundPosition, 2);
    // Baker Bros is second in the sorted list but last in the file, so ending here shows that the
    // steps follow the file.
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Baker Bros");
}

TEST_F(FindCompanyTest, NoMatchAndCancel) {
    Find(IDC_FINDFIRST, "nobody");
    EXPECT_EQ(App.LastFoundPosition, -1);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "No match found");
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    // A hit at position 2 is needed first: after the miss above the position is already -1, and
    // the cancel would show nothing.
    Find(IDC_FINDFIRST, "baker");
    Find(IDCANCEL, nullptr);
    EXPECT_EQ(App.LastFoundPosition, -1);
}

TEST_F(FindCompanyTest, EnterPressesFindNextAfterAHit) {
    Find(IDC_FINDFIRST, "roe");
    // If Enter ran a first search again, "roe" would give position 0; position 1 shows that it
    // went on.
    Find(IDOK, nullptr);
    EXPECT_EQ(App.LastFoundPosition, 1);
}

TEST_F(FindCompanyTest, FindCompanySearchesAfterTheStartAndUpperCasesTheText) {
    // A writable array, since FindCompany changes the text it is given.
    char text[30] = "bRoS";
    // The start position itself is left out, so -1 searches from the first record. In the same
    // way, starting at 0 with "roe" skips Acme Tools and gives 1.
    EXPECT_EQ(FindCompany(-1, text), 2);
    EXPECT_STREQ(text, "BROS");
    char roe[30] = "roe";
    EXPECT_EQ(FindCompany(0, roe), 1);
    EXPECT_EQ(FindCompany(2, roe), -1);
    // A start beyond the last record is a plain miss, the same as starting at the last one.
    EXPECT_EQ(FindCompany(5, roe), -1);
}

// The dialog opened again after a hit gives Find Next the default-button
// look: Enter in the edit presses it.
TEST_F(FindCompanyTest, AfterAHitEnterInTheEditPressesFindNext) {
    Find(IDC_FINDFIRST, "roe");
    ASSERT_EQ(App.LastFoundPosition, 0);
    // This presses the key itself instead of sending the IDOK command as Find does, so the focus
    // and the default button both have to be right for the search to run.
    SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_FINDTEXT));
        UserPressKey(dialog, VK_RETURN);
        PumpMessages();
    });
    Command(IDC_FINDCOMPANY);
    EXPECT_EQ(App.LastFoundPosition, 1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// The last found position is a place in the file: after its company was
// deleted it names the company that moved up into it, and Find Next goes on
// after that one.
TEST_F(FindCompanyTest, AfterTheFoundCompanyIsDeletedFindNextGoesOnAfterItsPlace) {
    Find(IDC_FINDFIRST, "roe");
    ASSERT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    // Roe Supply has moved from position 1 to 0. The next search starts at 1, where Baker Bros now
    // is, and so passes over Roe Supply although it matches.
    ASSERT_EQ(FieldText(StoredCompany(0).CompanyName), "Roe Supply");
    EXPECT_EQ(App.LastFoundPosition, 0);
    Find(IDC_FINDNEXT, nullptr);
    EXPECT_EQ(App.LastFoundPosition, -1);
    // The first box is the question before the delete, so the search's message is at index 1.
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[1].text, "No other matches found");
}

// A company file that cannot be opened: its own message, then no match.
TEST_F(FindCompanyTest, ACompanyFileThatCannotBeOpenedIsToldThenNoMatch) {
    SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) {
        SetDlgItemText(dialog, IDC_FINDTEXT, "roe");
        // The fault is set just before the click and cleared right after it, so opening the dialog
        // and the later checks don't meet it.
        FailFileCallOf("_lopen", 1, 13 /* EACCES */, true);
        ClickDialogButton(dialog, IDC_FINDFIRST);
        ClearFileFaults();
    });
    Command(IDC_FINDCOMPANY);
    EXPECT_EQ(App.LastFoundPosition, -1);
    // Only the first and the last box are checked, which leaves room for others between them.
    ASSERT_GE(RecordedMessageBoxes().size(), 2u);
    EXPECT_NE(RecordedMessageBoxes().front().text.find("Company file"), std::string::npos);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "No match found");
    EXPECT_EQ(RecordedMessageBoxes().back().caption, "Find Company");
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
}

// Kept apart from FindCompanyTest because that fixture writes companies and starts the program in
// its SetUp. Here no company is written and the test calls Start itself.
class FindCompanyEmpty : public MainWindowTest {};

class FindCompanyMany : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::vector<CompanyRecord> companies;
        for (int i = 0; i < 35; ++i) {
            // The record at position 30 has no digits in its name, so "thirty" hits it alone,
            // while every other name shows its own position.
            const std::string name = i == 30 ? "Thirty Supply" : "Firm " + std::to_string(i);
            companies.push_back(MakeCompany(name.c_str(), static_cast<std::int16_t>(i + 1)));
        }
        // A name that holds the first 29 characters of a 30-character search text.
        SetFieldText(companies[33].CompanyName, "abcdefghijklmnopqrstuvwxyz012 Ltd");
        WriteCompanies(companies);
        Start();
    }

    // Types the text as a user would, because SetDlgItemText isn't held to an edit's text limit.
    // The edit is cleared first, or the typed text would join the remembered one.
    void PressInDialog(int button, const char* typed) {
        SetNextDialogAction("FINDCUSTOMER", [=](HWND dialog) {
            SetDlgItemText(dialog, IDC_FINDTEXT, "");
            UserTypeText(GetDlgItem(dialog, IDC_FINDTEXT), typed);
            ClickDialogButton(dialog, button);
        });
        Command(IDC_FINDCOMPANY);
    }
};

TEST_F(FindCompanyMany, FindNextAfterAMatchAtPosition30GoesOnAt31) {
    PressInDialog(IDC_FINDFIRST, "thirty");
    ASSERT_EQ(App.LastFoundPosition, 30);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Thirty Supply");
    // Nothing is typed, so the cleared edit matches any company and the hit is simply the record
    // after 30.
    PressInDialog(IDC_FINDNEXT, "");
    EXPECT_EQ(App.LastFoundPosition, 31);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Firm 31");
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Firm 31");
}

TEST_F(FindCompanyMany, ASearchTextAtTheEditsLimitIsSearchedWithItsFirst29Characters) {
    // Of the 33 characters typed, 29 are searched: 26 letters and "012". The stored name has a
    // space where the typed text has "3", so a search with 30 characters would miss it.
    PressInDialog(IDC_FINDFIRST, "abcdefghijklmnopqrstuvwxyz0123456");
    EXPECT_EQ(std::string(App.FindSearchText), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    EXPECT_EQ(App.LastFoundPosition, 33);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "abcdefghijklmnopqrstuvwxyz012 Ltd");
}

TEST_F(FindCompanyEmpty, ShowsNoMatchFound) {
    Start();
    SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) { ClickDialogButton(dialog, IDC_FINDFIRST); });
    Command(IDC_FINDCOMPANY);
    // Exactly one box: having no companies is told as a miss, without the Company file message of
    // the failed open.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "No match found");
}

namespace {

// SetUp stops short of Start, because each test first writes its own orders. An order's number
// decides which company is shown with it.
class NextOutstanding : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Alpha", 1), MakeCompany("Bravo", 2), MakeCompany("Charlie", 3),
                        MakeCompany("Delta", 4), MakeCompany("Echo", 5)});
    }

    void PressF5() {
        // A 1 in the high word and a zero lParam are what Windows sends for an accelerator key, so
        // this takes the path of the key without needing the focus.
        SendMessage(Main(), WM_COMMAND, MAKEWPARAM(IDM_NEXTOUTSTANDING, 1), 0);
        PumpMessages();
    }
};

} // namespace

TEST_F(NextOutstanding, WalksTheOutstandingOrdersInFileOrder) {
    // An order is outstanding unless its status is Arrived in any letter case, and an empty status
    // counts too. Positions 0 and 2 are skipped, which leaves 1, 3 and 4.
    WriteOrders({MakeOrder(1, "zero", "Arrived"), MakeOrder(2, "one", "Shipped"), MakeOrder(3, "two", "arrived"),
                 MakeOrder(4, "three", ""), MakeOrder(5, "four", "Lost")});
    Start();
    struct Expect {
        int position;
        const char* company;
        const char* description;
    };
    // The fourth press finds nothing after position 4 and resets to -1, so the fifth starts from
    // the top and finds position 1 again.
    const Expect presses[] = {
        {1, "Bravo", "one"}, {3, "Delta", "three"}, {4, "Echo", "four"}, {-1, nullptr, nullptr}, {1, "Bravo", "one"},
    };
    for (const Expect& e : presses) {
        PressF5();
        EXPECT_EQ(App.NextOutstandingPos, e.position);
        // A press without a hit has no company or order to compare, only the position.
        if (e.company == nullptr)
            continue;
        EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), e.company);
        EXPECT_EQ(Text(IDC_COMPANYNAME), e.company);
        EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), e.description);
        EXPECT_EQ(Text(IDC_DESCRIPTION), e.description);
        EXPECT_TRUE(Enabled(IDC_DESCRIPTION));
        // The unary plus passes a copy of the value, since the macro binds its arguments by
        // reference.
        EXPECT_EQ(+App.CurrentOrder.Position, e.position);
    }
}

TEST_F(NextOutstanding, AllArrivedOnlyBeeps) {
    WriteOrders({MakeOrder(1, "zero", "Arrived"), MakeOrder(2, "one", "ARRIVED")});
    Start();
    // Each miss leaves the position at -1, so every press searches the whole file again, and none
    // of them selects a company.
    for (int i = 0; i < 3; ++i) {
        PressF5();
        EXPECT_EQ(App.NextOutstandingPos, -1);
        EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    }
}

TEST_F(NextOutstanding, WhileANewCompanyIsEnteredItIsSavedFirst) {
    WriteOrders({MakeOrder(2, "one", "Shipped")});
    Start();
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Foxtrot");
    PressF5();
    // The five companies take positions 0 to 4, so the new one is stored at 5. F5 then shows Bravo
    // in its place, which is why the name is read from the file.
    EXPECT_EQ(FieldText(StoredCompany(5).CompanyName), "Foxtrot");
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Bravo");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "one");
    // The list and the company buttons stay disabled until Done.
    EXPECT_FALSE(Enabled(IDC_COMPANYLIST));
    EXPECT_FALSE(Enabled(IDC_NEWCOMPANY));
    EXPECT_TRUE(Visible(IDC_DONECOMPANY));
}

// An order of no company: the search shows the file's last company, does not
// find the order in its list and starts afresh, so the next press comes back to it.
TEST_F(NextOutstanding, AnOrderOfNoCompanyShowsTheLastCompanyAndStartsAfresh) {
    // No company has number 99. As the position goes back to -1, the second press meets this same
    // record and never reaches the order at position 1.
    WriteOrders({MakeOrder(99, "of nobody", "Shipped"), MakeOrder(2, "one", "Shipped")});
    Start();
    for (int press = 0; press < 2; ++press) {
        PressF5();
        EXPECT_EQ(App.NextOutstandingPos, -1) << press;
        EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Echo") << press;
        EXPECT_EQ(Text(IDC_COMPANYNAME), "Echo") << press;
        EXPECT_EQ(Selected(IDC_ORDERLIST), -1) << press;
        EXPECT_EQ(+App.CurrentOrder.Position, -1) << press;
    }
}

TEST_F(NextOutstanding, AfterTheLastRecordWasFoundTheNextPressBeepsAndTheOneAfterStartsAgain) {
    WriteOrders({MakeOrder(1, "zero", "Shipped"), MakeOrder(2, "one", "Arrived"), MakeOrder(3, "two", "Lost")});
    Start();
    // Unlike in the walk above, the hit at 2 is the very last record, so the next search begins
    // past the end of the file. It must miss once before starting over at 0.
    const int expected[] = {0, 2, -1, 0};
    for (int position : expected) {
        PressF5();
        EXPECT_EQ(App.NextOutstandingPos, position);
    }
    EXPECT_EQ(Text(IDC_DESCRIPTION), "zero");
}
