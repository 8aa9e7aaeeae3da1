// SPDX-License-Identifier: GPL-3.0-or-later
// Find Order from the real main window: Shift+F3 or the system menu, the
// dialog driven through its widgets, and the company and order it shows.
#include "app/app_state.h"
#include "app/winmain.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/app/main_window_fixture.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the program's main window over small data files and drives Find Order inside it, then
// checks what the window, the stored files and App hold afterwards. SetUp writes two companies and
// four orders before Start, so a test knows each record's position in its file. WithFindOrder
// registers the steps for the next dialog and then presses the key, because the steps run while
// the dialog is open. Search and Lines work on that open dialog, and ExpectShown checks the main
// window once it has closed.
class FindOrderTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // In file order; the company list shows them sorted.
        WriteCompanies({MakeCompany("Roe Supply", 2), MakeCompany("Acme Tools", 1)});
        // Positions in the order file are Hammer 0, Nails 1, Saw 2 and Drill 3. The tests compare
        // App and the stored records against these numbers, so a new order belongs at the end.
        std::vector<OrderRecord> orders = {MakeOrder(1, "Hammer", "Shipped"), MakeOrder(2, "Nails"),
                                           MakeOrder(1, "Saw"), MakeOrder(1, "Drill", "Arrived")};
        // The same number stands in two different fields of two orders that are not neighbours, so
        // one search has to look at both fields and pass over Nails between them.
        SetFieldText(orders[0].PONumber, "30424");
        SetFieldText(orders[2].OrderNotes, "goes with po 30424");
        // A fixed arrival date in the past, so that replacing it with the current date would show.
        SetFieldText(orders[3].ArrivedOn, "01/20/26");
        WriteOrders(orders);
        Start();
        // One message through the loop, which gives the keys to TranslateAccelerator.
        PostMessage(Main(), WM_NULL, 0, 0);
        // WM_QUIT is handed out only after the posted messages, so the loop handles WM_NULL first
        // and then returns the exit code 0.
        PostQuitMessage(0);
        ASSERT_EQ(RunMessageLoop(), 0);
    }

    // Opens Find Order with Shift+F3 and runs `use` in it, as a person would.
    void WithFindOrder(const std::function<void(HWND dialog)>& use) {
        // Without this flag a dialog that never opened would skip every check inside `use` and the
        // test would still pass.
        bool opened = false;
        SetNextDialogAction("FINDORDER", [&](HWND dialog) {
            opened = true;
            use(dialog);
        });
        UserPressKey(Main(), VK_F3, true);
        PumpMessages();
        EXPECT_TRUE(opened) << "Shift+F3 opens Find Order";
    }

    static void Search(HWND dialog, const char* text) {
        // Typing goes into whatever the field already holds, so it is emptied first and the search
        // text is exactly `text`.
        SetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, "");
        UserTypeText(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT), text);
        UserClick(GetDlgItem(dialog, IDC_FINDORDERS));
    }

    static std::vector<std::string> Lines(HWND dialog) {
        std::vector<std::string> lines;
        // An empty list gives 0 and a failed call LB_ERR, which is -1; in both cases the loop does
        // not run and the result is empty.
        const auto count = SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char line[256] = "";
            SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(line));
            lines.emplace_back(line);
        }
        return lines;
    }

    // The main window shows the company and the order, both picked in their
    // lists (an arrived order is listed in square brackets).
    void ExpectShown(const char* company, const char* order, const char* listed = nullptr) {
        EXPECT_EQ(Text(IDC_COMPANYNAME), company);
        EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), company);
        EXPECT_EQ(Text(IDC_DESCRIPTION), order);
        // The list may show other text than the description field: Drill is "Drill" in the field
        // but "[Drill]" in the list, so callers pass `listed` for an arrived order.
        EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), listed != nullptr ? listed : order);
        EXPECT_TRUE(Enabled(IDC_DESCRIPTION)) << "the order can be edited, as after a pick";
        EXPECT_TRUE(Enabled(IDC_NEWORDER));
        EXPECT_TRUE(Enabled(IDC_LABEL));
    }
};

TEST_F(FindOrderTest, FindListsEveryMatchingOrderInFileOrderAndShowPicksTheOne) {
    WithFindOrder([](HWND dialog) {
        EXPECT_EQ(ShownText(dialog), "Find Order");
        Search(dialog, "30424");
        // Hammer matches by its PO number and Saw by its notes. Saw has no status, so its line
        // ends after the date.
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"Acme Tools - Hammer - 01/15/26 - Shipped",
                                                           "Acme Tools - Saw - 01/15/26"}));
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_GETCURSEL, 0, 0), 0) << "the first line is picked";
        UserSelectListItem(GetDlgItem(dialog, IDC_FOUNDORDERS), 1);
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
    });
    EXPECT_EQ(UnansweredDialogs(), 0);
    ExpectShown("Acme Tools", "Saw");
    EXPECT_EQ(App.CurrentOrder.Position, 2);
    // Acme Tools was written second, so its position is 1 although the sorted company list shows
    // it first.
    EXPECT_EQ(App.CurrentCompany.Position, 1);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(FindOrderTest, TheCompanysNameFindsAllItsOrders) {
    WithFindOrder([](HWND dialog) {
        // Neither the case nor the missing end of the name matters. The words are in no order's
        // own text; Nails is found through its company identifier, 2.
        Search(dialog, "ROE sup");
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Roe Supply - Nails - 01/15/26"});
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
    });
    ExpectShown("Roe Supply", "Nails");
}

