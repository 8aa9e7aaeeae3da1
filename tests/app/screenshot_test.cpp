// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the main window with some companies and an order, as the
// README shows it. Set VANTREL_SCREENSHOT to a file name to keep the picture.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <cstdlib>
#include <cstring>

// Fills every part of the main window with sample data, selects a company and one of its orders,
// and saves an image of the window. The records are written before Start, and the selections come
// after it because they need the filled lists. The test itself checks only that an image of
// plausible size was made.
TEST_F(MainWindowTest, PictureOfTheMainWindow) {
    CompanyRecord acme = MakeCompany("Acme Tools", 1, "Jane Roe");
    SetFieldText(acme.ContactExt, "214");
    SetFieldText(acme.Address1, "12 Foundry Lane");
    SetFieldText(acme.City, "Springfield");
    SetFieldText(acme.State, "IL");
    SetFieldText(acme.Zip, "62701");
    SetFieldText(acme.OrderPhone, "217-555-0142");
    SetFieldText(acme.ServicePhone, "217-555-0143");
    SetFieldText(acme.CustomerNumber, "C-10442");
    SetFieldText(acme.CompanyNotes, "Ask Jane about the spring catalogue.");
    OrderRecord drills = MakeOrder(1, "Cobalt drill bits, set of 29", "Shipped");
    SetFieldText(drills.OrderNumber, "A-5521");
    SetFieldText(drills.InvoiceNumber, "INV-8830");
    SetFieldText(drills.PONumber, "PO-1207");
    SetFieldText(drills.ShipVia, "UPS-Ground");
    SetFieldText(drills.ShipNumber, "1Z999AA10123456784");
    SetFieldText(drills.PayBy, "Visa");
    SetFieldText(drills.ShipDate, "01/17/26");
    SetFieldText(drills.OrderNotes, "Backordered 1/16, shipped 1/17.");
    drills.OrderCost = 89.95f;
    drills.ShipCost = 7.50f;
    drills.Tax = 5.85f;
    WriteCompanies({acme, MakeCompany("Baker Bros Hardware", 2), MakeCompany("Roe Supply", 3),
                    MakeCompany("Zenith Electronics", 4)});
    // The first two orders carry company ID 1 and belong to Acme; the third belongs to company 3.
    WriteOrders({drills, MakeOrder(1, "Shop vacuum filters", "Arrived"), MakeOrder(3, "Gloves", "Arrived")});
    Start();
    PickCompany("Acme Tools");
    // The order is looked up by its text, so the test does not depend on how the list is sorted.
    for (int i = 0; i < Count(IDC_ORDERLIST); ++i)
        if (ItemText(IDC_ORDERLIST, i) == "Cobalt drill bits, set of 29")
            PickOrder(i);
    SendMessage(Main(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(IDC_ORDERLIST)), 0);
    PumpMessages();
    const char* wanted = std::getenv("VANTREL_SCREENSHOT");
    // An empty variable counts as unset, and the picture then goes into the test's own folder.
    const std::string file = wanted != nullptr && wanted[0] != '\0' ? wanted : PathOf("main-window.png");
    ASSERT_TRUE(SaveWindowImage(Main(), file.c_str()));
    EXPECT_GT(ReadWholeFile(file).size(), 2000u);
}
