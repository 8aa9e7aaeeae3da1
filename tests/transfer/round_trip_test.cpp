// SPDX-License-Identifier: GPL-3.0-or-later
// Every export imports back: generated companies and orders with any bytes in
// their texts, names that several companies share, orders whose company is
// gone and amounts of every kind, exported and imported in one step into an
// empty windows folder, give the same records field by field and the same
// reports byte for byte. And an export edited as a spreadsheet saves it
// comes back with import --update.
#include "platform/seams.h"
#include "reports/report_files.h"
#include "store/backups.h"
#include "store/record_store.h"
#include "store/settings.h"
#include "tests/store/store_fixture.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <random>

namespace {

// Writes company and order files, exports them to CSV, empties the store, imports the CSV again
// and compares the stored records with those it began with. The fixture makes random texts, dates
// and amounts, exports both tables and builds reports from the files; AsImported and SameAmount
// say which differences still count as equal. Records are matched by their place in the file, and
// identifiers through a map from old to new, since an import that adds gives new ones. Later tests
// cover file modes and formula guards, an update from an edited export, and two files imported as
// one step.
class RoundTrip : public StoreTest {
protected:
    // The three date arguments are fixed, so two reports of one choice can differ by what the
    // files and settings hold but not by the day of the run. Messages are dropped by the empty
    // callback; a report that went wrong shows up as a text that differs.
    static std::string Report(ReportChoice choice) {
        return BuildReportFromFiles(choice, "00/00/00", "99/99/99", "03/31/95", [](const std::string&) {}).text;
    }

    // Collects the exporter's messages so that a negative result fails with its reason beside it.
    // An ASSERT in a helper returns from the helper alone: after a failed export the calling test
    // still runs on.
    void Export(const std::string& companies, const std::string& orders) {
        std::string failures;
        const TransferFailure collect = [&failures](const std::string& message) { failures += message; };
        ASSERT_GE(ExportCsvFile(TableKind::Companies, companies, collect), 0) << failures;
        ASSERT_GE(ExportCsvFile(TableKind::Orders, orders, collect), 0) << failures;
    }

    // A text of any bytes but zero: mostly short, sometimes its field's whole width.
    template <std::size_t N>
    void RandomText(char (&field)[N]) {
        // Clears the whole field first, so that a zero follows the text whatever length is drawn
        // and no byte of an earlier text is left behind it.
        std::memset(field, 0, N);
        // One text in four takes N - 1 bytes, the longest that leaves room for the ending zero.
        // The others take from 0 to min(N, 24) - 1 bytes: 0 to 23 in a field of 41, 0 to 2 in a
        // field of 3.
        const std::size_t length = random_() % 4 == 0 ? N - 1 : random_() % std::min<std::size_t>(N, 24);
        // 1 + (0 to 254) gives 1 to 255. A zero byte would end the text early, while quotes,
        // commas, CR, LF and bytes above 127 are all wanted, as they are what CSV quoting and the
        // character conversion must carry.
        for (std::size_t i = 0; i < length; ++i)
            field[i] = static_cast<char>(1 + random_() % 255);
    }

    // One date in four stays empty. The others are MM/DD/YY, with the day held to 1 to 28 so that
    // it exists in whichever month is drawn.
    template <std::size_t N>
    void RandomDate(char (&field)[N]) {
        std::memset(field, 0, N);
        if (random_() % 4 != 0)
            std::snprintf(field, N, "%02u/%02u/%02u", static_cast<unsigned>(1 + random_() % 12),
                          static_cast<unsigned>(1 + random_() % 28), static_cast<unsigned>(random_() % 100));
    }

    // One amount in six is NaN and one in six is any bit pattern, which takes in infinities, tiny
    // values and minus zero. The rest are whole cents from -10000.00 to 9999.99: a draw of 0 gives
    // -1000000 / 100, a draw of 1999999 gives 999999 / 100. The cast to int comes before the
    // subtraction, which would wrap round in unsigned arithmetic.
    float RandomAmount() {
        switch (random_() % 6) {
        case 0:
            return std::nanf("");
        case 1:
            return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
        default:
            return static_cast<float>(static_cast<int>(random_() % 2000000) - 1000000) / 100.0f;
        }
    }