TEST_F(FindOrderTest, EnterFindsThenShowsAndADoubleClickShowsTheLine) {
    WithFindOrder([](HWND dialog) {
        // The newline is typed as Enter, which here starts the search.
        UserTypeText(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT), "drill\n");
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Acme Tools - Drill - 01/15/26 - Arrived"});
        // The same key now shows the picked line, with no click in between.
        UserPressKey(dialog, VK_RETURN);
    });
    ExpectShown("Acme Tools", "Drill", "[Drill]");

    WithFindOrder([](HWND dialog) {
        EXPECT_EQ(ShownText(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT)), "drill") << "the text is kept";
        Search(dialog, "nails");
        // The point lies in the first line of the list, and Nails is the only line there.
        UserDoubleClick(GetDlgItem(dialog, IDC_FOUNDORDERS), POINT{4, 4});
    });
    ExpectShown("Roe Supply", "Nails");
}

// Showing an order once gave an arrived one today's date: the order fields,
// disabled while its company was shown, had reported their status list
// closed, and the check that follows a choice of status ran on the order.
TEST_F(FindOrderTest, AnArrivedOrderIsShownAsStoredAndShowingItChangesNothing) {
    // The whole file is kept, so a change to any field of any order would show in the comparison
    // at the end.
    const std::string before = OrderFile();
    WithFindOrder([](HWND dialog) {
        Search(dialog, "drill");
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
    });
    // Messages still queued by showing the order are handled first, so a late change to its fields
    // is seen by the checks below.
    PumpMessages();
    ExpectShown("Acme Tools", "Drill", "[Drill]");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "01/20/26");
    // Leaving the order is what saves edited fields, so an order wrongly marked as changed would
    // reach the file here.
    PickCompany("Roe Supply");
    EXPECT_EQ(OrderFile(), before) << "nothing to save";
}

TEST_F(FindOrderTest, ThePreviousRecordsAreSavedFirstAsAPickSavesThem) {
    PickCompany("Roe Supply");
    // Nails is the only order of Roe Supply, so it is item 0 of the order list but record 1 of the
    // file.
    PickOrder(0);
    SetText(IDC_CITY, "Shelbyville");
    // Both edits are left in their fields; no command here saves them before the dialog opens.
    SetText(IDC_INVOICENUMBER, "INV-9");
    WithFindOrder([](HWND dialog) {
        Search(dialog, "inv-9"); // what was typed is found
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Roe Supply - Nails - 01/15/26"});
        Search(dialog, "hammer");
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
    });
    // The records are read from the files by position: Roe Supply is company 0 and Nails is order
    // 1.
    EXPECT_EQ(FieldText(StoredCompany(0).City), "Shelbyville");
    EXPECT_EQ(FieldText(StoredOrder(1).InvoiceNumber), "INV-9");
    ExpectShown("Acme Tools", "Hammer");
}

