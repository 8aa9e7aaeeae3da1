// SPDX-License-Identifier: GPL-3.0-or-later
// What an import changes, worked out before any write: companies matched by
// their CompanyID, orders by the CompanyID and name of their company, orders
// of no company kept apart, and an update's replaced fields and counts.
#include "transfer/import_plan.h"
#include "transfer/packed_records.h"
#include "transfer/record_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds stored records and CSV texts in memory, lets PlanImport work out an import from them, and
// checks the resulting plan without writing anything. The fixture holds the stored records and a
// counting allocator of identifiers; a test fills the stored records first, then calls Make and
// reads the new records, the changed ones, the counts or the refused rows. Reading a file in
// pieces is compared with reading it at once. The last tests cover the containers of fixed-size
// records by themselves: the packed one, which gives its records back in blocks, and the plain
// growing buffer.
CompanyRecord StoredCompany(const std::string& name, std::int16_t id, const std::string& city = "") {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, name);
    SetFieldText(company.City, city);
    company.CompanyID = id;
    return company;
}

// The cost is fixed at 1, so a file row with OrderCost 1.00 and the same other fields counts as
// unchanged.
OrderRecord StoredOrder(const std::string& description, std::int16_t companyId, const std::string& number) {
    OrderRecord order{};
    SetFieldText(order.Description, description);
    SetFieldText(order.OrderNumber, number);
    order.CompanyID = companyId;
    order.OrderCost = 1.0f;
    return order;
}

// Fixture for the planning tests. A test sets stored_ before it calls Make, since the plan is
// worked out against what is stored at that moment.
class Plan : public ::testing::Test {
protected:
    // The identifiers the allocator hands out: 100, 101, ...
    ImportPlan Make(const std::string* companies, const std::string* orders, bool update = false) {
        ImportRequest request;
        request.update = update;
        // A null pointer leaves that file out of the request, which is different from a file
        // without rows.
        if (companies != nullptr)
            request.companies = CsvSource{texts_.emplace_back(*companies), ',', ""};
        if (orders != nullptr)
            request.orders = CsvSource{texts_.emplace_back(*orders), ',', ""};
        // Each call starts again at 100, so identifiers in one plan can differ only if they were
        // all asked for in a single call.
        return PlanImport(request, stored_, [this](std::size_t count) {
            ++allocations_;
            std::vector<std::int16_t> ids;
            for (std::size_t i = 0; i < count; ++i)
                ids.push_back(static_cast<std::int16_t>(100 + i));
            return std::optional(ids);
        });
    }

    // Copies the packed records out into typed ones, so a test can read their fields by name.
    static std::vector<CompanyRecord> NewCompanies(const ImportPlan& plan) {
        const std::vector<char> bytes = plan.newCompanies.Records();
        std::vector<CompanyRecord> records(bytes.size() / CompanyRecordSize);
        // The data pointer of an empty vector may be null, and memcpy does not allow a null
        // pointer even for zero bytes.
        if (!bytes.empty())
            std::memcpy(records.data(), bytes.data(), bytes.size());
        return records;
    }

    static std::vector<OrderRecord> NewOrders(const ImportPlan& plan) {
        const std::vector<char> bytes = plan.newOrders.Records();
        std::vector<OrderRecord> records(bytes.size() / OrderRecordSize);
        if (!bytes.empty())
            std::memcpy(records.data(), bytes.data(), bytes.size());
        return records;
    }

    StoredRecords stored_;
    // How often identifiers were asked for: once for a plan that adds companies, and not at all
    // when a row is refused.
    int allocations_ = 0;

private:
    // Keeps the texts alive as long as the fixture. A deque leaves its earlier elements in place
    // when one is added, so a reference to the companies text still holds once the orders text is
    // stored.
    std::deque<std::string> texts_;
};

