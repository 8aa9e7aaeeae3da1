// SPDX-License-Identifier: GPL-3.0-or-later
// Counting, reading, writing, starting and finding records by position.
#include "app/record_lists.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "store/data_file_location.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <cstdio>
#include <cstring>

namespace {

using RecordStore = StoreTest;

// Exercises the record store through its files: records are created, written, read, searched and
// walked by zero-based position, and the results are compared with the raw bytes on disk.
// NewCompany and NewOrder prepare a record in memory, and WriteCompany and WriteOrder put it at
// its Position, which appends when that equals the record count. Company identifiers come from the
// stored records together with the NextCompanyID setting, so tests of numbering set up both. Each
// test starts from the empty files that the fixture's SetUp writes.
TEST_F(RecordStore, FirstStartWithNoFiles) {
    // SetUp has already made both files, so they are removed to get the state of a first start.
    std::remove(CompanyPath().c_str());
    std::remove(OrderPath().c_str());
    Store.CompanyFilePath = "company.db";
    Store.OrderFilePath = "order.db";
    LocateDataFile(Store.CompanyFilePath, "CompanyFile");
    LocateDataFile(Store.OrderFilePath, "OrderFile");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), "");
    EXPECT_EQ(ReadWholeFile(OrderPath()), "");

    ListCompanies(App.MainWindow);
    EXPECT_TRUE(ListItems(IDC_COMPANYLIST).empty());
    EXPECT_EQ(CountCompanies(), 0);
    CompanyInMemory company;
    // The filler makes any byte that NewCompany leaves unset show up in the comparisons below.
    std::memset(&company, 0xEE, sizeof company);
    ASSERT_TRUE(NewCompany(company));
    EXPECT_EQ(static_cast<int>(company.Position), 0);
    EXPECT_EQ(static_cast<int>(company.record.CompanyID), 1);
    // Identifier 1 has just been given out, so the setting already names the next one.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Vantrel", "NextCompanyID", 0, Store.SettingsFileName)), 2);
    // The identifier was checked above; it is cleared so that the record can be compared with
    // zeros.
    company.record.CompanyID = 0;
    const CompanyRecord zero = Company("", 0);
    EXPECT_EQ(BytesOf(company.record).substr(0, 41), std::string(41, '\0'));
    EXPECT_EQ(std::memcmp(&company.record.Reserved3, &zero.Reserved3, sizeof zero.Reserved3), 0);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(RecordStore, TwoCompaniesOfOneNameAreTwoRecordsWithTheirOwnIdentifiers) {
    for (int i = 0; i < 2; ++i) {
        CompanyInMemory company;
        ASSERT_TRUE(NewCompany(company));
        SetFieldText(company.record.CompanyName, "Acme");
        // The first company has to be written before the second is started, so that the second
        // gets position 1 and does not overwrite it.
        ASSERT_TRUE(WriteCompany(company));
    }
    CompanyInMemory first{}, second{};
    ASSERT_TRUE(ReadCompany(0, first));
    ASSERT_TRUE(ReadCompany(1, second));
    EXPECT_EQ(FieldText(first.record.CompanyName), FieldText(second.record.CompanyName));
    EXPECT_EQ(static_cast<int>(first.record.CompanyID), 1);
    EXPECT_EQ(static_cast<int>(second.record.CompanyID), 2);
}

TEST_F(RecordStore, WrittenRecordsAreTheirBytesAtTheirPositions) {
    CompanyInMemory first{Company("Acme", 1), 0};
    CompanyInMemory second{Company("Bolt", 2), 1};
    EXPECT_TRUE(WriteCompany(first));
    EXPECT_TRUE(WriteCompany(second)); // Position == count appends
    EXPECT_EQ(ReadWholeFile(CompanyPath()), BytesOf(first.record) + BytesOf(second.record));
    EXPECT_EQ(CountCompanies(), 2);

    // Position is still 0, so this write replaces the first record in place; the read of position
    // 1 further down shows that its neighbour is unchanged.
    SetFieldText(first.record.CompanyName, "Acme Two");
    EXPECT_TRUE(WriteCompany(first));
    CompanyInMemory read{};
    ASSERT_TRUE(ReadCompany(0, read));
    EXPECT_EQ(FieldText(read.record.CompanyName), "Acme Two");
    EXPECT_EQ(static_cast<int>(read.Position), 0);
    ASSERT_TRUE(ReadCompany(1, read));
    EXPECT_EQ(static_cast<int>(read.Position), 1);
    EXPECT_EQ(BytesOf(read.record), BytesOf(second.record));
}