    // The seed is fixed, so a failing run can be repeated with the same data. Another draw put in
    // anywhere shifts the values of all draws after it.
    std::mt19937 random_{2021};
};

// A note of LF alone comes back with CR LF, as the program keeps notes,
// where they fit its field.
template <std::size_t N>
std::string AsImported(const char (&field)[N]) {
    const std::string note = FieldText(field);
    // Three cases leave the note as it is: it holds a CR somewhere, it holds no LF, or one more
    // byte for each LF would not fit with the ending zero. In a field of 10 bytes, a note of 4
    // bytes with two LFs needs 6 and is changed; one of 8 bytes with two LFs needs 10, which is
    // not below N, and stays.
    if (note.find('\r') != std::string::npos || note.find('\n') == std::string::npos ||
        note.size() + static_cast<std::size_t>(std::count(note.begin(), note.end(), '\n')) >= N)
        return note;
    std::string crLf;
    for (const char c : note)
        crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crLf;
}

// Comparing bits tells minus zero from zero, which == would not. NaN differs from itself, so the
// second half takes any two NaNs as the same: the sign and payload of a NaN are not expected to
// survive being written as text.
bool SameAmount(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (a != a && b != b);
}

// Compares the two fields as texts, so bytes behind the ending zero do not count. The field's name
// is added to the message, since the values alone would not tell which of the many fields
// differed.
#define EXPECT_SAME_TEXT(before, after, field) EXPECT_EQ(FieldText((after).field), FieldText((before).field)) << #field

// The reports are built before the files are emptied and once more after the import. They check
// the records through a second reader, beside the comparison field by field.
TEST_F(RoundTrip, AnExportOfGeneratedDataImportsBackWholeIntoAnEmptyFolder) {
    std::vector<CompanyRecord> companies(3000);
    for (std::size_t i = 0; i < companies.size(); ++i) {
        CompanyRecord& c = companies[i];
        // In this list the arrays have become plain pointers and sizeof would give a pointer's
        // size, so the length is written out. Each field named here must hold at least 41 bytes.
        for (char* field : {c.CompanyName, c.Address1, c.Address2, c.CustomerNumber, c.Contact})
            std::memset(field, 0, 41);
        RandomText(c.CompanyName);
        RandomText(c.Address1);
        RandomText(c.Address2);
        RandomText(c.City);
        RandomText(c.State);
        RandomText(c.Zip);
        RandomText(c.OrderPhone);
        RandomText(c.ServicePhone);
        RandomText(c.SupportPhone);
        RandomText(c.FaxPhone);
        RandomText(c.CustomerNumber);
        RandomText(c.RmaAddress1);
        RandomText(c.RmaAddress2);
        RandomText(c.Contact);
        RandomText(c.ContactExt);
        RandomText(c.CompanyNotes);
        // The reserved fields are kept zero and are not among the fields compared after the
        // import.
        std::memset(c.Reserved1, 0, sizeof c.Reserved1);
        std::memset(c.Reserved2, 0, sizeof c.Reserved2);
        std::memset(c.Reserved3, 0, sizeof c.Reserved3);
        // Companies 0, 7, 14 and so on, 429 of the 3000, share one name in two spellings that
        // differ in case: even indexes get the first, odd ones the second. An order of one of them
        // can find its company again only if the identifier in the export is used beside the name.
        if (i % 7 == 0)
            SetFieldText(c.CompanyName, i % 2 == 0 ? "PBJ Cable Outlet" : "pbj cable OUTLET");
        c.CompanyID = static_cast<std::int16_t>(5 + 3 * i); // gaps, as deletions leave them
    }
    // The note of the report that found the fault: 2,047 bytes ending in a lone CR.
    SetFieldText(companies[1].CompanyNotes, std::string(2046, 'n') + "\r");
    // A name beginning with an equals sign is exported with an apostrophe before it, which the
    // import must take off again. The next name has an apostrophe of its own before a plus sign
    // and so looks like a guarded text already; it must come back with that apostrophe.
    SetFieldText(companies[2].CompanyName, "=cmd|' /C calc'!A0");
    SetFieldText(companies[3].CompanyName, "'+1");
    WriteCompanies(companies);

    std::vector<OrderRecord> orders(2000);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        OrderRecord& o = orders[i];
        std::memset(&o, 0, sizeof o);
        RandomText(o.Description);
        RandomText(o.OrderNumber);
        RandomText(o.InvoiceNumber);
        RandomText(o.ShipNumber);
        RandomText(o.PONumber);
        RandomText(o.RMANumber);
        RandomDate(o.OrderDate);
        RandomDate(o.ShipDate);
        RandomText(o.ShipVia);
        RandomDate(o.ArrivedOn);
        RandomText(o.Status);
        RandomText(o.PayBy);
        o.OrderCost = RandomAmount();
        o.ShipCost = RandomAmount();
        o.Tax = RandomAmount();
        o.Misc = RandomAmount();
        RandomText(o.OrderNotes);
        // One in ten has no company: of a company deleted outside, or never there.
        o.CompanyID =
            i % 10 == 0 ? static_cast<std::int16_t>(30000 + i % 3) : companies[random_() % companies.size()].CompanyID;
    }
    // Order 0 was given 30000 in the loop and now gets 5 + 3 * 7 = 26. Company 0, with identifier
    // 5, has the same name but for case, so taking the first match by name would give the wrong
    // company.
    orders[0].CompanyID = companies[7].CompanyID; // the shared name's second company
    WriteOrders(orders);
    // Must come before the files are emptied below, as the reports are read from the files.
    const std::string orderReport = Report(ReportChoice::Orders);
    const std::string paymentReport = Report(ReportChoice::Payment);

