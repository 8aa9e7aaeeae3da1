// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/main_window_fixture.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/winmain.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"

#include <cstring>

// Builds company and order records for tests and runs the real main window over them. SetUp leaves
// empty data files, a test may overwrite them with its own records, and Start then opens the
// window. From there the helpers set a control's state, send the window the matching notification,
// and read results back from the controls or the data files. They all reach the window through the
// global App.MainWindow, so Start must come first.
CompanyRecord MakeCompany(const char* name, std::int16_t id, const char* contact) {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, name);
    SetFieldText(company.Contact, contact);
    SetFieldText(company.City, "Springfield");
    company.CompanyID = id;
    return company;
}

// The order date is the day SetUp passes to SetToday, so the two must change together.
OrderRecord MakeOrder(std::int16_t companyId, const char* description, const char* status) {
    OrderRecord order{};
    SetFieldText(order.Description, description);
    SetFieldText(order.Status, status);
    SetFieldText(order.OrderDate, "01/15/26");
    order.CompanyID = companyId;
    order.OrderCost = 10.0f;
    return order;
}

void MainWindowTest::SetUp() {
    WindowsFolderTest::SetUp();
    // The day the fixture's orders are dated: none of them is late unless a
    // test makes it so, whatever the clock says.
    SetToday({2026, 1, 15});
    ResetApplicationState();
    // An empty vector gives a file of zero bytes: the file exists but holds no record.
    WriteCompanies({});
    WriteOrders({});
}

void MainWindowTest::TearDown() {
    // A test may have closed the window itself or failed before it opened, hence both checks.
    if (App.MainWindow != nullptr && IsWindow(App.MainWindow))
        DestroyWindow(App.MainWindow);
    PumpMessages();
    // UnregisterClass fails while a window of the class exists, so it has to follow the destroy.
    UnregisterClass(MainWindowClassName, &VantrelModule);
    ResetApplicationState();
    WindowsFolderTest::TearDown();
}

void MainWindowTest::WriteCompanies(const std::vector<CompanyRecord>& companies) {
    // Records lie back to back as raw memory, so record n starts at n * sizeof(CompanyRecord);
    // StoredCompany relies on that.
    WriteWholeFile(PathOf("company.db"), std::string(reinterpret_cast<const char*>(companies.data()),
                                                     companies.size() * sizeof(CompanyRecord)));
}

void MainWindowTest::WriteOrders(const std::vector<OrderRecord>& orders) {
    WriteWholeFile(PathOf("order.db"),
                   std::string(reinterpret_cast<const char*>(orders.data()), orders.size() * sizeof(OrderRecord)));
}

void MainWindowTest::WriteSettings(const std::string& text) {
    WriteWholeFile(PathOf("VANTREL.INI"), text);
}

void MainWindowTest::Start() {
    // A failed ASSERT leaves only this function, and the calling test carries on.
    ASSERT_TRUE(StartVantrel(&VantrelModule, nullptr));
    ASSERT_NE(App.MainWindow, nullptr);
    PumpMessages();
}

void MainWindowTest::StartWithKeys() {
    Start();
    // Posted messages are fetched before WM_QUIT, so the loop handles this one and then ends with
    // exit code 0.
    PostMessage(Main(), WM_NULL, 0, 0);
    PostQuitMessage(0);
    ASSERT_EQ(RunMessageLoop(), 0);
}

HWND MainWindowTest::Main() const {
    return App.MainWindow;
}

HWND MainWindowTest::Item(int id) const {
    return GetDlgItem(App.MainWindow, id);
}

void MainWindowTest::Command(int id) {
    SendMessage(Main(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    PumpMessages();
}

void MainWindowTest::Notify(int id, UINT code) {
    SendMessage(Main(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(Item(id)));
    PumpMessages();
}

void MainWindowTest::PickCompany(const char* name) {
    // Starting at -1 searches the whole list; the match is on the full text but ignores case.
    const LRESULT index = SendDlgItemMessage(Main(), IDC_COMPANYLIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(name));
    ASSERT_NE(index, LB_ERR) << name;
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the notification has to be sent by hand.
    SendDlgItemMessage(Main(), IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(IDC_COMPANYLIST, LBN_SELCHANGE);
}

void MainWindowTest::PickOrder(int index) {
    SendDlgItemMessage(Main(), IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(IDC_ORDERLIST, LBN_SELCHANGE);
}

void MainWindowTest::SetText(int id, const char* text) {
    SetDlgItemText(Main(), id, text);
}

std::string MainWindowTest::Text(int id) const {
    char text[4096] = "";
    GetDlgItemText(Main(), id, text, sizeof text);
    return text;
}

bool MainWindowTest::Enabled(int id) const {
    return IsWindowEnabled(Item(id)) != FALSE;
}

bool MainWindowTest::Visible(int id) const {
    return IsWindowVisible(Item(id)) != FALSE;
}

int MainWindowTest::Selected(int listId) const {
    return static_cast<int>(SendDlgItemMessage(Main(), listId, LB_GETCURSEL, 0, 0));
}

int MainWindowTest::Count(int listId) const {
    return static_cast<int>(SendDlgItemMessage(Main(), listId, LB_GETCOUNT, 0, 0));
}

std::string MainWindowTest::ItemText(int listId, int index) const {
    // LB_GETTEXT takes no buffer size: an item must fit in 511 characters and its terminator.
    char text[512] = "";
    SendDlgItemMessage(Main(), listId, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<std::string> MainWindowTest::Items(int listId) const {
    std::vector<std::string> items;
    for (int i = 0; i < Count(listId); ++i)
        items.push_back(ItemText(listId, i));
    return items;
}

void MainWindowTest::ChooseInCombo(int id, int index) {
    // CB_SETCURSEL does not notify the parent either, so CBN_SELENDOK follows explicitly.
    SendDlgItemMessage(Main(), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(id, CBN_SELENDOK);
}

CompanyRecord MainWindowTest::StoredCompany(int position) const {
    const std::string bytes = CompanyFile();
    CompanyRecord company{};
    // Position counts from 0, and the whole record must be there: position 1 needs two records'
    // worth of bytes. A shorter file gives an all-zero record.
    if (bytes.size() >= (position + 1) * sizeof company)
        std::memcpy(&company, bytes.data() + position * sizeof company, sizeof company);
    return company;
}

OrderRecord MainWindowTest::StoredOrder(int position) const {
    const std::string bytes = OrderFile();
    OrderRecord order{};
    if (bytes.size() >= (position + 1) * sizeof order)
        std::memcpy(&order, bytes.data() + position * sizeof order, sizeof order);
    return order;
}
