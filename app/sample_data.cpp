// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sample_data.h"

#include "app/short_date.h"
#include "store/record_store.h"

#include <chrono>
#include <cstdint>
#include <iterator>

namespace {

// Writes a fixed set of sample companies and orders through the record store, turning day counts
// into dates counted back from the day it is given. Two constant tables hold the rows; an order
// row names its company by index, because the company's id is known only once the store has made
// the record. Companies are therefore written first, and their ids pass to the order step in an
// array parallel to the company table. The first store call that fails ends the run with false,
// and records written before it are not removed here.
struct SampleCompany {
    const char* name;
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* orderPhone;
    const char* contact;
    const char* customerNumber;
    const char* notes;
};

// Rows fill these fields by position, so a new field in the middle shifts every value after it. A
// row may stop after the tax: shipNumber is then an empty string, not null.
struct SampleOrder {
    int company; // index into Companies
    const char* description;
    const char* orderNumber;
    int orderedDaysAgo;
    int shippedDaysAgo; // -1: not shipped
    int arrivedDaysAgo; // -1: not arrived
    const char* shipVia;
    const char* status;
    const char* payBy;
    float orderCost;
    float shipCost;
    float tax;
    const char* shipNumber = ""; // made up, in the carrier's form, so tracking can be tried
};

// Made-up companies: the names, addresses and numbers belong to nobody (555-01xx
// numbers are set aside for fiction).
constexpr SampleCompany Companies[] = {
    {"Bellwether Office Supply", "1200 Quarry Road", "Fairhaven", "MA", "02719", "555-0142", "Dana Whitlock",
     "BW-20931", "Paper, toner and binders; free shipping over $100."},
    {"Cobalt Circuit Parts", "88 Foundry Street", "Lowell", "MA", "01852", "555-0177", "Raj Patel", "CC-5512",
     "Cables and adapters. Returns within 30 days with an RMA number."},
    {"Harbor Light Printing", "7 Wharf Lane", "Portsmouth", "NH", "03801", "555-0119", "Maria Costa", "HLP-0088",
     "Letterhead, envelopes and business cards."},
    {"Quillfeather Stationers", "415 Elm Avenue", "Burlington", "VT", "05401", "555-0163", "Tom Greer", "Q-7730",
     "Pens and notebooks; ask for the school discount."},
};

// The order, ship and arrival day counts never increase along a row, apart from the -1 marks, so
// no order arrives before it ships. Each tax is 6.25 percent of orderCost alone, rounded to the
// cent: 158.00 gives 9.875, stored as 9.88. Nothing recomputes it, so a changed cost needs its tax
// changed by hand.
constexpr SampleOrder Orders[] = {
    {0, "Copy paper, 10 reams", "BW-48812", 40, 38, 35, "UPS-Ground", "Arrived", "Visa", 42.50f, 0.00f, 2.66f,
     "1Z7A4E190344712208"},
    {0, "Toner cartridges (2)", "BW-49107", 12, 10, -1, "UPS-Ground", "Shipped", "Visa", 158.00f, 7.50f, 9.88f,
     "1Z7A4E190352294117"},
    {1, "USB serial adapters (3)", "CC-77310", 25, 23, 20, "USPS-Prty", "Arrived", "MasterCd", 59.85f, 8.95f, 3.74f,
     "9405511899560483927112"},
    {1, "Null-modem cables (5)", "CC-77452", 6, -1, -1, "FedEx-2-Day", "Not Shipped", "By PO", 37.25f, 12.40f, 2.33f},
    {2, "Letterhead, 500 sheets", "HLP-2291", 30, 24, 21, "Other", "Arrived", "Check", 120.00f, 15.00f, 7.50f},
    {2, "No. 10 envelopes, 1000", "HLP-2318", 3, -1, -1, "Other", "Delayed", "Net 30", 86.40f, 15.00f, 5.40f},
    {3, "Notebooks, box of 24", "Q-10445", 18, 16, 14, "UPS-Ground", "Arrived", "Cash", 64.80f, 6.00f, 4.05f,
     "1Z7A4E190368810463"},
    {3, "Fountain pens (6)", "Q-10502", 21, 17, -1, "USPS-Parcel", "Shipped", "Visa", 54.00f, 6.50f, 3.38f,
     "9405511899560483951208"},
    {0, "Desk organizers (4)", "BW-49215", 4, 2, -1, "UPS-Ground", "Shipped", "Visa", 71.96f, 0.00f, 4.50f,
     "1Z7A4E190377105526"},
    // The year before, arrived long since: a year of spending for the chart.
    {0, "Binders, 2 in. (12)", "BW-46120", 330, 328, 324, "UPS-Ground", "Arrived", "Visa", 38.40f, 0.00f, 2.40f,
     "1Z7A4E190301847736"},
    {2, "Business cards, 1000", "HLP-1985", 300, 292, 289, "Other", "Arrived", "Check", 65.00f, 9.50f, 4.06f},
    {1, "Parallel cables (4)", "CC-75830", 270, 268, 265, "USPS-Prty", "Arrived", "MasterCd", 31.80f, 7.95f, 1.99f,
     "9405511899560483811045"},
    {3, "Legal pads, dozen", "Q-09811", 235, 233, 229, "UPS-Ground", "Arrived", "Cash", 27.60f, 5.00f, 1.73f,
     "1Z7A4E190312650981"},
    {0, "Toner cartridge", "BW-47055", 200, 198, 195, "UPS-Ground", "Arrived", "Visa", 79.00f, 7.50f, 4.94f,
     "1Z7A4E190320917754"},
    {1, "Modem, 14.4k external", "CC-76214", 160, 158, 154, "FedEx-2-Day", "Arrived", "By PO", 149.00f, 12.40f, 9.31f,
     "794620381157"},
    {2, "Letterhead, 500 sheets", "HLP-2104", 125, 119, 116, "Other", "Arrived", "Check", 120.00f, 15.00f, 7.50f},
    {0, "Copy paper, 10 reams", "BW-48140", 95, 93, 90, "UPS-Ground", "Arrived", "Visa", 42.50f, 0.00f, 2.66f,
     "1Z7A4E190336402219"},
    {3, "Ink refills (10)", "Q-10130", 65, 63, 60, "USPS-Parcel", "Arrived", "Visa", 18.50f, 3.00f, 1.16f,
     "9405511899560483893372"},
};

// Fills ids in table order, so ids[i] belongs to Companies[i]. On false the later entries are
// still zero and must not be used for orders.
bool WriteCompanies(std::int16_t (&ids)[std::size(Companies)]) {
    for (std::size_t i = 0; i < std::size(Companies); ++i) {
        const SampleCompany& sample = Companies[i];
        // A fresh record for each row, so no text carries over from the company before.
        CompanyInMemory company{};
        if (!NewCompany(company))
            return false;
        CompanyRecord& record = company.record;
        SetFieldText(record.CompanyName, sample.name);
        SetFieldText(record.Address1, sample.address);
        SetFieldText(record.City, sample.city);
        SetFieldText(record.State, sample.state);
        SetFieldText(record.Zip, sample.zip);
        SetFieldText(record.OrderPhone, sample.orderPhone);
        SetFieldText(record.Contact, sample.contact);
        SetFieldText(record.CustomerNumber, sample.customerNumber);
        SetFieldText(record.CompanyNotes, sample.notes);
        if (!WriteCompany(company))
            return false;
        // The sample row has no id of its own; the one in the record is kept for the orders, and
        // only after the write succeeded.
        ids[i] = record.CompanyID;
    }
    return true;
}

// Needs the ids of a WriteCompanies call that returned true.
bool WriteOrders(const std::int16_t (&ids)[std::size(Companies)], const LocalDate& today) {
    for (const SampleOrder& sample : Orders) {
        OrderInMemory order{};
        // The index is not checked, so each row's company must stay within the Companies table. A
        // row with company 1 gets ids[1], the id of Cobalt Circuit Parts; reordering that table
        // moves orders to other companies.
        if (!NewOrder(ids[sample.company], order))
            return false;
        OrderRecord& record = order.record;
        SetFieldText(record.Description, sample.description);
        SetFieldText(record.OrderNumber, sample.orderNumber);
        SetFieldText(record.OrderDate, DateTextDaysBefore(today, sample.orderedDaysAgo));
        // Zero counts as a real date, today; only a negative count leaves the field empty.
        SetFieldText(record.ShipDate,
                     sample.shippedDaysAgo >= 0 ? DateTextDaysBefore(today, sample.shippedDaysAgo) : "");
        SetFieldText(record.ArrivedOn,
                     sample.arrivedDaysAgo >= 0 ? DateTextDaysBefore(today, sample.arrivedDaysAgo) : "");
        SetFieldText(record.ShipVia, sample.shipVia);
        SetFieldText(record.ShipNumber, sample.shipNumber);
        SetFieldText(record.Status, sample.status);
        SetFieldText(record.PayBy, sample.payBy);
        record.OrderCost = sample.orderCost;
        record.ShipCost = sample.shipCost;
        record.Tax = sample.tax;
        if (!WriteOrder(order))
            return false;
    }
    return true;
}

} // namespace

// Counts in whole calendar days, so month ends, leap days and year ends come out right: 40 days
// before 15 March 2024 is 4 February 2024. The date must be a real one; a negative count gives a
// later date.
std::string DateTextDaysBefore(const LocalDate& date, int days) {
    using namespace std::chrono;
    const year_month_day given(year(date.year), month(static_cast<unsigned>(date.month)),
                               day(static_cast<unsigned>(date.day)));
    // Going through sys_days turns the date into a day number that can be subtracted from. The
    // type is written in full because the parameter days hides the chrono name.
    const year_month_day then(sys_days(given) - std::chrono::days(days));
    // A chrono month or day converts explicitly only to unsigned, hence the second cast to int.
    return ShortDateText(LocalDate{static_cast<int>(then.year()), static_cast<int>(static_cast<unsigned>(then.month())),
                                   static_cast<int>(static_cast<unsigned>(then.day()))});
}

bool WriteSampleData(const LocalDate& today) {
    std::int16_t ids[std::size(Companies)] = {};
    // The && keeps the order: no order is written unless all companies were.
    return WriteCompanies(ids) && WriteOrders(ids, today);
}
