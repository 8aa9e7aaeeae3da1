// SPDX-License-Identifier: GPL-3.0-or-later
// Late orders on the real main window, on 01/15/26: the hint line of a late
// order, Shift+F5 through the late orders by real key presses, and a late
// order's fields looking as any other order's. Nothing is written into an
// order by any of it.
#include "app/app_state.h"
#include "app/winmain.h"
#include "late/transit_times.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <string>
#include <vector>

namespace {

// The tests here show chosen orders in the main window and compare the hint line, the selections,
// the beeps and the order file with what lateness should give. An order's expected day comes from
// its ship date, or from its order date when it has not shipped, plus the days for its way of
// shipping; it is late from the day after. SetUp writes eight orders whose places in the file, 0
// to 7, are the positions that App.NextLatePos and App.NextOutstandingPos refer to. Tests that
// press keys start through StartWithKeys, the others through Start.
OrderRecord Order(std::int16_t company, const char* description, const char* status, const char* orderDate,
                  const char* shipDate, const char* shipVia) {
    OrderRecord order = MakeOrder(company, description, status);
    SetFieldText(order.OrderDate, orderDate);
    SetFieldText(order.ShipDate, shipDate);
    SetFieldText(order.ShipVia, shipVia);
    return order;
}

class LateWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies(
            {MakeCompany("Alpha", 1), MakeCompany("Bravo", 2), MakeCompany("Charlie", 3), MakeCompany("Delta", 4)});
        // The number in each remark is the order's position, followed by its expected day and how
        // late it is on 01/15/26. Only 0, 2 and 6 are late. Position 0, for example, shipped on
        // 01/01 with five days for UPS-Ground, was due on 01/06 and is nine days over.
        WriteOrders({
            Order(1, "shipped late", "Shipped", "12/28/25", "01/01/26", "UPS-Ground"), // 0: 01/06/26, 9 days
            Order(2, "arrived", "Arrived", "12/01/25", "12/02/25", "UPS-Ground"),      // 1
            Order(3, "never shipped", "Not Shipped", "1/1/2026", "", ""),              // 2: 01/13/26, 2 days
            Order(1, "on its way", "Shipped", "01/10/26", "01/14/26", "UPS-Ground"),   // 3: 01/19/26
            Order(4, "lost", "Lost", "11/01/25", "11/02/25", "UPS-Ground"),            // 4
            Order(4, "undated", "Shipped", "soon", "", "UPS-Ground"),                  // 5
            Order(2, "overdue", "Overdue", "12/15/25", "12/20/25", "USPS-Parcel"),     // 6: 12/28/25, 18 days
            Order(3, "due today", "Shipped", "01/09/26", "01/14/26", "UPS-Red"),       // 7: 01/15/26
        });
    }

    // The window started, and one message through its loop, which gives the
    // keys to the accelerators.
    void StartWithKeys() {
        Start();
        PostMessage(Main(), WM_NULL, 0, 0);
        // The quit message comes out after the posted WM_NULL, so the loop handles that one
        // message and then returns the exit code 0.
        PostQuitMessage(0);
        ASSERT_EQ(RunMessageLoop(), 0);
    }

    void ShowOrder(const char* company, const char* description) {
        PickCompany(company);
        const std::vector<std::string> items = Items(IDC_ORDERLIST);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The order list may show a description in square brackets, so both forms are taken as
            // a match. The check after the loop fails if no such order was found and shown.
            if (items[i] == description || items[i] == "[" + std::string(description) + "]")
                PickOrder(static_cast<int>(i));
        }
        ASSERT_EQ(Text(IDC_DESCRIPTION), description);
    }

    // What the hint line says with the pointer over that control.
    std::string HintOver(int id) {
        // App.LastHint remembers which control was asked about last. Going over the description
        // first makes the second message a change of control, even if the same id was asked for
        // just before.
        SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_DESCRIPTION)), 0);
        SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(id)), 0);
        return App.HintText;
    }

    // Shift+F5 pressed where the focus is, as a person presses it.
    void PressShiftF5() {
        UserPressKey(Main(), VK_F5, true);
        PumpMessages();
    }
};

