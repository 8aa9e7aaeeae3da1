// SPDX-License-Identifier: GPL-3.0-or-later
// Small order and company records for the report tests.
#pragma once

#include "reports/company_names.h"
#include "store/records.h"

#include <cstdint>
#include <string>
#include <vector>

struct OrderFields {
    std::string orderDate;
    std::string orderNumber;
    std::string description;
    std::int16_t companyID;
    std::string status;
    std::string payBy;
    float orderCost;
    float shipCost = 0.0f;
    float tax = 0.0f;
    float misc = 0.0f;
};

OrderRecord MakeOrder(const OrderFields& fields);
CompanyRecord MakeCompany(std::int16_t id, const std::string& name);

// Five orders over three companies (one identifier carried twice, one order of
// a company that does not exist), paid by "Visa", "Check", "Amex" and "visa".
std::vector<OrderRecord> MarchOrders();
std::vector<CompanyRecord> MarchCompanies();

// Twelve companies, 1 to 12, named after trees from "Alder" to "Maple".
CompanyNames TreeCompanies();
// Orders of 10/31/99 to 03/01/00, across a year's end and the century, with
// an empty December, orders of all twelve companies and of one that is in no
// record (99), a refund and an order of nothing.
std::vector<OrderRecord> WinterOrders();