TEST_F(RecordStore, ReadAndWrittenBackKeepsReservedBytesAndOldTextTails) {
    CompanyRecord stored = Company("A Very Long Company Name", 3);
    // The reserved fields get non-zero patterns, so that a write which cleared or rebuilt them
    // would change the file.
    std::memset(stored.Reserved1, 0xA5, sizeof stored.Reserved1);
    stored.Reserved2[0] = 0x7F;
    std::memset(stored.Reserved3, 0x5A, sizeof stored.Reserved3);
    OrderRecord order = Order("Longer description text", 3, "Shipped");
    std::memset(order.Reserved2, 0x11, sizeof order.Reserved2);
    std::memset(order.Reserved5, 0x22, sizeof order.Reserved5);
    order.Reserved1[0] = 0x33;
    WriteCompanies({stored});
    WriteOrders({order});

    CompanyInMemory company{};
    ASSERT_TRUE(ReadCompany(0, company));
    SetFieldText(company.record.CompanyName, "Short");
    ASSERT_TRUE(WriteCompany(company));
    std::string expected = BytesOf(stored);
    // Six bytes are the five letters and the terminator. The old name continues behind them, so "
    // Long Company Name" must still be in the file.
    std::memcpy(expected.data(), "Short", 6);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), expected);

    OrderInMemory read{};
    ASSERT_TRUE(ReadOrder(0, read));
    // Nothing was changed in between, so the file must come back byte for byte.
    ASSERT_TRUE(WriteOrder(read));
    EXPECT_EQ(ReadWholeFile(OrderPath()), BytesOf(order));
}

TEST_F(RecordStore, NewOrderStartsAtTheEndWithItsCompany) {
    WriteOrders({Order("a", 1), Order("b", 2)});
    OrderInMemory order;
    std::memset(static_cast<void*>(&order), 0xEE, sizeof order);
    ASSERT_TRUE(NewOrder(9, order));
    // Two orders are stored at positions 0 and 1, so the new one is to go to position 2.
    EXPECT_EQ(static_cast<int>(order.Position), 2);
    EXPECT_EQ(static_cast<int>(order.record.CompanyID), 9);
    // Order gives its record a cost of 10, while a new order costs nothing; the four bytes of the
    // cost, at offset 508, are therefore zeroed in the expected record.
    EXPECT_EQ(BytesOf(order.record), BytesOf(Order("", 9)).replace(508, 4, std::string(4, '\0')));
    EXPECT_EQ(ReadWholeFile(OrderPath()).size(), 2 * OrderRecordSize) << "nothing written";
}

TEST_F(RecordStore, FindCompanyByID) {
    WriteCompanies({Company("Acme", 4), Company("Bolt", 9), Company("Cog", 6)});
    CompanyInMemory company{};
    EXPECT_TRUE(FindCompanyByID(9, company));
    EXPECT_EQ(FieldText(company.record.CompanyName), "Bolt");
    EXPECT_EQ(static_cast<int>(company.Position), 1);
    // No record carries it: the last record and its position.
    EXPECT_FALSE(FindCompanyByID(77, company));
    EXPECT_EQ(FieldText(company.record.CompanyName), "Cog");
    EXPECT_EQ(static_cast<int>(company.Position), 2);

    // With an empty file there is no last record to hand back: the record stays as it was, and
    // Position changes from 5 to -1.
    WriteCompanies({});
    CompanyInMemory untouched{Company("Mine", 1), 5};
    EXPECT_FALSE(FindCompanyByID(1, untouched));
    EXPECT_EQ(FieldText(untouched.record.CompanyName), "Mine");
    EXPECT_EQ(static_cast<int>(untouched.Position), -1);
}

TEST_F(RecordStore, AllocateCompanyIDNeverRepeatsAStoredIdentifier) {
    struct Case {
        const char* nextCompanyID; // null: missing
        std::int16_t expected;
    } cases[] = {{nullptr, 8}, {"3", 8}, {"8", 8}, {"20", 20}};
    WriteCompanies({Company("a", 2), Company("b", 7), Company("c", 5)});
    for (const auto& c : cases) {
        // A null value deletes the key, which makes the "missing" case.
        WritePrivateProfileString("Vantrel", "NextCompanyID", c.nextCompanyID, Store.SettingsFileName);
        std::int16_t id = 0;
        EXPECT_TRUE(AllocateCompanyID(id));
        EXPECT_EQ(id, c.expected) << (c.nextCompanyID ? c.nextCompanyID : "missing");
        // The setting moves on past the identifier given, to 9 or 21 here, whatever it held
        // before.
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Vantrel", "NextCompanyID", 0, Store.SettingsFileName)),
                  c.expected + 1);
    }
}