TEST_F(LateWindow, ShiftF5WalksTheLateOrdersInFileOrderThenBeepsAndStartsAgain) {
    StartWithKeys();
    const std::string orders = OrderFile();
    // The fourth row, with no company, is the press that finds no late order after position 6: the
    // position falls back to -1, and the press after it starts again at 0.
    const struct {
        int position;
        const char* company;
        const char* description;
        const char* hint;
    } presses[] = {
        {0, "Alpha", "shipped late", "Expected by 01/06/26: 9 days late"},
        {2, "Charlie", "never shipped", "Expected by 01/13/26: 2 days late"},
        {6, "Bravo", "overdue", "Expected by 12/28/25: 18 days late"},
        {-1, nullptr, nullptr, nullptr},
        {0, "Alpha", "shipped late", "Expected by 01/06/26: 9 days late"},
    };
    UserSetFocus(Item(IDC_COMPANYLIST));
    int beeps = RecordedBeeps();
    for (const auto& press : presses) {
        PressShiftF5();
        EXPECT_EQ(App.NextLatePos, press.position);
        if (press.company == nullptr) {
            EXPECT_EQ(RecordedBeeps(), beeps + 1) << "none left";
            // The new count becomes the base, so the presses that follow must add no beep of their
            // own.
            beeps = RecordedBeeps();
            continue;
        }
        EXPECT_EQ(RecordedBeeps(), beeps);
        EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), press.company);
        EXPECT_EQ(Text(IDC_DESCRIPTION), press.description);
        EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), press.description);
        // The unary plus gives the macro a value of its own instead of a reference to the record's
        // field.
        EXPECT_EQ(+App.CurrentOrder.Position, press.position);
        EXPECT_EQ(std::string(App.HintText), press.hint);
    }
    EXPECT_EQ(App.NextOutstandingPos, -1) << "F5 keeps a position of its own";
    EXPECT_EQ(OrderFile(), orders) << "nothing is written into a late order";
}

TEST_F(LateWindow, F5AndShiftF5KeepTheirOwnPlaces) {
    StartWithKeys();
    UserSetFocus(Item(IDC_COMPANYLIST));
    PressShiftF5(); // 0
    PressShiftF5(); // 2
    UserPressKey(Main(), VK_F5);
    PumpMessages();
    // F5 starts from its own -1 and so stops at order 0, although Shift+F5 already stands at 2.
    EXPECT_EQ(App.NextOutstandingPos, 0);
    EXPECT_EQ(Text(IDC_DESCRIPTION), "shipped late");
    PressShiftF5();
    // Had F5 moved the late position back to 0, this press would show order 2 again instead of 6.
    EXPECT_EQ(App.NextLatePos, 6);
    EXPECT_EQ(Text(IDC_DESCRIPTION), "overdue");
}

TEST_F(LateWindow, NoLateOrderOnlyBeeps) {
    // On this day even the earliest shipment, that of 11/02/25, lies ahead, so no expected day has
    // passed.
    SetToday({2025, 11, 1});
    StartWithKeys();
    const int beeps = RecordedBeeps();
    for (int press = 1; press <= 2; ++press) {
        PressShiftF5();
        EXPECT_EQ(App.NextLatePos, -1);
        EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
        // Each press beeps exactly once, the second as well as the first, and selects no company.
        EXPECT_EQ(RecordedBeeps(), beeps + press);
    }
}

