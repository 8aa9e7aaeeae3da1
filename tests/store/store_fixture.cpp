// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/store/store_fixture.h"

#include "platform/files.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"

#include <cstring>
#include <filesystem>

namespace {

// Gives a test two empty data files and a dialog with two sorted list boxes, and converts between
// records, file bytes and list contents. SetUp puts the file paths in Store and the dialog in
// App.MainWindow, the global state that the tests and helpers share. A test typically writes
// records with WriteCompanies or WriteOrders, runs a listing, then reads the outcome through
// ListItems and MessageTexts.
const ControlTemplate ListControls[] = {
    {IDC_COMPANYLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 5, 5, 100, 80},
    {IDC_ORDERLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 110, 5, 100, 80},
};
const DialogTemplate ListsTemplate = {
    "STORELISTS", WS_POPUP | WS_CAPTION, 0, 0, 220, 90, "Lists", "", "MS Sans Serif", 8, ListControls, 2};
const DialogTemplate* const Templates[] = {&ListsTemplate};
const ModuleObject ListsModule = {"Vantrel", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// FALSE leaves a message to the dialog's default handling; the tests send their messages straight
// to the list boxes.
LRESULT ListsProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

} // namespace

void StoreTest::SetUp() {
    WindowsFolderTest::SetUp();
    // The reset comes before the paths and the window handle are stored, so that it cannot wipe
    // them.
    ResetApplicationState();
    Store.CompanyFilePath = CompanyPath();
    Store.OrderFilePath = OrderPath();
    WriteWholeFile(CompanyPath(), "");
    WriteWholeFile(OrderPath(), "");
    App.MainWindow = CreateDialog(&ListsModule, "STORELISTS", nullptr, ListsProcedure);
    ASSERT_NE(App.MainWindow, nullptr);
    ClearFileFaults();
    ClearRecordedMessageBoxes();
}

void StoreTest::TearDown() {
    // Faults go first, so that one a test left pending cannot strike the clean-up.
    ClearFileFaults();
    DestroyWindow(App.MainWindow);
    ResetApplicationState();
    WindowsFolderTest::TearDown();
}

CompanyRecord StoreTest::Company(const std::string& name, std::int16_t id) {
    CompanyRecord company;
    // Zeroing the whole object also covers reserved bytes and padding, which BytesOf copies;
    // otherwise two equal records could differ in their bytes.
    std::memset(&company, 0, sizeof company);
    SetFieldText(company.CompanyName, name);
    SetFieldText(company.City, "City of " + name);
    company.CompanyID = id;
    return company;
}

OrderRecord StoreTest::Order(const std::string& description, std::int16_t companyId, const std::string& status) {
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    SetFieldText(order.Description, description);
    SetFieldText(order.Status, status);
    order.CompanyID = companyId;
    order.OrderCost = 10.0f;
    return order;
}

std::string StoreTest::BytesOf(const CompanyRecord& company) {
    return std::string(reinterpret_cast<const char*>(&company), sizeof company);
}

std::string StoreTest::BytesOf(const OrderRecord& order) {
    return std::string(reinterpret_cast<const char*>(&order), sizeof order);
}

void StoreTest::WriteCompanies(const std::vector<CompanyRecord>& companies) {
    std::string bytes;
    // Records are joined without separators, so the index in the vector is the position in the
    // file; an empty vector gives an empty file.
    for (const auto& company : companies)
        bytes += BytesOf(company);
    WriteWholeFile(CompanyPath(), bytes);
}

void StoreTest::WriteOrders(const std::vector<OrderRecord>& orders) {
    std::string bytes;
    for (const auto& order : orders)
        bytes += BytesOf(order);
    WriteWholeFile(OrderPath(), bytes);
}

std::vector<std::pair<std::string, long>> StoreTest::ListItems(int list) {
    std::vector<std::pair<std::string, long>> items;
    const LRESULT count = SendDlgItemMessage(App.MainWindow, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXT is told no buffer size, so an entry may have at most 255 characters.
        char text[256] = "";
        SendDlgItemMessage(App.MainWindow, list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.emplace_back(text, static_cast<long>(SendDlgItemMessage(App.MainWindow, list, LB_GETITEMDATA,
                                                                      static_cast<WPARAM>(i), 0)));
    }
    return items;
}

std::vector<std::string> StoreTest::MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : RecordedMessageBoxes())
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> StoreTest::TemporaryFiles(const std::string& inside) const {
    std::vector<std::string> names;
    // The iterator does not descend into subfolders and promises no order of names.
    for (const auto& entry : std::filesystem::directory_iterator(inside.empty() ? Folder() : PathOf(inside))) {
        const std::string name = entry.path().filename().string();
        // "company.db~1" matches, while "company.db" itself does not.
        if (name.starts_with("~VANTMP") || name.find(".db~") != std::string::npos ||
            name.find(".bak~") != std::string::npos || name.find(".unfinished") != std::string::npos)
            names.push_back(name);
    }
    return names;
}
