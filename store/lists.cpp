// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's company list (100) and order list (101), filled from the
// files. Both lists sort themselves; every item carries its record's position.
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_file.h"
#include "store/record_rules.h"
#include "store/record_store.h"
#include "store/store_messages.h"

#include <cstring>
#include <string>

namespace {

// The list is looked up once for a whole refill, not twice an entry.
void AddItem(HWND list, const char* text, std::int32_t position) {
    const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index), position);
}

// The name as the text of a list entry, without making a string of it.
template <std::size_t N>
const char* EntryText(const char (&field)[N], char (&text)[N + 1]) {
    std::memcpy(text, field, N);
    text[N] = '\0';
    return text;
}

} // namespace

void ListCompanies(HWND window) {
    const LRESULT selection = SendDlgItemMessage(window, IDC_COMPANYLIST, LB_GETCURSEL, 0, 0);
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Listing, file));
        return;
    }
    HWND list = GetDlgItem(window, IDC_COMPANYLIST);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    char name[sizeof CompanyRecord::CompanyName + 1];
    while (const char* bytes = scan.Next())
        AddItem(list, EntryText(ScannedRecord<CompanyRecord>(bytes).CompanyName, name), scan.Position());
    scan.Close();
    if (scan.Failed())
        ShowStoreMessage(ReadFailureText(file));
    // The index as it was, without adjustment: after a change it may be another entry.
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

std::int32_t ListOrders(std::int16_t companyId, HWND window) {
    const LRESULT selection = SendDlgItemMessage(window, IDC_ORDERLIST, LB_GETCURSEL, 0, 0);
    const DataFile file = OrderDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Listing, file));
        return 0;
    }
    HWND list = GetDlgItem(window, IDC_ORDERLIST);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    std::int32_t listed = 0;
    while (const char* bytes = scan.Next()) {
        const auto* order = reinterpret_cast<const OrderRecord*>(bytes);
        if (order->CompanyID != companyId)
            continue;
        AddItem(list, OrderListText(*order).c_str(), scan.Position());
        ++listed;
    }
    scan.Close();
    if (scan.Failed())
        ShowStoreMessage(ReadFailureText(file));
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    return listed;
}