TEST_F(Plan, OrdersFollowTheCompanyIDOfTheirCompaniesFileWhenNamesAreShared) {
    // The identifiers 3, 8 and 5 only link the two files. The new companies get 100, 101 and 102
    // in file order, and the orders are moved over to those.
    const std::string companies = "CompanyName,City,CompanyID\r\n"
                                  "PBJ Cable Outlet,Elgin,3\r\n"
                                  "PBJ Cable Outlet,Joliet,8\r\n"
                                  "Acme,Peoria,5\r\n";
    const std::string orders = "Description,Company,CompanyID\r\n"
                               "Cable,PBJ Cable Outlet,8\r\n"
                               "Plug,PBJ Cable Outlet,8\r\n"
                               "Drill,Acme,5\r\n"
                               "Lost,,41\r\n"
                               "Also lost,,41\r\n"
                               "Lost elsewhere,,42\r\n";
    const ImportPlan plan = Make(&companies, &orders);
    // The message after << is evaluated only when the check fails, so the first element is not
    // touched while the list is empty.
    ASSERT_TRUE(plan.refusedRows.empty()) << plan.refusedRows[0];
    ASSERT_EQ(plan.failure, "");
    const auto newCompanies = NewCompanies(plan);
    ASSERT_EQ(newCompanies.size(), 3u);
    EXPECT_EQ(newCompanies[0].CompanyID, 100);
    EXPECT_EQ(newCompanies[1].CompanyID, 101);
    EXPECT_EQ(FieldText(newCompanies[1].City), "Joliet");
    const auto newOrders = NewOrders(plan);
    ASSERT_EQ(newOrders.size(), 6u);
    EXPECT_EQ(newOrders[0].CompanyID, 101) << "the second PBJ Cable Outlet, by its CompanyID";
    EXPECT_EQ(newOrders[1].CompanyID, 101);
    EXPECT_EQ(newOrders[2].CompanyID, 102);
    // Orders of no company stay of no company, each group apart, under an
    // identifier that no company has.
    EXPECT_EQ(newOrders[3].CompanyID, 103);
    EXPECT_EQ(newOrders[4].CompanyID, 103);
    EXPECT_EQ(newOrders[5].CompanyID, 104);
    // Three companies and two groups of lost orders take five identifiers in one call, 100 to 104.
    // A second call would have started again at 100 and given a lost group the number of a
    // company.
    EXPECT_EQ(allocations_, 1);
    EXPECT_EQ(plan.companies.added, 3);
    EXPECT_EQ(plan.orders.added, 6);
}

// One row of an orders file with no companies file beside it, and either the company it must find
// or the reason it is refused.
struct OrderCase {
    std::string row;      // Description,Company,CompanyID
    std::int16_t company; // 0: refused with `problem`
    std::string problem;
};

class StoredCompanies : public Plan, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StoredCompanies, AnOrdersFileAloneFindsStoredCompaniesByIdentifierAndNameOrByAUniqueName) {
    // Two names differ only in case and therefore count as the same name, Acme is unique, and the
    // company with identifier 6 has no name at all.
    stored_.companies = {StoredCompany("PBJ Cable Outlet", 3), StoredCompany("pbj cable outlet", 8),
                         StoredCompany("Acme", 5), StoredCompany("", 6)};
    const std::string orders = "Description,Company,CompanyID\r\n" + GetParam().row + "\r\n";
    const ImportPlan plan = Make(nullptr, &orders);
    if (GetParam().company == 0) {
        ASSERT_EQ(plan.refusedRows.size(), 1u);
        EXPECT_EQ(plan.refusedRows[0], "line 2: " + GetParam().problem);
        EXPECT_FALSE(plan.Writes());
        EXPECT_EQ(allocations_, 0) << "no identifier is taken for a refused file";
    } else {
        ASSERT_TRUE(plan.refusedRows.empty()) << plan.refusedRows[0];
        ASSERT_EQ(NewOrders(plan).size(), 1u);
        EXPECT_EQ(NewOrders(plan)[0].CompanyID, GetParam().company);
    }
}

// A name that only one company has is enough, even beside an unknown number: ACME with 77 finds 5.
// A shared name needs an identifier that belongs to one of its companies, so 5, which is Acme's,
// does not help PBJ Cable Outlet. An empty name is accepted with 6, whose stored name is empty
// too, but refused with 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredCompanies,
    ::testing::Values(OrderCase{"a,PBJ Cable Outlet,8", 8}, OrderCase{"a,PBJ CABLE OUTLET,3", 3},
                      OrderCase{"a,Acme,", 5}, OrderCase{"a,ACME,77", 5}, OrderCase{"a,,6", 6},
                      OrderCase{"a,PBJ Cable Outlet,", 0,
                                "2 companies are named \"PBJ Cable Outlet\": a CompanyID column would tell which"},
                      OrderCase{"a,PBJ Cable Outlet,5", 0,
                                "2 companies are named \"PBJ Cable Outlet\", and CompanyID 5 is none of them"},
                      OrderCase{"a,Nobody Inc,", 0, "no company is named \"Nobody Inc\""},
                      OrderCase{"a,,", 0, "Company is empty: every order needs the name of its company"},
                      OrderCase{"a,,5", 0, "Company is empty, but CompanyID 5 is that of \"Acme\""},
                      OrderCase{"a,Acme,x", 0, "CompanyID is not a company number: \"x\""}));

