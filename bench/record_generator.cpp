// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/record_generator.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// Makes company and order records from their index and writes them to files in blocks.
// WriteCompanyFile and WriteOrderFile both go through WriteBlocks, which calls a fill function for
// each position; that function builds the record and copies it into the block. For orders, the
// company of each position is planned in memory before the first byte is written.
const char* const FirstWords[] = {"Acme",    "Pioneer", "Summit",   "Harbor", "Granite", "Blue Ridge", "Lakeside",
                                  "Cascade", "Prairie", "Keystone", "Atlas",  "Beacon",  "Redwood",    "Union"};
const char* const SecondWords[] = {"Tool",     "Office",   "Electronics", "Paper",   "Computer",
                                   "Hardware", "Software", "Supply",      "Freight", "Print"};
const char* const Endings[] = {"Co.", "Inc.", "Corp.", "Ltd.", "& Sons", "Wholesale", "Distributors"};
const char* const Cities[] = {"Springfield", "Riverside", "Fairview", "Madison",   "Georgetown",
                              "Clinton",     "Franklin",  "Salem",    "Greenville"};
const char* const States[] = {"IL", "CA", "TX", "NY", "OH", "WA", "GA", "MA"};
const char* const Streets[] = {"Main St", "Oak Ave", "Industrial Pkwy", "Commerce Dr", "Elm St", "Market St"};
const char* const Items[] = {"Toner cartridges", "Laser printer",  "Copy paper, 10 reams", "Network switch",
                             "Desk chairs",      "Hard disk 2 TB", "Label stock",          "Modem cable"};
const char* const Carriers[] = {"UPS Ground", "UPS Red", "FedEx", "US Mail", "Truck", "Pick up"};
const char* const Statuses[] = {"Arrived", "Arrived", "Arrived", "Shipped", "Back Order", "Ordered"};
const char* const Payments[] = {"Visa", "MC", "Check", "COD", "Net 30", "Amex"};

// M comes from the array itself, so a pick of any size stays in range.
template <std::size_t N, std::size_t M>
void Put(char (&field)[N], const char* const (&choices)[M], std::uint32_t pick) {
    SetFieldText(field, choices[pick % M]);
}

// Each format is given three numbers; printf ignores those it has no conversion for, so callers
// pad with 0.
template <std::size_t N>
void Printf(char (&field)[N], const char* format, int a, int b, int c) {
    char text[N + 32];
    std::snprintf(text, sizeof text, format, a, b, c);
    SetFieldText(field, text);
}

// Reuses one buffer of 512 records: 1200 records go out as 512, 512 and 176. The buffer is not
// cleared between blocks, so fill must set all recordSize bytes. No records gives an empty file,
// and a short write ends the loop and gives false.
bool WriteBlocks(const std::string& path, std::int64_t records, std::size_t recordSize,
                 void (*fill)(std::int64_t index, void* record, const void* context), const void* context) {
    const HFILE file = _lcreat(path.c_str(), 0);
    if (file == HFILE_ERROR)
        return false;
    constexpr std::int64_t PerBlock = 512;
    std::vector<char> block(static_cast<std::size_t>(PerBlock) * recordSize);
    bool written = true;
    for (std::int64_t first = 0; first < records && written; first += PerBlock) {
        const std::int64_t count = std::min(PerBlock, records - first);
        for (std::int64_t i = 0; i < count; ++i)
            fill(first + i, block.data() + i * static_cast<std::int64_t>(recordSize), context);
        const long bytes = static_cast<long>(count * static_cast<std::int64_t>(recordSize));
        written = _lwrite(file, block.data(), bytes) == bytes;
    }
    // _lclose stands first so that the file is closed even after a failed write.
    return _lclose(file) != HFILE_ERROR && written;
}

} // namespace

// Depends on index alone, so the same record can be made again. Index 0 gives k = 0 and with it
// Acme Tool Co., 100 Main St, Springfield, IL 10000 and CompanyID 1.
CompanyRecord GeneratedCompany(std::int32_t index) {
    CompanyRecord company;
    std::memset(&company, 0, sizeof company);
    // The unsigned product wraps at 32 bits and spreads neighbouring indexes apart; the shifts
    // below take different bits, so that the fields do not all change in step.
    const auto k = static_cast<std::uint32_t>(index) * 2654435761u;
    char name[64];
    // 14, 10 and 7 are the lengths of the three lists and must follow them.
    std::snprintf(name, sizeof name, "%s %s %s", FirstWords[k % 14], SecondWords[(k >> 8) % 10],
                  Endings[(k >> 16) % 7]);
    SetFieldText(company.CompanyName, name);
    char street[48];
    std::snprintf(street, sizeof street, "%d %s", static_cast<int>(100 + k % 9000), Streets[(k >> 4) % 6]);
    SetFieldText(company.Address1, street);
    Put(company.City, Cities, k >> 12);
    Put(company.State, States, k >> 20);
    Printf(company.Zip, "%05d", static_cast<int>(10000 + k % 89999), 0, 0);
    Printf(company.OrderPhone, "(%03d) 555-%04d", static_cast<int>(200 + k % 799), static_cast<int>(k % 10000), 0);
    Printf(company.ServicePhone, "(800) 555-%04d", static_cast<int>((k >> 3) % 10000), 0, 0);
    Printf(company.CustomerNumber, "CU-%06d", index, 0, 0);
    SetFieldText(company.Contact, "Pat Smith");
    Printf(company.ContactExt, "%d", static_cast<int>(k % 900 + 100), 0, 0);
    SetFieldText(company.CompanyNotes, "Net 30. Ask for the contact first.\r\nCatalog arrives every spring.");
    // Numbers start at 1 because WriteOrderFile draws from 1 to companies. Only the first 32767
    // fit the 16-bit field.
    company.CompanyID = static_cast<std::int16_t>(index + 1);
    return company;
}