// With every identifier a stored company's, a new company gets none, rather
// than one that a stored company carries.
TEST_F(RecordStore, ANewCompanyGetsNoIdentifierWhenEveryOneIsTaken) {
    std::vector<CompanyRecord> companies;
    // The counter is an int because a 16-bit one could not go past 32767 to end the loop.
    for (int id = 1; id <= 32767; ++id)
        companies.push_back(Company("", static_cast<std::int16_t>(id)));
    // Record 0 gives up identifier 1 for 0, and the record appended next takes 1, which makes
    // 32768 records.
    companies[0].CompanyID = 0;
    companies.push_back(Company("", 1)); // 0 and 1 to 32767 stored
    WriteCompanies(companies);
    WritePrivateProfileString("Vantrel", "NextCompanyID", "5", Store.SettingsFileName);
    std::int16_t id = 77;
    EXPECT_FALSE(AllocateCompanyID(id));
    CompanyInMemory company{Company("Mine", 9), 3};
    EXPECT_FALSE(NewCompany(company));
    EXPECT_EQ(FieldText(company.record.CompanyName), "Mine") << "left as it was";
    // One message from AllocateCompanyID and one from NewCompany.
    EXPECT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts().back(), "Every company number is in use: Vantrel keeps at most 32,767 companies, so no "
                                     "company can be added.");
    // A refused request leaves the setting where it was.
    EXPECT_EQ(GetPrivateProfileInt("Vantrel", "NextCompanyID", 0, Store.SettingsFileName), 5u);
    // One company fewer, and its identifier is the one given.
    companies.erase(companies.begin() + 100); // identifier 101
    WriteCompanies(companies);
    // The highest identifier, 32767, is still stored, so counting upwards finds nothing; the gap
    // at 101 has to be found instead.
    EXPECT_TRUE(AllocateCompanyID(id));
    EXPECT_EQ(id, 101);
}

TEST_F(RecordStore, PositionsPastTheSixteenBitRange) {
    // 40000 is above 32767, so a position cut to 16 bits would go wrong.
    OrderInMemory far{Order("far away", 3), 40000};
    ASSERT_TRUE(WriteOrder(far));
    // The file was empty, so the write leaves a gap before the record, and positions 0 to 39999
    // count as records too.
    EXPECT_EQ(CountOrders(), 40001);
    OrderInMemory read{};
    ASSERT_TRUE(ReadOrder(40000, read));
    EXPECT_EQ(static_cast<int>(read.Position), 40000);
    EXPECT_EQ(FieldText(read.record.Description), "far away");
    // The records in the gap do not belong to company 3, so a single order is listed, with its
    // full position as item data.
    EXPECT_EQ(ListOrders(3, App.MainWindow), 1);
    EXPECT_EQ(ListItems(IDC_ORDERLIST), (std::vector<std::pair<std::string, long>>{{"far away", 40000}}));
}

TEST_F(RecordStore, APartialTailIsNotCounted) {
    // The 100 bytes at the end are shorter than a company record.
    WriteWholeFile(CompanyPath(), BytesOf(Company("a", 1)) + BytesOf(Company("b", 2)) + std::string(100, 'x'));
    EXPECT_EQ(CountCompanies(), 2);
    ListCompanies(App.MainWindow);
    EXPECT_EQ(ListItems(IDC_COMPANYLIST).size(), 2u);
}

} // namespace

namespace {

TEST_F(RecordStore, WalkingAFileGivesWhatReadingEachPositionGives) {
    std::vector<OrderRecord> orders;
    for (int i = 0; i < 1500; ++i) // more than one block
        orders.push_back(Order("order " + std::to_string(i), static_cast<std::int16_t>(i % 7)));
    WriteOrders(orders);
    std::int32_t seen = 0;
    // seen is both the position expected next and the number of visits. At position 1199 it
    // becomes 1200 and the visitor returns false, which ends the walk early; the result is still
    // true, so stopping is not a failure.
    EXPECT_TRUE(ForEachOrder([&](const OrderInMemory& order) {
        OrderInMemory read{};
        EXPECT_TRUE(ReadOrder(seen, read));
        EXPECT_EQ(static_cast<int>(order.Position), seen);
        EXPECT_EQ(BytesOf(order.record), BytesOf(read.record));
        return ++seen < 1200;
    }));
    EXPECT_EQ(seen, 1200); // stopped where the visitor said

    WriteCompanies({Company("a", 1), Company("b", 2)});
    std::vector<std::string> names;
    // This visitor never stops the walk, so both companies are visited in file order.
    EXPECT_TRUE(ForEachCompany([&](const CompanyInMemory& company) {
        names.push_back(FieldText(company.record.CompanyName) + "@" + std::to_string(company.Position));
        return true;
    }));
    EXPECT_EQ(names, (std::vector<std::string>{"a@0", "b@1"}));
}

} // namespace