// Orders are tied to companies through this number, so two companies with the same one would leave
// their orders undecided. The later row is refused, and its message points back to the earlier
// one.
TEST_F(Plan, ACompanyIDTwiceInTheCompaniesFileIsRefused) {
    const std::string companies = "CompanyName,CompanyID\r\nA,4\r\nB,4\r\n";
    const ImportPlan plan = Make(&companies, nullptr);
    ASSERT_EQ(plan.refusedRows.size(), 1u);
    EXPECT_EQ(plan.refusedRows[0], "line 3: CompanyID 4 is also that of line 2");
    EXPECT_FALSE(plan.Writes());
}

TEST_F(Plan, AnUpdateReplacesTheFieldsItChangesAddsTheRestAndDeletesNothing) {
    stored_.companies = {StoredCompany("Acme", 5, "Peoria"), StoredCompany("Bolt", 9, "Elgin"),
                         StoredCompany("Cogs", 2, "Joliet")};
    SetFieldText(stored_.companies[0].Zip, "08964");
    // Two orders of company 5 have no order number, so only their position tells them apart when
    // the file's rows are matched.
    stored_.orders = {StoredOrder("Drill", 5, "A-1"), StoredOrder("Saw", 5, ""), StoredOrder("Nail", 9, "B-7"),
                      StoredOrder("Glue", 5, ""), StoredOrder("Lost", 40, "L")};
    // No Zip column: the stored ZIP stays. Acme's city changes, Bolt stays,
    // a company of no known identifier is added.
    const std::string companies = "CompanyID,CompanyName,City\r\n"
                                  "5,Acme,Springfield\r\n"
                                  "9,Bolt,Elgin\r\n"
                                  "77,Dyna,Aurora\r\n";
    const std::string orders = "Company,CompanyID,Description,OrderNumber,OrderCost\r\n"
                               "Acme,5,Drill,A-1,2.00\r\n"
                               "Acme,5,Saw,,1.00\r\n"
                               "Acme,5,Glue (more),,1.00\r\n"
                               "Acme,5,Tape,,1.00\r\n"
                               "Bolt,9,Nail,B-7,1.00\r\n"
                               "Dyna,77,Bolts,D-1,3.00\r\n"
                               ",40,Lost,L,1.00\r\n";
    const ImportPlan plan = Make(&companies, &orders, true);
    ASSERT_TRUE(plan.refusedRows.empty()) << plan.refusedRows[0];
    ASSERT_EQ(plan.changedCompanies.size(), 1u);
    // The first part of a pair is the position in the stored list, not an identifier. The second
    // is the whole record as it will be, with the fields the file lacks already filled in from the
    // stored one.
    EXPECT_EQ(plan.changedCompanies[0].first, 0);
    EXPECT_EQ(FieldText(plan.changedCompanies[0].second.City), "Springfield");
    EXPECT_EQ(FieldText(plan.changedCompanies[0].second.Zip), "08964") << "a column the file lacks stays as stored";
    EXPECT_EQ(plan.changedCompanies[0].second.CompanyID, 5);
    EXPECT_EQ(plan.companies.added, 1);
    EXPECT_EQ(plan.companies.updated, 1);
    // Bolt only. Cogs is stored but not in the file, and it appears in none of the three counts.
    EXPECT_EQ(plan.companies.unchanged, 1);
    ASSERT_EQ(NewCompanies(plan).size(), 1u);
    EXPECT_EQ(NewCompanies(plan)[0].CompanyID, 100);

    // Orders sharing a company and an order number are matched in file order.
    ASSERT_EQ(plan.changedOrders.size(), 2u);
    EXPECT_EQ(plan.changedOrders[0].first, 0);
    EXPECT_EQ(plan.changedOrders[0].second.OrderCost, 2.0f);
    // The file has three rows for company 5 without an order number. The first takes the stored
    // Saw and matches it fully, the second takes Glue and changes its text, and the third, Tape,
    // finds no stored order left and is added.
    EXPECT_EQ(plan.changedOrders[1].first, 3);
    EXPECT_EQ(FieldText(plan.changedOrders[1].second.Description), "Glue (more)");
    const auto added = NewOrders(plan);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(FieldText(added[0].Description), "Tape");
    EXPECT_EQ(added[0].CompanyID, 5);
    EXPECT_EQ(FieldText(added[1].Description), "Bolts");
    // No stored company has the file's 77, so Dyna is added as 100 and its order follows it there.
    EXPECT_EQ(added[1].CompanyID, 100);
    EXPECT_EQ(plan.orders.added, 2);
    EXPECT_EQ(plan.orders.updated, 2);
    EXPECT_EQ(plan.orders.unchanged, 3) << "Saw, Nail and the order of no company";
}

TEST_F(Plan, AnUpdateKeepsTheLeadingZerosASpreadsheetDropped) {
    stored_.companies = {StoredCompany("Acme", 5)};
    SetFieldText(stored_.companies[0].Zip, "08964");
    SetFieldText(stored_.companies[0].ContactExt, "019");
    SetFieldText(stored_.companies[0].CustomerNumber, "0042");
    SetFieldText(stored_.companies[0].OrderPhone, "0800");
    // The ZIP and the extension as a spreadsheet writes numbers; the
    // customer number changed for real; "800" is no longer "0800" either way.
    const std::string companies = "CompanyID,Zip,ContactExt,CustomerNumber,OrderPhone\r\n5,8964,19,43,0800\r\n";
    const ImportPlan plan = Make(&companies, nullptr, true);
    // Only the customer number makes this a change. The ZIP and the extension equal the stored
    // ones apart from leading zeros, so the stored texts stay, while 43 is a different number from
    // 0042 and is taken as written.
    ASSERT_EQ(plan.changedCompanies.size(), 1u);
    const CompanyRecord& changed = plan.changedCompanies[0].second;
    EXPECT_EQ(FieldText(changed.Zip), "08964");
    EXPECT_EQ(FieldText(changed.ContactExt), "019");
    EXPECT_EQ(FieldText(changed.CustomerNumber), "43");
    // Lists the fields whose zeros were put back. The file has no CompanyName column, so the name
    // in the message is the stored one.
    EXPECT_EQ(plan.zerosKept, (std::vector<std::string>{"Zip 08964 of \"Acme\"", "ContactExt 019 of \"Acme\""}));

    // An order number of digits matches its stored order without its zeros, and keeps them.
    stored_.orders = {StoredOrder("Drill", 5, "00123"), StoredOrder("Saw", 5, "123")};
    // Both rows say 123. The first takes the stored order with exactly that number, although 00123
    // comes earlier in the list; the second finds the exact one used and falls back to 00123.
    // Taking the first match regardless of zeros would swap the two and report two changes.
    const std::string orders = "CompanyID,Company,OrderNumber,Description\r\n5,Acme,123,Saw\r\n5,Acme,123,Drill 2\r\n";
    const ImportPlan matched = Make(nullptr, &orders, true);
    EXPECT_EQ(matched.orders.added, 0);
    EXPECT_EQ(matched.orders.unchanged, 1) << "the exact number first";
    ASSERT_EQ(matched.changedOrders.size(), 1u);
    EXPECT_EQ(matched.changedOrders[0].first, 0);
    EXPECT_EQ(FieldText(matched.changedOrders[0].second.OrderNumber), "00123");
    EXPECT_EQ(FieldText(matched.changedOrders[0].second.Description), "Drill 2");

    // Here the file has the zeros itself, so nothing had to be kept and nothing is listed.
    const std::string same = "CompanyID,Zip\r\n5,08964\r\n";
    const ImportPlan unchanged = Make(&same, nullptr, true);
    EXPECT_TRUE(unchanged.zerosKept.empty());
    EXPECT_EQ(unchanged.companies.unchanged, 1);
}

// The companies file is fine on its own, yet its new company is not written either: one refused
// row in the orders file stops the whole import. February 30 has the right form but is no date.
TEST_F(Plan, ARefusedRowInEitherFileLeavesNothingToWrite) {
    const std::string companies = "CompanyName,CompanyID\r\nAcme,1\r\n";
    const std::string orders = "Description,Company,CompanyID,ShipDate\r\nDrill,Acme,1,1996-02-30\r\n";
    const ImportPlan plan = Make(&companies, &orders);
    ASSERT_EQ(plan.refusedRows.size(), 1u);
    EXPECT_EQ(plan.refusedRows[0],
              "line 2: ShipDate is not a date: \"1996-02-30\" (write it as M/D/YY, M/D/YYYY or YYYY-MM-DD)");
    EXPECT_FALSE(plan.Writes());
    EXPECT_EQ(allocations_, 0);
}