TEST_F(LateWindow, ALateOrdersHintLineSaysHowLateWhereNoControlHintShows) {
    Start();
    ShowOrder("Alpha", "shipped late");
    EXPECT_EQ(std::string(App.HintText), "Expected by 01/06/26: 9 days late") << "shown when the order is";
    // The label has no hint of its own, so the late line takes its place. Controls that have a
    // hint keep it, and only the status and the shipping number add the lateness to theirs.
    EXPECT_EQ(HintOver(IDC_LABELORDERDATE), "Expected by 01/06/26: 9 days late");
    EXPECT_EQ(HintOver(IDC_DESCRIPTION), "Enter a short description of the order");
    EXPECT_EQ(HintOver(IDC_STATUS), "Select or enter the shipping status (expected by 01/06/26: 9 days late)");
    EXPECT_EQ(HintOver(IDC_SHIPNUMBER), "Enter the shipping number (9 days late)");
    // A filled shipping number changes the field's hint to the one about tracking, and the
    // lateness is added to that too.
    SetText(IDC_SHIPNUMBER, "1Z999");
    EXPECT_EQ(HintOver(IDC_SHIPNUMBER),
              "Double-click (or press Ctrl+Enter) to track this shipment on the carrier's site (9 days late)");

    // Arrived chosen from the list: the hint shown follows at once.
    EXPECT_EQ(HintOver(IDC_STATUS), "Select or enter the shipping status (expected by 01/06/26: 9 days late)");
    // A start index of -1 makes the combo box search from its first entry, and the index found is
    // what ChooseInCombo needs.
    const LRESULT arrived = SendDlgItemMessage(Main(), IDC_STATUS, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>("Arrived"));
    ChooseInCombo(IDC_STATUS, static_cast<int>(arrived));
    PumpMessages();
    ASSERT_EQ(Text(IDC_STATUS), "Arrived");
    ASSERT_EQ(Text(IDC_ARRIVEDON), "01/15/26");
    // No pointer message was sent since the choice, so the line was renewed by the change of
    // status itself. HintOver left the status as the control whose hint is shown.
    EXPECT_EQ(std::string(App.HintText), "Select or enter the shipping status");
    EXPECT_EQ(HintOver(IDC_LABELORDERDATE), "");
}

TEST_F(LateWindow, OtherOrdersHintsSayNothingNewOrWhyTheyAreNeverLate) {
    Start();
    // Lost and arrived orders are not late however old their dates are, and an order due on 01/15
    // is not late on that day. The undated one has no ship date and "soon" for an order date, so
    // there is no day to count from, and its hint says so.
    const struct {
        const char* company;
        const char* description;
        const char* statusHint;
    } cases[] = {
        {"Alpha", "on its way", "Select or enter the shipping status"},
        {"Charlie", "due today", "Select or enter the shipping status"},
        {"Delta", "lost", "Select or enter the shipping status"},
        {"Bravo", "arrived", "Select or enter the shipping status"},
        {"Delta", "undated", "Select or enter the shipping status (never counted late: the order date is not a date)"},
    };
    for (const auto& c : cases) {
        ShowOrder(c.company, c.description);
        EXPECT_EQ(HintOver(IDC_STATUS), c.statusHint) << c.description;
        EXPECT_EQ(HintOver(IDC_LABELORDERDATE), "") << c.description;
    }
    // A late line left up gives way once an order that is not late is shown.
    UserSetFocus(Item(IDC_ORDERLIST));
    ShowOrder("Alpha", "shipped late");
    EXPECT_EQ(std::string(App.HintText), "Expected by 01/06/26: 9 days late");
    ShowOrder("Alpha", "on its way");
    EXPECT_EQ(std::string(App.HintText), "Select an order (Hit F5 for next outstanding order)")
        << "the focused order list's hint";
    // And with no order shown at all.
    ShowOrder("Alpha", "shipped late");
    // Picking a company without picking an order leaves no order shown, so nothing of the late
    // order before it may stay in the hints.
    PickCompany("Bravo");
    EXPECT_EQ(HintOver(IDC_STATUS), "Select or enter the shipping status");
    EXPECT_EQ(HintOver(IDC_LABELORDERDATE), "");
}

