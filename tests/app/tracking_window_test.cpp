// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking links on the real main window: a double click on the Ship # field,
// or Ctrl+Enter there, opens the carrier's page for the number shown, and the
// hint line says so.
#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <string>
#include <vector>

namespace {

// Drives the main window with double clicks and keys on the Ship # field and compares the web
// addresses, message boxes and hint text that result. SetUp writes one company with three orders
// before the window starts, and each order stands for a case: Hammer has a known carrier and a
// number, Saw a carrier with no page until the settings name one, and Drill a known carrier but no
// number. A test starts the window, shows an order by its description, acts on the field and then
// reads what was recorded, so no browser needs to open.
class TrackingLinks : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1)});
        std::vector<OrderRecord> orders = {MakeOrder(1, "Hammer", "Shipped"), MakeOrder(1, "Saw", "Shipped"),
                                           MakeOrder(1, "Drill", "Shipped")};
        SetFieldText(orders[0].ShipVia, "UPS-Ground");
        // The space and the slash are there to be escaped: the address must carry 1Z%20999%2FAA1.
        SetFieldText(orders[0].ShipNumber, "1Z 999/AA1");
        SetFieldText(orders[1].ShipVia, "AirBorne Ex");
        SetFieldText(orders[1].ShipNumber, "AB123");
        SetFieldText(orders[2].ShipVia, "FedEx-2-Day");
        WriteOrders(orders);
    }

    // Shows the order of the list's item with that description.
    void ShowOrder(const char* description) {
        PickCompany("Acme Tools");
        const std::vector<std::string> items = Items(IDC_ORDERLIST);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == description)
                PickOrder(static_cast<int>(i));
        }
        // Catches a description that is not in the list, since the loop then picks nothing. A
        // failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_EQ(Text(IDC_DESCRIPTION), description);
    }

    void DoubleClickShipNumber() { UserDoubleClick(Item(IDC_SHIPNUMBER), POINT{4, 4}); }

    // The pointer goes over another control first, because a second request for the same control
    // equals the last one and does not draw the line again. Without that step a hint that should
    // have changed would still show its old text.
    std::string HintOverShipNumber() {
        SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_DESCRIPTION)), 0);
        SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_SHIPNUMBER)), 0);
        return App.HintText;
    }
};

const char TrackHint[] = "Double-click (or press Ctrl+Enter) to track this shipment on the carrier's site";

TEST_F(TrackingLinks, ADoubleClickOnShipNumberOpensTheCarriersPageForTheNumber) {
    Start();
    ShowOrder("Hammer");
    EXPECT_EQ(HintOverShipNumber(), TrackHint);
    DoubleClickShipNumber();
    // The whole list is compared, so a double click that opened the page twice would fail too.
    EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{"https://www.ups.com/track?tracknum=1Z%20999%2FAA1"});
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_TRUE(RecordedExecs().empty()) << "no program, no shell";
}

// Ctrl+Enter is the double click's key, on the Ship # field only; Enter alone
// does nothing in the main window, there too.
TEST_F(TrackingLinks, CtrlEnterOnShipNumberOpensWhatTheDoubleClickOpens) {
    StartWithKeys();
    ShowOrder("Hammer");
    UserSetFocus(Item(IDC_PONUMBER));
    // Ctrl+Enter on the wrong field and plain Enter on the right one both come before the single
    // check for no pages, which covers the two of them.
    UserPressKeyWith(Main(), VK_RETURN, FCONTROL);
    UserSetFocus(Item(IDC_SHIPNUMBER));
    UserPressKey(Main(), VK_RETURN);
    PumpMessages();
    EXPECT_TRUE(RecordedWebPages().empty());
    UserPressKeyWith(Main(), VK_RETURN, FCONTROL);
    PumpMessages();
    EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{"https://www.ups.com/track?tracknum=1Z%20999%2FAA1"});
    EXPECT_EQ(Text(IDC_SHIPNUMBER), "1Z 999/AA1") << "the key types nothing";
    EXPECT_EQ(GetFocus(), Item(IDC_SHIPNUMBER));
}

TEST_F(TrackingLinks, TheNumberAsTypedIsTheOneTracked) {
    Start();
    ShowOrder("Drill");
    EXPECT_EQ(HintOverShipNumber(), "Enter the shipping number") << "no number yet";
    // The last two bytes are one accented letter in UTF-8, and each is escaped by itself, giving
    // %C3%A9. The stored order has no number, so the address can only come from what was typed.
    UserTypeText(Item(IDC_SHIPNUMBER), "7712 \xC3\xA9");
    DoubleClickShipNumber();
    EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{"https://www.fedex.com/fedextrack/?trknbr=7712%20%C3%A9"});
}

TEST_F(TrackingLinks, AnUnknownCarrierOpensNothingAndTheHintSaysNothingNew) {
    Start();
    ShowOrder("Saw");
    EXPECT_EQ(HintOverShipNumber(), "Enter the shipping number");
    DoubleClickShipNumber();
    EXPECT_TRUE(RecordedWebPages().empty());
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    // Until the settings name the carrier.
    WritePrivateProfileString("Tracking", "Airborne", "https://track.airborne.example/?awb=%s", "VANTREL.INI");
    // Written while the window is open: the checks below expect the new settings to count without
    // a restart. This entry matters only once Hammer, sent by UPS-Ground, is shown again; the
    // double click on Saw before that uses the Airborne entry.
    WritePrivateProfileString("Tracking", "UPS", "ftp://not.a.page/%s", "VANTREL.INI");
    EXPECT_EQ(HintOverShipNumber(), TrackHint);
    DoubleClickShipNumber();
    EXPECT_EQ(RecordedWebPages(), std::vector<std::string>{"https://track.airborne.example/?awb=AB123"});
    ShowOrder("Hammer");
    DoubleClickShipNumber();
    // Only the last page is looked at, as Saw's page is already in the list.
    EXPECT_EQ(RecordedWebPages().back(), "https://www.ups.com/track?tracknum=1Z%20999%2FAA1")
        << "an unusable address leaves the built-in page";
}

TEST_F(TrackingLinks, NothingOpensWithoutAnOrderOrOffTheField) {
    Start();
    // A company without a picked order leaves the field disabled, which the next line makes sure
    // of before the rest relies on it.
    PickCompany("Acme Tools");
    ASSERT_FALSE(Enabled(IDC_SHIPNUMBER));
    SetText(IDC_SHIPVIA, "UPS");
    // Carrier and number are filled in so that a page could be made from them; the disabled field
    // is then what keeps it from opening.
    SetText(IDC_SHIPNUMBER, "1Z1");
    DoubleClickShipNumber(); // a disabled field takes no clicks
    ShowOrder("Hammer");
    // Here the order could be tracked, but the double click lands on the PO number. The check
    // after it covers both halves of the test.
    UserDoubleClick(Item(IDC_PONUMBER), POINT{4, 4});
    EXPECT_TRUE(RecordedWebPages().empty());
}

TEST_F(TrackingLinks, ABrowserThatDoesNotOpenIsReported) {
    Start();
    ShowOrder("Hammer");
    // From here on opening a page fails, as it would with no working browser.
    SetWebPagesOpen(false);
    DoubleClickShipNumber();
    // Must stop the test when it fails, since the checks below read the first box.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(
        RecordedMessageBoxes()[0].text,
        "Could not open the tracking page in your web browser:\nhttps://www.ups.com/track?tracknum=1Z%20999%2FAA1");
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace
