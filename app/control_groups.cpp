// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_groups.h"

#include "app/app_state.h"
#include "resources/resource_ids.h"

// Switches the main window's controls on and off by group or by a given list. The calls pass
// through Enable, which looks at the store's viewing-only state each time, so callers ask for what
// the editing step needs without checking it themselves. The state is read at the moment of the
// call: a control enabled earlier stays so until it is set again.
const int CompanyControls[] = {
    IDC_COMPANYNOTES, IDC_CUSTOMERNUMBER, IDC_ORDERPHONE, IDC_SERVICEPHONE, IDC_SUPPORTPHONE, IDC_FAXPHONE,
    IDC_COMPANYNAME,  IDC_ADDRESS1,       IDC_ADDRESS2,   IDC_CITY,         IDC_STATE,        IDC_ZIP,
    IDC_RMAADDRESS1,  IDC_RMAADDRESS2,    IDC_CONTACT,    IDC_CONTACTEXT,   IDC_DIALORDER,    IDC_DIALSERVICE,
    IDC_DIALSUPPORT,  IDC_DIALFAX,        IDC_ENVELOPE,   IDC_LABEL,        IDC_MEMO,         IDC_SETUP,
    IDC_CLOSE,        IDC_REPORTS,
};
// Counted here because the header declares the array without a size, so sizeof cannot be used on
// it elsewhere.
const int CompanyControlCount = sizeof CompanyControls / sizeof CompanyControls[0];

const int OrderControls[] = {
    IDC_DELETEORDER, IDC_ORDERNOTES,  IDC_ORDERNUMBER, IDC_INVOICENUMBER, IDC_PONUMBER, IDC_SHIPNUMBER, IDC_RMANUMBER,
    IDC_ORDERDATE,   IDC_SHIPDATE,    IDC_ARRIVEDON,   IDC_ORDERCOST,     IDC_SHIPCOST, IDC_TAX,        IDC_MISC,
    IDC_TOTAL,       IDC_DESCRIPTION, IDC_SHIPVIA,     IDC_STATUS,        IDC_PAYBY,    IDC_TAXGUESS,
};
const int OrderControlCount = sizeof OrderControls / sizeof OrderControls[0];

namespace {

// While viewing only, what would change a data file stays disabled.
void Enable(HWND window, int id, BOOL enable) {
    // A request to disable passes unchanged; only enabling is held back. While viewing only,
    // enabling the order group enables IDC_ORDERDATE but disables IDC_STATUS, which
    // ChangesDataFiles lists.
    EnableWindow(GetDlgItem(window, id), enable && !(Store.ViewOnly && ChangesDataFiles(id)) ? TRUE : FALSE);
}

void EnableEach(HWND window, const int* ids, int count, BOOL enable) {
    for (int i = 0; i < count; ++i)
        Enable(window, ids[i], enable);
}

} // namespace

void EnableCompanyControls(HWND window, BOOL enable) {
    EnableEach(window, CompanyControls, CompanyControlCount, enable);
}

void EnableOrderControls(HWND window, BOOL enable) {
    EnableEach(window, OrderControls, OrderControlCount, enable);
    if (enable)
        EnableWindow(GetDlgItem(window, IDC_ORDERLIST), TRUE);
}

void EnableControls(HWND window, std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        Enable(window, id, enable);
}
