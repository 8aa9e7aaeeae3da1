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

void AddItem(HWND window, int list, const std::string& text, std::int32_t position) {
    const LRESULT index = SendDlgItemMessage(window, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendDlgItemMessage(window, list, LB_SETITEMDATA, static_cast<WPARAM>(index), position);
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
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_RESETCONTENT, 0, 0);
    while (const char* bytes = scan.Next())
        AddItem(window, IDC_COMPANYLIST, FieldText(reinterpret_cast<const CompanyRecord*>(bytes)->CompanyName),
                scan.Position());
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
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_RESETCONTENT, 0, 0);
    std::int32_t listed = 0;
    while (const char* bytes = scan.Next()) {
        const auto* order = reinterpret_cast<const OrderRecord*>(bytes);
        if (order->CompanyID != companyId)
            continue;
        AddItem(window, IDC_ORDERLIST, OrderListText(*order), scan.Position());
        ++listed;
    }
    scan.Close();
    if (scan.Failed())
        ShowStoreMessage(ReadFailureText(file));
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    return listed;
}