TEST_F(FindOrderTest, NoMatchSaysSoAndCancelLeavesTheWindowAsItWas) {
    PickCompany("Roe Supply");
    WithFindOrder([](HWND dialog) {
        Search(dialog, "chainsaw");
        // The next lines read element 0, so a missing message box has to end these steps here.
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "No matching order found.");
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Find Order");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONINFORMATION);
        EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays for another try";
        EXPECT_TRUE(Lines(dialog).empty());
        // With no line in the list there is nothing to show.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SHOWORDER)));
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
    // -1 means that no order was chosen, so the main window has none to go to.
    EXPECT_EQ(App.FoundOrderPosition, -1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    EXPECT_EQ(Selected(IDC_ORDERLIST), -1);
}

// The text of the last search comes back selected: what is typed next
// replaces it, at the next opening and after a search that found nothing.
TEST_F(FindOrderTest, TypingReplacesTheTextOfferedAgain) {
    WithFindOrder([](HWND dialog) {
        Search(dialog, "chainsaw");
        // Typed directly and not through Search, which empties the field and would hide whether
        // the old text was selected.
        UserTypeText(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT), "hammer");
        UserClick(GetDlgItem(dialog, IDC_FINDORDERS));
        // Only Hammer matches "hammer"; the two words run together would match nothing and leave
        // the list empty.
        EXPECT_EQ(Lines(dialog).size(), 1u) << "hammer, not chainsawhammer";
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
    WithFindOrder([](HWND dialog) {
        char offered[64] = "";
        GetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, offered, sizeof offered);
        // Cancel does not discard the text: the last search is offered although no order was
        // shown.
        EXPECT_STREQ(offered, "hammer");
        UserTypeText(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT), "saw");
        char typed[64] = "";
        GetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, typed, sizeof typed);
        EXPECT_STREQ(typed, "saw");
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
}

TEST_F(FindOrderTest, AnEmptyTextIsRefusedAndSearchesNothing) {
    WithFindOrder([](HWND dialog) {
        // The field may offer an earlier text, so it is emptied explicitly.
        SetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, "");
        UserClick(GetDlgItem(dialog, IDC_FINDORDERS));
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "Type part of an order to find.");
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Find Order");
        EXPECT_TRUE(Lines(dialog).empty());
        UserPressKey(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(App.FoundOrderPosition, -1);
}

TEST_F(FindOrderTest, AnOrderFileThatCannotBeReadGivesTheStoresMessageOnly) {
    // The file is removed after Start, so the program has already opened its window when the
    // search fails to read the orders.
    std::remove(PathOf("order.db").c_str());
    WithFindOrder([](HWND dialog) {
        Search(dialog, "saw");
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
    // Exactly one box: a failed read must not also be reported as a search without a match.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Error, could not open (for reading)\nthe Order file: " + PathOf("order.db"));
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
}

TEST_F(FindOrderTest, AnOrderWithoutItsCompanyIsListedButCannotBeShown) {
    // Written by another program: no company has the identifier 9.
    WriteOrders({MakeOrder(9, "Stray")});
    WithFindOrder([](HWND dialog) {
        Search(dialog, "stray");
        // The new order file is searched without a restart. No company name can be found for the
        // order, so the line begins with its description.
        EXPECT_EQ(Lines(dialog), std::vector<std::string>{"Stray - 01/15/26"});
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "No company in the company file has this order.");
        EXPECT_TRUE(IsWindow(dialog));
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
    EXPECT_EQ(App.FoundOrderPosition, -1);
}

TEST_F(FindOrderTest, ANewCompanyIsFinishedAsDoneFinishesItBeforeTheOrderIsShown) {
    Command(IDC_NEWCOMPANY);
    // The name is typed but Done is not pressed, so the window is still in its new company mode
    // when Find Order opens.
    SetText(IDC_COMPANYNAME, "Baker Bros");
    WithFindOrder([](HWND dialog) {
        Search(dialog, "saw");
        UserClick(GetDlgItem(dialog, IDC_SHOWORDER));
    });
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_FALSE(Visible(IDC_DONECOMPANY));
    EXPECT_TRUE(Enabled(IDC_COMPANYLIST));
    // The new company is added after the two stored ones, at position 2, while the list sorts it
    // between them.
    EXPECT_EQ(FieldText(StoredCompany(2).CompanyName), "Baker Bros");
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Baker Bros", "Roe Supply"}));
    ExpectShown("Acme Tools", "Saw");
}

TEST_F(FindOrderTest, TheSystemMenuOpensItAndHelpOpensItsTopic) {
    bool opened = false;
    SetNextDialogAction("FINDORDER", [&](HWND dialog) {
        opened = true;
        // Help leaves the dialog open, so Cancel is still needed to close it.
        UserClick(GetDlgItem(dialog, IDC_FINDORDERHELP));
        UserClick(GetDlgItem(dialog, IDC_FINDORDERCANCEL));
    });
    EXPECT_TRUE(UserChooseSystemMenuItem(Main(), "Find &Order..."));
    EXPECT_TRUE(opened);
    ASSERT_FALSE(RecordedHelpCalls().empty());
    EXPECT_EQ(RecordedHelpCalls().back().command, HELP_KEY);
    EXPECT_EQ(RecordedHelpCalls().back().keyword, "Find Order");
    bool hasTopic = false;
    // The keyword sent to Help must also be in the program's topic table, or the call would lead
    // to no topic.
    for (std::size_t i = 0; i < ProgramHelpTopicCount; ++i)
        hasTopic = hasTopic || std::string(ProgramHelpTopics[i].keyword) == "Find Order";
    EXPECT_TRUE(hasTopic);
}

// Gray like the other dialogs: everything but the text field and the list.
TEST_F(FindOrderTest, TheDialogIsGrayAroundItsFieldAndList) {
    WithFindOrder([](HWND dialog) {
        HDC dc = GetDC(dialog);
        const LRESULT gray = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        // Asks the dialog as a control does before it paints: the answer is the brush for its
        // background, or 0 when the dialog leaves the default colours.
        auto colour = [&](HWND window) {
            return SendMessage(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
        };
        EXPECT_EQ(colour(dialog), gray);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_FINDORDERS)), gray);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT)), 0);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_FOUNDORDERS)), 0);
        // The device context belongs to the dialog's window, so it is released before Escape
        // closes it.
        ReleaseDC(dialog, dc);
        UserPressKey(dialog, VK_ESCAPE);
    });
}

} // namespace