// A large orders file is read in pieces on several threads; what comes out
// is what one reading gives, refusals included.
TEST_F(Plan, OrdersReadInPiecesAreTheOrdersReadAtOnce) {
    stored_.companies = {StoredCompany("Acme", 5), StoredCompany("Bolt", 9)};
    std::string orders = "Description,Company,CompanyID,OrderNotes,OrderCost\r\n";
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        // The rows make it hard to cut the text in pieces: line breaks of both kinds inside
        // quotes, doubled quotes next to a break, an empty line between rows, and row ends that
        // change between CR LF and LF. A piece cut at just any line break could begin in the
        // middle of a quoted note.
        switch (i % 5) {
        case 0:
            orders += "\"Drill, \"\"" + n + "\"\"\",Acme,5,\"one\r\ntwo\nthree\",1.5\r\n";
            break;
        case 1:
            orders += "Saw " + n + ",bolt,,\"\"\"quoted\"\"\r\n\",2\r\n\r\n";
            break;
        case 2:
            orders += "Lost " + n + ",,77,,3\n";
            break;
        case 3:
            orders += "Glue \xC3\xA9 " + n + ",Acme,,note,4\r\n";
            break;
        default:
            orders += "Nail " + n + ",Bolt,9,\"a\nb\",5\r\n";
        }
    }
    // Plans the same text with a chosen piecesFrom: SIZE_MAX asks for one reading, 0 for pieces
    // whatever the size. Both companies are stored, so the identifiers from 200 on go only to
    // orders of no company.
    const auto plan = [&](std::size_t piecesFrom, const std::string& text) {
        ImportRequest request;
        request.orders = CsvSource{text, ',', ""};
        request.piecesFrom = piecesFrom;
        return PlanImport(request, stored_, [](std::size_t count) {
            std::vector<std::int16_t> ids;
            for (std::size_t i = 0; i < count; ++i)
                ids.push_back(static_cast<std::int16_t>(200 + i));
            return std::optional(ids);
        });
    };
    const ImportPlan once = plan(SIZE_MAX, orders);
    const ImportPlan pieces = plan(0, orders);
    ASSERT_TRUE(once.refusedRows.empty()) << once.refusedRows[0];
    ASSERT_EQ(once.orders.added, 3000);
    ASSERT_EQ(pieces.newOrders.Count(), once.newOrders.Count());
    // The records are compared byte for byte, so the order of the rows has to survive the pieces
    // as well as their content.
    EXPECT_EQ(pieces.newOrders.Records(), once.newOrders.Records());
    EXPECT_EQ(pieces.orders.added, 3000);
    // All 600 lost orders carry 77 and share the one identifier, even when they were read in
    // different pieces.
    EXPECT_EQ(NewOrders(pieces)[2].CompanyID, 200) << "the orders of no company, one group";

    // Rows ended by a lone CR, more than the lines counted.
    std::string crOnly = orders;
    // Each CR LF turns into two CRs, which is a row end followed by an empty line. Breaks inside
    // the quoted notes change in the same way.
    for (char& c : crOnly)
        if (c == '\n')
            c = '\r';
    const ImportPlan crOnce = plan(SIZE_MAX, crOnly);
    const ImportPlan crPieces = plan(0, crOnly);
    EXPECT_EQ(crPieces.orders.added, crOnce.orders.added);
    EXPECT_EQ(crPieces.newOrders.Count(), crOnce.newOrders.Count());

    // The refused row is put in the middle, followed by all the rows again without their header.
    // Its line number comes out right only if the lines of the pieces before it are added up.
    const std::string refused = orders + "Late,Nobody,,,1\r\n" + orders.substr(orders.find('\n') + 1);
    const ImportPlan refusedOnce = plan(SIZE_MAX, refused);
    const ImportPlan refusedPieces = plan(0, refused);
    ASSERT_EQ(refusedOnce.refusedRows.size(), 1u);
    // The whole message is compared, including its line number.
    EXPECT_EQ(refusedPieces.refusedRows, refusedOnce.refusedRows);
    EXPECT_FALSE(refusedPieces.Writes());
}

