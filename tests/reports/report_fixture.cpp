// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reports/report_fixture.h"

#include <cstring>

// Builds the records the report tests use as input, from single orders and companies to fixed sets
// whose dates, amounts and identifiers sit on the edges a report must handle. MakeOrder and
// MakeCompany fill zeroed structs, and the set builders pass them positional values, so the member
// order of OrderFields matters; trailing costs left out are zero.
OrderRecord MakeOrder(const OrderFields& fields) {
    OrderRecord order;
    // Fields that OrderFields lacks, such as ShipDate and ShipVia, would otherwise hold
    // indeterminate bytes; a test that needs them sets them afterwards.
    std::memset(&order, 0, sizeof order);
    SetFieldText(order.OrderDate, fields.orderDate);
    SetFieldText(order.OrderNumber, fields.orderNumber);
    SetFieldText(order.Description, fields.description);
    order.CompanyID = fields.companyID;
    SetFieldText(order.Status, fields.status);
    SetFieldText(order.PayBy, fields.payBy);
    order.OrderCost = fields.orderCost;
    order.ShipCost = fields.shipCost;
    order.Tax = fields.tax;
    order.Misc = fields.misc;
    return order;
}

CompanyRecord MakeCompany(std::int16_t id, const std::string& name) {
    CompanyRecord company;
    std::memset(&company, 0, sizeof company);
    SetFieldText(company.CompanyName, name);
    company.CompanyID = id;
    return company;
}

std::vector<OrderRecord> MarchOrders() {
    // For 03/01/95 to 03/31/95 the order "OLD" falls outside; the other four cost 111.50, 12.25,
    // 21.50 and -50.00 with shipping, tax and misc, 95.25 in all.
    return {
        MakeOrder({"03/15/95", "A1234567890", "Memory upgrade", 1, "Shipped", "Visa", 100.0f, 5.5f, 6.0f, 0.0f}),
        MakeOrder({"03/20/95", "77", "Printer ribbons", 2, "Arrived", "Check", 12.25f}),
        MakeOrder({"02/01/95", "OLD", "Old cable", 1, "arrived", "Amex", 5.0f}),
        MakeOrder({"3/31/95", "X-1", "A description fifty characters long, cut at 28!!!!", 9, "On order", "visa", 20.0f,
                   1.0f, 0.5f}),
        MakeOrder({"03/02/95", "N", "Refund", 1, "ARRIVED", "Check", -50.0f}),
    };
}

std::vector<CompanyRecord> MarchCompanies() {
    return {MakeCompany(1, "Acme Supply"), MakeCompany(2, "Bits and Bytes Incorporated"),
            MakeCompany(1, "Second Acme")};
}

namespace {

const char* const TreeNames[] = {"Alder",  "Birch", "Cedar", "Dogwood", "Elm",   "Fir",
                                 "Ginkgo", "Hazel", "Ivy",   "Juniper", "Larch", "Maple"};

} // namespace

CompanyNames TreeCompanies() {
    CompanyNames names;
    // Identifiers start at 1 and the array at 0, so 12 takes TreeNames[11], "Maple"; the bound
    // must not exceed the array's length.
    for (std::int16_t id = 1; id <= 12; ++id)
        names.Add(MakeCompany(id, TreeNames[id - 1]));
    return names;
}

std::vector<OrderRecord> WinterOrders() {
    // The two orders of 999.0 lie one day outside November 1999 to February 2000, so a wrong bound
    // shows in the sums. Company 1 reaches 150.00 from two orders (100.00 and 49.95 + 0.05),
    // company 9 reaches 55.00 from four amounts, and companies 11 and 12 tie at 40.00.
    return {
        MakeOrder({"11/05/99", "1", "", 1, "Arrived", "", 100.0f}),
        MakeOrder({"01/10/00", "2", "", 1, "Shipped", "", 49.95f, 0.05f}),
        MakeOrder({"11/20/99", "3", "", 2, "Arrived", "", 300.0f}),
        MakeOrder({"10/31/99", "4", "", 2, "Arrived", "", 999.0f}),
        MakeOrder({"02/02/00", "5", "", 3, "Arrived", "", 250.0f}),
        MakeOrder({"03/01/00", "6", "", 3, "Arrived", "", 999.0f}),
        MakeOrder({"01/15/00", "7", "", 4, "Arrived", "", -20.0f}),
        MakeOrder({"02/28/00", "8", "", 5, "Ordered", "", 0.0f}),
        MakeOrder({"1/31/2000", "9", "", 6, "arrived", "", 80.0f}),
        MakeOrder({"11/30/99", "10", "", 7, "Arrived", "", 70.0f}),
        MakeOrder({"02/14/00", "11", "", 8, "Back Order", "", 60.0f}),
        MakeOrder({"01/01/00", "12", "", 9, "Arrived", "", 50.0f, 2.5f, 2.37f, 0.13f}),
        MakeOrder({"11/11/99", "13", "", 10, "ARRIVED", "", 45.0f}),
        MakeOrder({"02/29/00", "14", "", 11, "Arrived", "", 40.0f}),
        MakeOrder({"01/20/00", "15", "", 12, "Arrived", "", 40.0f}),
        MakeOrder({"11/15/99", "16", "", 99, "Ordered", "", 10.0f}),
    };
}