TEST_F(LateWindow, TheTransitSectionIsWrittenOnFirstNeedAndAPersonsDaysCount) {
    Start();
    // Starting alone must not write the section; showing an order, which needs the transit times,
    // does.
    EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")).find("[Transit]"), std::string::npos);
    ShowOrder("Alpha", "on its way");
    EXPECT_NE(ReadWholeFile(PathOf("VANTREL.INI")).find("[Transit]"), std::string::npos);

    // The window is not started again, so the new days must be read when the order is next shown.
    // With 0 days for UPS-Ground and 0 for handling, the parcel is due on its ship date, one day
    // ago; before, it was due on 01/19. Default plays no part, as UPS-Ground has its own entry.
    WriteSettings("[Transit]\r\nUPS-Ground=0\r\nDefault=1\r\nHandling=0\r\n");
    ShowOrder("Alpha", "on its way"); // shipped 01/14/26, now due that day
    EXPECT_EQ(std::string(App.HintText), "Expected by 01/14/26: 1 day late");
}

TEST_F(LateWindow, TheBuiltInTimesHaveOneEntryForEachShipViaChoice) {
    Start();
    std::vector<std::string> choices;
    const auto count = static_cast<int>(SendDlgItemMessage(Main(), IDC_SHIPVIA, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so a choice added to the list must fit in 64 bytes
        // with its ending null.
        char text[64] = "";
        SendDlgItemMessage(Main(), IDC_SHIPVIA, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        choices.emplace_back(text);
    }
    std::vector<std::string> entries;
    for (const TransitEntry& entry : BuiltInTransitTimes().entries)
        entries.push_back(entry.shipVia);
    // Both lists are sorted because their order does not matter. Equal vectors then mean that no
    // choice lacks an entry, no entry lacks a choice and none appears twice on one side only.
    std::sort(choices.begin(), choices.end());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, choices);
}

// The same order, late and not late, looks the same in every order field.
TEST_F(LateWindow, ALateOrdersFieldsLookAsAnyOthers) {
    Start();
    const int fields[] = {IDC_DESCRIPTION, IDC_ORDERDATE, IDC_SHIPDATE, IDC_SHIPVIA, IDC_STATUS, IDC_ORDERLIST};
    // Draws each field into an image and copies the colours of its client area, row by row. The
    // copies outlive the image, so the two sets can be compared after the window has changed.
    const auto pictures = [&] {
        std::vector<std::vector<COLORREF>> shown;
        for (const int id : fields) {
            HDC image = CreateWindowImageDC(Item(id));
            RECT r{};
            GetClientRect(Item(id), &r);
            std::vector<COLORREF> pixels;
            for (int y = 0; y < r.bottom; ++y)
                for (int x = 0; x < r.right; ++x)
                    pixels.push_back(ImagePixel(image, x, y));
            DeleteImageDC(image);
            shown.push_back(pixels);
        }
        return shown;
    };
    // The order is due on 01/06/26, so it is not late on 01/02 but is on 01/15; only the day
    // differs between the two sets of pictures.
    SetToday({2026, 1, 2});
    ShowOrder("Alpha", "shipped late");
    // The focus goes to the notes, which are not among the compared fields, so no caret or focus
    // mark can make a difference.
    UserSetFocus(Item(IDC_ORDERNOTES));
    const auto onTime = pictures();
    SetToday({2026, 1, 15});
    ShowOrder("Alpha", "shipped late");
    UserSetFocus(Item(IDC_ORDERNOTES));
    // Without this check, two pictures of an order that is not late would match and prove nothing.
    ASSERT_EQ(std::string(App.HintText), "Expected by 01/06/26: 9 days late");
    const auto late = pictures();
    // Comparing the result with true keeps a failure down to the field's id, where comparing the
    // vectors would print their pixels.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(late[i] == onTime[i], true) << "field " << fields[i];
}

} // namespace