    Export(PathOf("companies.csv"), PathOf("orders.csv"));
    // Both files stay, at length zero, and the settings go too, so nothing but the two CSV files
    // can bring the data back.
    WriteWholeFile(CompanyPath(), "");
    WriteWholeFile(OrderPath(), "");
    std::remove(PathOf("VANTREL.INI").c_str());
    // The last value is false: rows are added, not matched with stored records by identifier.
    const ImportResult result = ImportCsvFiles({PathOf("companies.csv"), PathOf("orders.csv"), false});
    ASSERT_TRUE(result.imported) << ImportReport(result, 5);
    EXPECT_EQ(ImportReport(result), "Added 3000 companies and 2000 orders.");

    std::vector<CompanyRecord> after;
    ASSERT_TRUE(ForEachCompany([&after](const CompanyInMemory& c) {
        after.push_back(c.record);
        return true;
    }));
    // An ASSERT, since the loop uses the index of one vector in the other.
    ASSERT_EQ(after.size(), companies.size());
    // Filled while the companies are compared and used for the orders below. The old identifiers
    // run from 5 to 5 + 3 * 2999 = 9002, so they do not meet the 30000 to 30002 of the orders
    // without a company.
    std::map<std::int16_t, std::int16_t> newIdOf;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE("company " + std::to_string(i));
        const CompanyRecord& a = after[i];
        const CompanyRecord& b = companies[i];
        EXPECT_SAME_TEXT(b, a, CompanyName);
        EXPECT_SAME_TEXT(b, a, Address1);
        EXPECT_SAME_TEXT(b, a, Address2);
        EXPECT_SAME_TEXT(b, a, City);
        EXPECT_SAME_TEXT(b, a, State);
        EXPECT_SAME_TEXT(b, a, Zip);
        EXPECT_SAME_TEXT(b, a, OrderPhone);
        EXPECT_SAME_TEXT(b, a, ServicePhone);
        EXPECT_SAME_TEXT(b, a, SupportPhone);
        EXPECT_SAME_TEXT(b, a, FaxPhone);
        EXPECT_SAME_TEXT(b, a, CustomerNumber);
        EXPECT_SAME_TEXT(b, a, RmaAddress1);
        EXPECT_SAME_TEXT(b, a, RmaAddress2);
        EXPECT_SAME_TEXT(b, a, Contact);
        EXPECT_SAME_TEXT(b, a, ContactExt);
        EXPECT_EQ(FieldText(a.CompanyNotes), AsImported(b.CompanyNotes));
        newIdOf[b.CompanyID] = a.CompanyID;
    }
    // The note filled its field and ended in a lone CR. Its full length shows that the CR was
    // neither dropped nor completed to CR LF at the cost of another byte.
    EXPECT_EQ(FieldText(after[1].CompanyNotes).size(), 2047u);

    std::vector<OrderRecord> ordersAfter;
    ASSERT_TRUE(ForEachOrder([&ordersAfter](const OrderInMemory& o) {
        ordersAfter.push_back(o.record);
        return true;
    }));
    ASSERT_EQ(ordersAfter.size(), orders.size());
    // Maps the old identifier of a company that does not exist to the one its orders carry after
    // the import.
    std::map<std::int16_t, std::int16_t> orphanIdOf;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE("order " + std::to_string(i));
        const OrderRecord& a = ordersAfter[i];
        const OrderRecord& b = orders[i];
        EXPECT_SAME_TEXT(b, a, Description);
        EXPECT_SAME_TEXT(b, a, OrderNumber);
        EXPECT_SAME_TEXT(b, a, InvoiceNumber);
        EXPECT_SAME_TEXT(b, a, ShipNumber);
        EXPECT_SAME_TEXT(b, a, PONumber);
        EXPECT_SAME_TEXT(b, a, RMANumber);
        EXPECT_SAME_TEXT(b, a, OrderDate);
        EXPECT_SAME_TEXT(b, a, ShipDate);
        EXPECT_SAME_TEXT(b, a, ShipVia);
        EXPECT_SAME_TEXT(b, a, ArrivedOn);
        EXPECT_SAME_TEXT(b, a, Status);
        EXPECT_SAME_TEXT(b, a, PayBy);
        EXPECT_TRUE(SameAmount(a.OrderCost, b.OrderCost));
        EXPECT_TRUE(SameAmount(a.ShipCost, b.ShipCost));
        EXPECT_TRUE(SameAmount(a.Tax, b.Tax));
        EXPECT_TRUE(SameAmount(a.Misc, b.Misc));
        EXPECT_EQ(FieldText(a.OrderNotes), AsImported(b.OrderNotes));
        // An identifier found here belonged to a company, so the order must follow that company to
        // its new identifier.
        const auto company = newIdOf.find(b.CompanyID);
        if (company != newIdOf.end()) {
            EXPECT_EQ(a.CompanyID, company->second);
        } else {
            // Still of no company, with the others of its old identifier.
            const auto [group, added] = orphanIdOf.emplace(b.CompanyID, a.CompanyID);
            // emplace keeps the entry that is already there, so the first order of a group sets
            // the identifier and later ones must match it. Orders 10 and 40 both had 30001 and
            // must still share one.
            EXPECT_EQ(group->second, a.CompanyID);
            for (const auto& [old, id] : newIdOf)
                ASSERT_NE(id, a.CompanyID);
        }
    }
    // Orders 10, 20 and 30 had 30001, 30002 and 30000. Three groups are left although order 0 was
    // moved to a real company.
    EXPECT_EQ(orphanIdOf.size(), 3u);
    EXPECT_EQ(Report(ReportChoice::Orders), orderReport);
    EXPECT_EQ(Report(ReportChoice::Payment), paymentReport);
}

