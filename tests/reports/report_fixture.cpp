// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reports/report_fixture.h"

#include <cstring>

// Makes the records the report tests share. Both makers zero the whole record before filling it,
// so the fields they don't set, and the padding, start as zero bytes. The two lists are built anew
// on each call, so a test may change its copy.
OrderRecord MakeOrder(const OrderFields& fields) {
    OrderRecord order;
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

// Four orders fall in March and add up to 111.50 + 12.25 + 21.50 - 50.00 = 95.25. They are not in
// date order, and "3/31/95" lacks its leading zero, so listing order and date comparison are both
// put to use.
std::vector<OrderRecord> MarchOrders() {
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
