// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder of late orders at start, on the real main window: off unless
// Setup's box is checked, then one desktop notification saying how many
// orders are late, whose click goes to the first as Shift+F5 does.
#include "app/app_state.h"
#include "app/late_reminder.h"
#include "app/main_window.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <string>

namespace {

// Each test sets the day, the LateReminder setting and the orders before Start, because the
// reminder is given while the window starts. The notifications are read back from the recorded
// list rather than from a desktop. A test clicks one with ClickRecordedNotification and then pumps
// messages, so that the window can act on the command it carries.
OrderRecord Shipped(std::int16_t company, const char* description, const char* status, const char* shipDate) {
    OrderRecord order = MakeOrder(company, description, status); // ordered 01/15/26
    SetFieldText(order.ShipDate, shipDate);
    SetFieldText(order.ShipVia, "UPS-Ground");
    return order;
}

class LateReminder : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // UPS-Ground takes five days here, so the parcels of 01/16 and 01/20 were due on 01/21 and
        // 01/25 and are late on 02/01. The one of 01/30 is due on 02/04, and the arrived one no
        // longer counts.
        SetToday({2026, 2, 1});
        WriteCompanies({MakeCompany("Alpha", 1), MakeCompany("Bravo", 2)});
        WriteOrders({Shipped(1, "on time", "Shipped", "01/30/26"), Shipped(2, "first late", "Shipped", "01/16/26"),
                     Shipped(1, "arrived", "Arrived", "01/16/26"), Shipped(1, "second late", "Delayed", "01/20/26")});
    }
};

TEST(LateReminderText, SaysHowManyAndWhatAClickDoes) {
    EXPECT_EQ(LateReminderText(1), "1 order is late. Click here to see the first, as Shift+F5 does in Vantrel.");
    EXPECT_EQ(LateReminderText(12), "12 orders are late. Click here to see the first, as Shift+F5 does in Vantrel.");
}

TEST_F(LateReminder, IsOffUnlessTheSettingIsOne) {
    // Only the value 1 turns the reminder on; a missing key, 0 and 2 all leave it off.
    for (const char* settings : {"", "[Vantrel]\r\nLateReminder=0\r\n", "[Vantrel]\r\nLateReminder=2\r\n"}) {
        WriteSettings(settings);
        Start();
        EXPECT_TRUE(RecordedNotifications().empty()) << settings;
        // The window, its class and the application state all go, so that the next pass starts as
        // a first run would.
        DestroyWindow(Main());
        PumpMessages();
        UnregisterClass(MainWindowClassName, &VantrelModule);
        ResetApplicationState();
    }
}

TEST_F(LateReminder, TellsHowManyAreLateAndItsClickShowsTheFirst) {
    WriteSettings("[Vantrel]\r\nLateReminder=1\r\n");
    Start();
    ASSERT_EQ(RecordedNotifications().size(), 1u);
    const RecordedNotification& shown = RecordedNotifications()[0];
    EXPECT_EQ(shown.owner, Main());
    EXPECT_EQ(shown.title, "Late orders");
    EXPECT_EQ(shown.text, LateReminderText(2));
    EXPECT_EQ(shown.command, static_cast<UINT>(IDM_NEXTLATE));
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1) << "nothing moves before the click";

    ASSERT_TRUE(ClickRecordedNotification(0));
    PumpMessages();
    // Positions count from 0 in the order file, so the first late order is at 1, behind the one
    // that is on time.
    EXPECT_EQ(App.NextLatePos, 1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Bravo");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "first late");
    EXPECT_EQ(std::string(App.HintText), "Expected by 01/21/26: 11 days late");
}

TEST_F(LateReminder, SaysNothingWhenNoOrderIsLate) {
    WriteSettings("[Vantrel]\r\nLateReminder=1\r\n");
    // The earliest expected day is 01/21/26, so the setting is on but there is nothing to count.
    SetToday({2026, 1, 16});
    Start();
    EXPECT_TRUE(RecordedNotifications().empty());
}

TEST_F(LateReminder, AClickAfterTheWindowIsGoneDoesNothing) {
    WriteSettings("[Vantrel]\r\nLateReminder=1\r\n");
    Start();
    ASSERT_EQ(RecordedNotifications().size(), 1u);
    DestroyWindow(Main());
    PumpMessages();
    // True says only that a notification with this index was recorded; its owner window is already
    // destroyed. Index 1 gives false, as there was just one.
    EXPECT_TRUE(ClickRecordedNotification(0));
    PumpMessages();
    EXPECT_FALSE(ClickRecordedNotification(1));
}

} // namespace
