// SPDX-License-Identifier: GPL-3.0-or-later
// Looking at a record never changes it: a company and an order whose every
// byte is taken (the bytes Windows-1252 leaves undefined, control characters,
// lone CR and LF in the notes, fields without a terminator, money that is no
// round number) are picked and left, and the files stay byte for byte. An
// edit changes the field edited and no other byte.
#include "app/app_state.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <cstring>

namespace {

// Every byte of the record, identifier aside, from the cycle 1, 2, ... 255, 1, ...
template <typename Record>
Record FilledRecord(std::int16_t companyId, int start) {
    Record record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>(1 + (start + i) % 255);
    record.CompanyID = companyId;
    return record;
}

class Viewing : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        company_ = FilledRecord<CompanyRecord>(7, 0);
        order_ = FilledRecord<OrderRecord>(7, 100);
        WriteCompanies({company_, MakeCompany("Roe Supply", 8)});
        WriteOrders({order_, MakeOrder(8, "Gloves")});
        companies_ = CompanyFile();
        orders_ = OrderFile();
        Start();
    }

    void PickFilledCompanyAndOrder() {
        const int filled = Items(IDC_COMPANYLIST)[0] == "Roe Supply" ? 1 : 0;
        SendDlgItemMessage(Main(), IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(filled), 0);
        Notify(IDC_COMPANYLIST, LBN_SELCHANGE);
        ASSERT_EQ(App.CurrentCompany.Position, 0);
        PickOrder(0);
        ASSERT_EQ(App.CurrentOrder.Position, 0);
    }

    CompanyRecord company_;
    OrderRecord order_;
    std::string companies_;
    std::string orders_;
};

TEST_F(Viewing, ARecordPickedAndLeftLeavesBothFilesByteForByte) {
    PickFilledCompanyAndOrder();
    PickCompany("Roe Supply");
    PickFilledCompanyAndOrder();
    Command(IDC_CLOSE);
    EXPECT_TRUE(CompanyFile() == companies_);
    EXPECT_TRUE(OrderFile() == orders_);
}

TEST_F(Viewing, AnEditChangesTheFieldEditedAndNoOtherByte) {
    PickFilledCompanyAndOrder();
    SetText(IDC_CONTACT, "Jane Roe");
    SetText(IDC_DESCRIPTION, "Drill bits");
    PickCompany("Roe Supply");

    CompanyRecord company = company_;
    std::memcpy(company.Contact, "Jane Roe", 9); // the rest of the field as it was
    OrderRecord order = order_;
    std::memcpy(order.Description, "Drill bits", 11);
    EXPECT_EQ(std::memcmp(&company, CompanyFile().data(), sizeof company), 0);
    EXPECT_EQ(std::memcmp(&order, OrderFile().data(), sizeof order), 0);
    EXPECT_EQ(CompanyFile().substr(sizeof company), companies_.substr(sizeof company));
}

TEST_F(Viewing, AChoiceAndMoneyShownOtherwiseThanStoredAreKeptAsStored) {
    OrderRecord order = MakeOrder(8, "Odd one", "arrived");
    order.OrderCost = 12.345f;
    WriteOrders({order});
    PickCompany("Roe Supply");
    PickOrder(0);
    EXPECT_EQ(Text(IDC_STATUS), "Arrived");
    EXPECT_EQ(Text(IDC_ORDERCOST), "12.35");
    SetText(IDC_ORDERNUMBER, "A-77");
    PickCompany("Roe Supply");
    const OrderRecord saved = StoredOrder(0);
    EXPECT_EQ(FieldText(saved.OrderNumber), "A-77");
    EXPECT_EQ(FieldText(saved.Status), "arrived");
    EXPECT_EQ(+saved.OrderCost, 12.345f);
}

} // namespace
