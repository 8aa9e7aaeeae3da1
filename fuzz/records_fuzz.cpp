// SPDX-License-Identifier: GPL-3.0-or-later
// Data files as anything may leave them (another program, a damaged disk, a
// file named by hand in the settings): listed in the main window's two lists,
// read record by record, searched and walked whole.
#include "app/app_state.h"
#include "app/record_lists.h"
#include "fuzz/fuzz_support.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_rules.h"
#include "store/record_store.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const ControlTemplate ListControls[] = {
    {IDC_COMPANYLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 5, 5, 100, 80},
    {IDC_ORDERLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 110, 5, 100, 80},
};
const DialogTemplate ListsTemplate = {"FUZZLISTS", WS_POPUP | WS_CAPTION, 0, 0, 220, 90, "Lists", "", "MS Sans Serif",
                                      8,           ListControls,          2};
const DialogTemplate* const Templates[] = {&ListsTemplate};
const ModuleObject ListsModule = {"Vantrel", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

LRESULT ListsProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A dialog holding the two lists, standing in for the main window; made anew
// for every input, so that no list carries state from the input before.
class Lists {
public:
    Lists() : window_(CreateDialog(&ListsModule, "FUZZLISTS", nullptr, ListsProcedure)) {
        FUZZ_CHECK(window_ != nullptr);
    }
    ~Lists() {
        DestroyWindow(window_);
        PumpMessages();
    }
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

using Items = std::vector<std::pair<std::string, long>>;

Items ListItems(HWND window, int list) {
    Items items;
    const LRESULT count = SendDlgItemMessage(window, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendDlgItemMessage(window, list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        FUZZ_CHECK(length >= 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT copied =
            SendDlgItemMessage(window, list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        FUZZ_CHECK(copied == length);
        text.resize(static_cast<std::size_t>(copied));
        items.emplace_back(std::move(text), static_cast<long>(SendDlgItemMessage(window, list, LB_GETITEMDATA,
                                                                                 static_cast<WPARAM>(i), 0)));
    }
    return items;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Texts of ASCII letters, digits and spaces, which the collation of any
// language this runs under orders as their lowered bytes do.
bool IsPlain(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// The list holds exactly the expected entries, each with its position, in
// order without regard to case (checked where both neighbours are plain).
void CheckList(Items items, Items expected) {
    for (std::size_t i = 1; i < items.size(); ++i)
        if (IsPlain(items[i - 1].first) && IsPlain(items[i].first))
            FUZZ_CHECK(LowerAscii(items[i - 1].first) <= LowerAscii(items[i].first));
    std::sort(items.begin(), items.end());
    std::sort(expected.begin(), expected.end());
    FUZZ_CHECK(items == expected);
}

// The list's own search, as Find uses it: each of a few texts is found, whole
// and as a prefix, at an entry that matches it (compared where it is ASCII).
void CheckSearch(HWND window, int list, const Items& items) {
    const auto count = static_cast<LRESULT>(items.size());
    const LRESULT all =
        SendDlgItemMessage(window, list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(""));
    FUZZ_CHECK(all == (count == 0 ? LB_ERR : 0));
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
        const std::string& text = items[i].first;
        for (const UINT message : {LB_FINDSTRINGEXACT, LB_FINDSTRING}) {
            const LRESULT found = SendDlgItemMessage(window, list, message, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>(text.c_str()));
            FUZZ_CHECK(found >= 0 && found < count);
            const std::string& match = items[static_cast<std::size_t>(found)].first;
            if (IsAscii(text) && IsAscii(match))
                FUZZ_CHECK(LowerAscii(message == LB_FINDSTRING ? match.substr(0, text.size()) : match) ==
                           LowerAscii(text));
        }
    }
}

void CheckCompanies(HWND window, const std::vector<CompanyRecord>& companies) {
    ListCompanies(window);
    Items expected;
    for (std::size_t i = 0; i < companies.size(); ++i)
        expected.emplace_back(FieldText(companies[i].CompanyName), static_cast<long>(i));
    const Items items = ListItems(window, IDC_COMPANYLIST);
    CheckSearch(window, IDC_COMPANYLIST, items);
    CheckList(items, expected);

    const auto count = static_cast<std::int32_t>(companies.size());
    FUZZ_CHECK(CountCompanies() == count);
    for (const std::int32_t position : {0, count - 1}) {
        if (position < 0 || position >= count)
            continue;
        CompanyInMemory company{};
        FUZZ_CHECK(ReadCompany(position, company));
        FUZZ_CHECK(company.Position == position);
        FUZZ_CHECK(
            std::memcmp(&company.record, &companies[static_cast<std::size_t>(position)], sizeof(CompanyRecord)) == 0);
    }
    // The first company of each of a few identifiers, and one that none carries.
    std::set<std::int16_t> ids;
    for (std::size_t i = 0; i < companies.size() && ids.size() < 4; ++i)
        ids.insert(companies[i].CompanyID);
    std::int16_t absent = 0;
    while (ids.count(absent) != 0)
        ++absent;
    ids.insert(absent);
    for (const std::int16_t id : ids) {
        CompanyInMemory company{};
        const auto first = std::find_if(companies.begin(), companies.end(),
                                        [id](const CompanyRecord& c) { return c.CompanyID == id; });
        FUZZ_CHECK(FindCompanyByID(id, company) == (first != companies.end()));
        if (first != companies.end())
            FUZZ_CHECK(company.Position == first - companies.begin());
    }
    std::int32_t walked = 0;
    FUZZ_CHECK(ForEachCompany([&walked](const CompanyInMemory& company) {
        FUZZ_CHECK(company.Position == walked);
        ++walked;
        return true;
    }));
    FUZZ_CHECK(walked == count);
}

void CheckOrders(HWND window, const std::vector<OrderRecord>& orders) {
    std::set<std::int16_t> ids;
    for (std::size_t i = 0; i < orders.size() && ids.size() < 4; ++i)
        ids.insert(orders[i].CompanyID);
    for (const std::int16_t id : ids) {
        Items expected;
        for (std::size_t i = 0; i < orders.size(); ++i)
            if (orders[i].CompanyID == id)
                expected.emplace_back(OrderListText(orders[i]), static_cast<long>(i));
        FUZZ_CHECK(ListOrders(id, window) == static_cast<std::int32_t>(expected.size()));
        CheckList(ListItems(window, IDC_ORDERLIST), expected);
    }
    const auto count = static_cast<std::int32_t>(orders.size());
    FUZZ_CHECK(CountOrders() == count);
    for (const std::int32_t position : {0, count - 1}) {
        if (position < 0 || position >= count)
            continue;
        OrderInMemory order;
        FUZZ_CHECK(ReadOrder(position, order));
        FUZZ_CHECK(std::memcmp(&order.record, &orders[static_cast<std::size_t>(position)], sizeof(OrderRecord)) == 0);
    }
    std::int32_t walked = 0;
    FUZZ_CHECK(ForEachOrder([&walked](const OrderInMemory& order) {
        FUZZ_CHECK(order.Position == walked);
        ++walked;
        return true;
    }));
    FUZZ_CHECK(walked == count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    const FuzzDataFiles files = DataFilesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    Store.CompanyFilePath = FuzzFilePath("company.db");
    Store.OrderFilePath = FuzzFilePath("order.db");
    WriteFuzzFile(Store.CompanyFilePath, files.companyFile);
    WriteFuzzFile(Store.OrderFilePath, files.orderFile);
    const Lists lists;
    App.MainWindow = lists.get();
    ClearRecordedMessageBoxes();
    CheckCompanies(App.MainWindow, CompaniesOf(files.companyFile));
    CheckOrders(App.MainWindow, OrdersOf(files.orderFile));
    // Files that exist and are read whole records at a time give no message.
    FUZZ_CHECK(RecordedMessageBoxes().empty());
    // Before the start and past the end: a message or the record as it was, never more.
    CompanyInMemory company{};
    ReadCompany(-1, company);
    ReadCompany(CountCompanies(), company);
    OrderInMemory order;
    ReadOrder(-1, order);
    ReadOrder(CountOrders() + 1, order);
    ClearRecordedMessageBoxes();
    App.MainWindow = nullptr;
    return 0;
}