TEST_F(RoundTrip, AnExportIsNoMorePublicThanTheDataFilesAndFormulasAreGuardedUnlessRaw) {
    CompanyRecord company = Company("=HYPERLINK(\"x\")", 1);
    SetFieldText(company.OrderPhone, "+1 555 0100");
    WriteCompanies({company});
    // The two data files get different modes, so that the checks below can tell which of them
    // limits each export.
    chmod(CompanyPath().c_str(), 0600);
    chmod(OrderPath().c_str(), 0640);
    Export(PathOf("companies.csv"), PathOf("orders.csv"));
    struct stat info {};
    ASSERT_EQ(stat(PathOf("companies.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(PathOf("orders.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "an orders export holds company names too";
    const std::string csv = ReadWholeFile(PathOf("companies.csv"));
    // The name holds quotes, so the field is quoted and its quotes are doubled, with the
    // apostrophe inside the quotes. The CR LF in the search ties the match to the start of a row,
    // where CompanyName stands.
    EXPECT_NE(csv.find("\r\n\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos) << csv;
    EXPECT_NE(csv.find(",'+1 555 0100,"), std::string::npos) << csv;

    std::string raw;
    // The result is the number of records written, one here. The option set to true is the raw
    // export, which leaves out the apostrophes.
    ASSERT_EQ(ExportCsv(
                  TableKind::Companies,
                  [&raw](std::string_view bytes) {
                      raw += bytes;
                      return true;
                  },
                  [](const std::string&) {}, ExportOptions{true}),
              1);
    EXPECT_NE(raw.find("\r\n\"=HYPERLINK(\"\"x\"\")\","), std::string::npos) << raw;
    EXPECT_NE(raw.find(",+1 555 0100,"), std::string::npos) << raw;
}

// What LibreOffice writes on saving an export with its defaults: LF line
// ends, quotes only where needed, the ZIP read as a number (its leading zero
// gone), amounts as it shows them; here a city and a status edited too.
TEST_F(RoundTrip, AnExportEditedAsASpreadsheetSavesItComesBackWithUpdate) {
    CompanyRecord acme = Company("Acme Tools", 4);
    SetFieldText(acme.Zip, "08964");
    SetFieldText(acme.City, "Peoria");
    CompanyRecord bolt = Company("Bolt, Inc.", 9);
    WriteCompanies({acme, bolt});
    OrderRecord drill = Order("Drill", 4, "Shipped");
    SetFieldText(drill.OrderNumber, "A-1");
    OrderRecord saw = Order("Saw", 9, "Not Shipped");
    SetFieldText(saw.OrderNumber, "B-2");
    WriteOrders({drill, saw});
    Export(PathOf("companies.csv"), PathOf("orders.csv"));

    std::string companies = ReadWholeFile(PathOf("companies.csv"));
    std::string orders = ReadWholeFile(PathOf("orders.csv"));
    // Makes each edit at the first place its text is found, one after another, then turns CR LF
    // into LF. EXPECT is used because an ASSERT cannot stand in a function that returns a value;
    // an edit whose text is missing is reported and skipped.
    const auto spreadsheet = [](std::string csv, std::vector<std::pair<std::string, std::string>> edits) {
        for (const auto& [from, to] : edits) {
            const std::size_t at = csv.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                csv.replace(at, from.size(), to);
        }
        std::string lf;
        // Drops a CR only where an LF follows it; a lone CR belongs to a field's text and stays.
        for (std::size_t i = 0; i < csv.size(); ++i)
            if (!(csv[i] == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n'))
                lf += csv[i];
        return lf;
    };
    companies = spreadsheet(companies, {{",Peoria,", ",Springfield,"}, {",08964,", ",8964,"}});
    // The first edit changes nothing but fails if the Drill row does not start as expected. The
    // third meets the first line end, that of the heading, so Hammer becomes the first row of the
    // file, before both stored orders.
    orders = spreadsheet(orders, {{"Drill,A-1,", "Drill,A-1,"},
                                  {",Shipped,", ",Arrived,"},
                                  {"\r\n", "\r\nHammer,C-3,,,,,03/04/95,,,,Not Shipped,,7.5,0,0,0,,Acme Tools,4\r\n"}});
    WriteWholeFile(PathOf("companies.csv"), companies);
    WriteWholeFile(PathOf("orders.csv"), orders);
    const std::size_t backups = ListBackupSets().size();

    // With true, rows are matched with stored records by the identifiers and fields of the export,
    // and rows without a match are added.
    const ImportResult result = ImportCsvFiles({PathOf("companies.csv"), PathOf("orders.csv"), true});
    ASSERT_TRUE(result.imported) << ImportReport(result);
    EXPECT_EQ(ImportReport(result), "Companies: 0 added, 1 updated, 1 unchanged.\nOrders: 1 added, 1 updated, 1 "
                                    "unchanged.\n1 field keeps its leading zeros, which the file left out (as a "
                                    "spreadsheet does with a column it reads as numbers): Zip 08964 of \"Acme "
                                    "Tools\".");
    EXPECT_EQ(ListBackupSets().size(), backups + 1) << "backed up first";
    CompanyInMemory company{};
    ASSERT_EQ(CountCompanies(), 2);
    ASSERT_TRUE(ReadCompany(0, company));
    EXPECT_EQ(FieldText(company.record.City), "Springfield");
    EXPECT_EQ(FieldText(company.record.Zip), "08964") << "the spreadsheet dropped the zero; the update keeps it";
    EXPECT_EQ(company.record.CompanyID, 4);
    OrderInMemory order{};
    ASSERT_EQ(CountOrders(), 3);
    // Drill is still the first record: an update leaves stored records in their places, and the
    // new order comes after them at index 2, although its row stood first in the file.
    ASSERT_TRUE(ReadOrder(0, order));
    EXPECT_EQ(FieldText(order.record.Status), "Arrived");
    ASSERT_TRUE(ReadOrder(2, order));
    EXPECT_EQ(FieldText(order.record.Description), "Hammer");
    // 7.5 has an exact float value, so it can be compared without a tolerance.
    EXPECT_EQ(order.record.OrderCost, 7.5f);
    EXPECT_EQ(order.record.CompanyID, 4);

    // The same file again changes nothing and writes nothing.
    const std::string companyFile = ReadWholeFile(CompanyPath());
    // No orders file is given this time. The CSV still says 8964, so the kept zero is reported
    // again while both companies count as unchanged.
    const ImportResult again = ImportCsvFiles({PathOf("companies.csv"), std::nullopt, true});
    EXPECT_TRUE(ImportReport(again).starts_with("Companies: 0 added, 0 updated, 2 unchanged.\n1 field keeps its "
                                                "leading zeros"))
        << ImportReport(again);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companyFile);
}

// First a row that cannot be taken stops both files, then a failing write at each place in turn
// must do the same.
TEST_F(RoundTrip, TwoFilesAreOneStepARefusedOrderOrAFailedWriteLeavesBothFilesAsTheyWere) {
    WriteCompanies({Company("Acme Tools", 1)});
    WriteOrders({Order("Gloves", 1)});
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    WriteWholeFile(PathOf("c.csv"), "CompanyName,CompanyID\r\nNew Co,7\r\n");
    WriteWholeFile(PathOf("o.csv"), "Description,Company,CompanyID\r\nA,New Co,7\r\nB,Nobody,\r\n");
    const ImportResult refused = ImportCsvFiles({PathOf("c.csv"), PathOf("o.csv"), false});
    EXPECT_EQ(ImportReport(refused), "Nothing was imported: 1 row cannot be taken.\n" + PathOf("o.csv") +
                                         ": line 3: no company is named \"Nobody\"");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);

    WriteWholeFile(PathOf("o.csv"), "Description,Company,CompanyID\r\nA,New Co,7\r\nB,acme tools,\r\n");
    // Fails the first write, then the second, up to the fourth, and stops early once an import
    // succeeds in spite of the fault. After each failure both files must have their old bytes and
    // no temporary file may be left.
    for (int call = 1; call <= 4; ++call) {
        SCOPED_TRACE(call);
        FailFileCallOf("_lwrite", call, ENOSPC);
        const ImportResult failed = ImportCsvFiles({PathOf("c.csv"), PathOf("o.csv"), false});
        ClearFileFaults();
        if (failed.imported)
            break;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
        EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
        EXPECT_TRUE(TemporaryFiles().empty());
    }
    const ImportResult result = ImportCsvFiles({PathOf("c.csv"), PathOf("o.csv"), false});
    EXPECT_EQ(ImportReport(result), "Added 1 company and 2 orders.");
    OrderInMemory order{};
    // Each file held one record before, so index 1 is the first one added: order A and New Co.
    ASSERT_TRUE(ReadOrder(1, order));
    CompanyInMemory company{};
    ASSERT_TRUE(ReadCompany(1, company));
    // The CSV calls the company 7, but the store gives it another identifier; the order must carry
    // the one stored.
    EXPECT_EQ(order.record.CompanyID, company.record.CompanyID);
    EXPECT_NE(company.record.CompanyID, 7) << "past every identifier stored, as New gives them";
}

} // namespace