OrderRecord GeneratedOrder(std::int32_t index, std::int16_t companyId) {
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    const auto k = static_cast<std::uint32_t>(index) * 2246822519u;
    Put(order.Description, Items, k);
    order.CompanyID = companyId;
    // The index goes in whole, so no two orders share a number: index 123456 gives SO-0123456,
    // while its PO number is PO23456 and repeats every 100000 orders.
    Printf(order.OrderNumber, "SO-%07d", index, 0, 0);
    Printf(order.InvoiceNumber, "INV-%06d", static_cast<int>(k % 1000000), 0, 0);
    Printf(order.PONumber, "PO%05d", index % 100000, 0, 0);
    // Days stop at 28, so the date exists in every month; years run from 90 to 99.
    Printf(order.OrderDate, "%02d/%02d/%02d", static_cast<int>(1 + k % 12), static_cast<int>(1 + (k >> 4) % 28),
           static_cast<int>(90 + (k >> 8) % 10));
    Printf(order.ShipDate, "%02d/%02d/%02d", static_cast<int>(1 + k % 12), static_cast<int>(1 + (k >> 5) % 28),
           static_cast<int>(90 + (k >> 8) % 10));
    Put(order.ShipVia, Carriers, k >> 12);
    Put(order.Status, Statuses, k >> 16);
    Put(order.PayBy, Payments, k >> 20);
    order.OrderCost = static_cast<float>(k % 100000) / 100.0f;
    order.ShipCost = static_cast<float>(k % 2000) / 100.0f;
    order.Tax = order.OrderCost * 0.0725f;
    SetFieldText(order.OrderNotes, "Deliver to the back door.");
    return order;
}

namespace {

struct OrderPlan {
    std::vector<std::int16_t> companyOf; // by position
};

void FillCompany(std::int64_t index, void* record, const void*) {
    const CompanyRecord company = GeneratedCompany(static_cast<std::int32_t>(index));
    std::memcpy(record, &company, sizeof company);
}

// The plan needs an entry for each position WriteBlocks asks for.
void FillOrder(std::int64_t index, void* record, const void* context) {
    const auto& plan = *static_cast<const OrderPlan*>(context);
    const OrderRecord order = GeneratedOrder(static_cast<std::int32_t>(index), plan.companyOf[index]);
    std::memcpy(record, &order, sizeof order);
}

} // namespace

bool WriteCompanyFile(const std::string& path, std::int32_t count) {
    return WriteBlocks(path, count, CompanyRecordSize, FillCompany, nullptr);
}

// Draws a company for each order that fixedCounts does not cover, then inserts the fixed ones.
// With total 10 and 3 orders fixed for company 5, seven ids are drawn from the others and 5 goes
// in three times. The fixed orders must not exceed total, and while any are left to draw, some
// company must be without a fixed count, or the drawing loop would not end.
bool WriteOrderFile(const std::string& path, std::int32_t total, std::int16_t companies,
                    const std::vector<FixedOrderCount>& fixedCounts) {
    OrderPlan plan;
    plan.companyOf.reserve(static_cast<std::size_t>(total));
    // The constant seed makes the same arguments give the same scattering on each run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> anyCompany(1, companies);
    const auto isFixed = [&](std::int16_t id) {
        for (const auto& fixed : fixedCounts)
            if (fixed.companyId == id)
                return true;
        return false;
    };
    std::int32_t fixedTotal = 0;
    for (const auto& fixed : fixedCounts)
        fixedTotal += fixed.orders;
    while (static_cast<std::int32_t>(plan.companyOf.size()) < total - fixedTotal) {
        const auto id = static_cast<std::int16_t>(anyCompany(random));
        if (!isFixed(id))
            plan.companyOf.push_back(id);
    }
    // The fixed companies' orders go in at random places: scattered, as created.
    for (const auto& fixed : fixedCounts)
        for (std::int32_t i = 0; i < fixed.orders; ++i) {
            // The upper bound is size() itself, so an id can also land behind the last one.
            std::uniform_int_distribution<std::size_t> at(0, plan.companyOf.size());
            plan.companyOf.insert(plan.companyOf.begin() + static_cast<long>(at(random)), fixed.companyId);
        }
    return WriteBlocks(path, total, OrderRecordSize, FillOrder, &plan);
}