// Records held packed come back as they were added, in blocks of any size:
// mostly zeros, none at all, random bytes, records of pieces put together.
TEST(PackedRecordsHeld, RecordsComeBackAsTheyWereAddedInBlocksOfAnySize) {
    std::mt19937 random(5);
    // Makes a record of one of four kinds. Kind 0 stays all zeros, 1 has no zero byte, 2 is about
    // one third random bytes among zeros, and 3 is a short text amid zeros with its first and last
    // bytes set, so neither edge of the record is a run of zeros.
    const auto recordOf = [&](int kind) {
        std::string record(OrderRecordSize, '\0');
        if (kind == 1)
            for (char& byte : record)
                byte = static_cast<char>(1 + random() % 255); // no zero at all
        if (kind == 2)
            for (char& byte : record)
                byte = random() % 3 == 0 ? static_cast<char>(random()) : '\0';
        if (kind == 3) {
            std::memcpy(record.data() + 7, "Toner", 5);
            record.front() = 'y';
            record.back() = 'x';
        }
        return record;
    };
    std::vector<std::string> added;
    PackedRecords first(OrderRecordSize);
    PackedRecords second(OrderRecordSize);
    // The first 300 records go to one container and the other 400 to a second. Appending the
    // second to the first must give the order in which they were added.
    for (int i = 0; i < 700; ++i) {
        added.push_back(recordOf(i % 4));
        (i < 300 ? first : second).Add(added.back().data());
    }
    first.Append(std::move(second));
    // The moved-from container is looked at on purpose: Append has to leave it empty, with a count
    // of 0.
    EXPECT_EQ(second.Count(), 0u);
    ASSERT_EQ(first.Count(), added.size());
    // Packing must save space over the whole set, although one record in four has no zeros to
    // save.
    EXPECT_LT(first.PackedBytes(), added.size() * OrderRecordSize);
    // With 700 records, blocks of 7 come out even, blocks of 256 leave a last one of 188, and 1000
    // is more than there are, so a single block holds them all.
    for (const std::size_t most : {1u, 7u, 256u, 1000u}) {
        std::vector<std::string> made;
        // The first function may change each record before its block is handed on. It gets the
        // index within the whole set, not within the block, which the byte written from index %
        // 100 + 1 makes visible.
        EXPECT_TRUE(first.ForEachBlock(
            most, [](std::size_t index, char* record) { record[0] = static_cast<char>(index % 100 + 1); },
            [&](const char* records, std::size_t count) {
                EXPECT_LE(count, most);
                for (std::size_t i = 0; i < count; ++i)
                    made.emplace_back(records + i * OrderRecordSize, OrderRecordSize);
                return true;
            }));
        ASSERT_EQ(made.size(), added.size()) << most;
        for (std::size_t i = 0; i < added.size(); ++i) {
            // The records in added were not changed by that function, so the same first byte is
            // set here before comparing.
            std::string expected = added[i];
            expected[0] = static_cast<char>(i % 100 + 1);
            ASSERT_EQ(made[i], expected) << "record " << i << ", blocks of " << most;
        }
    }
    std::size_t taken = 0;
    // Null stands for no change to the records. The taker sees 10, 20 and then 30 records and
    // returns false at the third block, which ends the run and becomes the result.
    EXPECT_FALSE(first.ForEachBlock(10, nullptr, [&](const char*, std::size_t count) {
        taken += count;
        return taken < 30;
    })) << "stops where the taker says";
    EXPECT_EQ(taken, 30u);
}

// A buffer of records one after another: each starts as zeros, also where
// one was taken back, and growing keeps what was there.
TEST(RecordBuffers, NewRecordsAreZerosAndGrowingKeepsThem) {
    RecordBuffer buffer(7);
    // Room for two records only, so the thousand added later force the buffer to grow.
    buffer.Reserve(2);
    std::memset(buffer.Add(), 'a', 7);
    std::memset(buffer.Add(), 'b', 7);
    buffer.TakeBack();
    // This takes the place of the record of b bytes that was just given back. Those bytes must be
    // cleared, or a new record would start with old data in it.
    char* again = buffer.Add();
    EXPECT_EQ(std::string(again, 7), std::string(7, '\0'));
    // The pointer is used before the next Add, since growing may move the records elsewhere.
    std::memset(again, 'c', 7);
    for (int i = 0; i < 1000; ++i)
        std::memset(buffer.Add(), 'd', 7);
    // The size is in bytes, not records: the a record, the c record and a thousand d records make
    // 1002 of 7 bytes each.
    ASSERT_EQ(buffer.size(), 1002u * 7);
    EXPECT_EQ(std::string(buffer.data(), 14), "aaaaaaaccccccc");
    // The last record, at index 1001, shows that the offsets stay right after growing.
    EXPECT_EQ(std::string(buffer.data() + 1001 * 7, 7), "ddddddd");
    buffer.Clear();
    EXPECT_TRUE(buffer.empty());
}

} // namespace
