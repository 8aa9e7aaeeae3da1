// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editing_flow.h"

#include "app/app_state.h"
#include "app/control_groups.h"
#include "app/dialog_instances.h"
#include "app/form_mapping.h"
#include "app/order_arithmetic.h"
#include "app/record_lists.h"
#include "app/short_date.h"
#include "platform/clock.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "store/money_text.h"
#include "store/record_store.h"
#include "ui/hint_line.h"

#include <cstdio>
#include <cstring>

const char* const NewCompanyHint = "New Company: Enter company information then click Done when finished.";
const char* const NewOrderHint = "New Order: Enter order information then click Done when finished.";

namespace {

constexpr WPARAM NoSelection = static_cast<WPARAM>(-1);

int SelectedIndex(HWND window, int listId) {
    return static_cast<int>(SendDlgItemMessage(window, listId, LB_GETCURSEL, 0, 0));
}

void SetModeHint(const char* text) {
    std::strncpy(App.ModeHint, text, sizeof App.ModeHint - 1);
    App.ModeHint[sizeof App.ModeHint - 1] = '\0';
}

// Both questions: Yes goes on, any other answer stops.
bool UserSaysYes(HWND window, const char* question) {
    return MessageBox(window, question, "Vantrel", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ShowDoneButton(HWND window, int id, BOOL show) {
    if (show) {
        ShowWindow(GetDlgItem(window, id), SW_SHOW);
        EnableWindow(GetDlgItem(window, id), TRUE);
    } else {
        EnableWindow(GetDlgItem(window, id), FALSE);
        ShowWindow(GetDlgItem(window, id), SW_HIDE);
    }
}

void ListCurrentOrders(HWND window) {
    ListOrders(App.CurrentCompany.record.CompanyID, window);
}

// A refilled list keeps its selected index, which after a save that renamed a
// record may be another record's item: the record shown is highlighted again.
// The index of the list's item that holds the record's position, or -1.
int ListIndexOfPosition(HWND window, int listId, std::int32_t position) {
    const int count = static_cast<int>(SendDlgItemMessage(window, listId, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::int32_t>(SendDlgItemMessage(window, listId, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)) ==
            position)
            return i;
    }
    return -1;
}

void HighlightShownRecord(HWND window, int listId, std::int32_t position) {
    if (position == -1)
        return;
    const int index = ListIndexOfPosition(window, listId, position);
    if (index != -1)
        SendDlgItemMessage(window, listId, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Picks the record's item in the list as a click picks it: selected, then the
// list's notification. False when no item holds the position.
bool PickListedRecord(HWND window, int listId, std::int32_t position, void (*pick)(HWND)) {
    const int index = ListIndexOfPosition(window, listId, position);
    if (index == -1)
        return false;
    SendDlgItemMessage(window, listId, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    pick(window);
    return true;
}

// A new company or order being entered is finished as its Done button
// finishes it, so that the lists can be picked from again.
void FinishNewRecord(HWND window) {
    if (App.EditMode == ModeNewCompany)
        FinishNewCompany(window);
    else if (App.EditMode == ModeNewOrder)
        FinishNewOrder(window);
}

// Before a deletion: the current record is still the one read at its
// position. When another program changed the file, nothing is deleted and the
// record is forgotten as the current one.
bool StillAsRead(HWND window, ChangedFile file) {
    StoreResult found = StoreResult::Failed;
    if (file == ChangedFile::Company && App.CompanyAsRead)
        found = CompanyUnchanged(App.CurrentCompany.Position, *App.CompanyAsRead, "deleted");
    else if (file == ChangedFile::Order && App.OrderAsRead)
        found = OrderUnchanged(App.CurrentOrder.Position, *App.OrderAsRead, "deleted");
    if (found == StoreResult::Changed)
        ForgetChangedRecord(window, file);
    return found == StoreResult::Done;
}

} // namespace

void ShowListedCompany(HWND window, int index) {
    const auto position = static_cast<std::int32_t>(
        SendDlgItemMessage(window, IDC_COMPANYLIST, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    if (ReadCompany(position, App.CurrentCompany))
        App.CompanyAsRead = App.CurrentCompany.record;
    ShowCompany(window, App.CurrentCompany.record);
    ListCompanies(window);
    HighlightShownRecord(window, IDC_COMPANYLIST, App.CurrentCompany.Position);
    App.CompanyReferenceChecksum = CompanyChecksum(App.CurrentCompany);
    EnableOrderControls(window, TRUE);
    const std::int32_t orders = ListOrders(App.CurrentCompany.record.CompanyID, window);
    ClearOrderFields(window);
    if (orders >= 1)
        SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, NoSelection, 0);
    EnableOrderControls(window, FALSE);
    ShowLateOrderHint(window);
}

void SelectCompany(HWND window) {
    EnableControls(window, {IDC_NEWORDER, IDC_ORDERLIST, IDC_ENVELOPE, IDC_LABEL, IDC_MEMO}, TRUE);
    App.EditMode = ModeNormal;
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
    const int index = SelectedIndex(window, IDC_COMPANYLIST);
    if (index == -1)
        return;
    ShowListedCompany(window, index);
}

void SelectOrder(HWND window) {
    SaveOrderIfChanged(window);
    const int index = SelectedIndex(window, IDC_ORDERLIST);
    EnableOrderControls(window, TRUE);
    App.EditMode = ModeNormal;
    if (index == -1)
        return;
    ClearOrderFields(window);
    const auto position = static_cast<std::int32_t>(
        SendDlgItemMessage(window, IDC_ORDERLIST, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    if (ReadOrder(position, App.CurrentOrder))
        App.OrderAsRead = App.CurrentOrder.record;
    ShowOrder(window, App.CurrentOrder.record);
    ListCurrentOrders(window);
    HighlightShownRecord(window, IDC_ORDERLIST, App.CurrentOrder.Position);
    App.OrderReferenceChecksum = OrderChecksum(App.CurrentOrder);
    ShowLateOrderHint(window);
}

// The reference checksum is left as it was, so the new record counts as
// changed at its next save and is appended then. When the store cannot give
// the new record its place and identifier (it has said why), nothing changes.
void StartNewCompany(HWND window) {
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
    CompanyInMemory company{};
    if (!NewCompany(company))
        return;
    App.CurrentCompany = company;
    App.CompanyAsRead.reset();
    ShowCompany(window, App.CurrentCompany.record);
    ListCompanies(window);
    EnableOrderControls(window, FALSE);
    SetModeHint(NewCompanyHint);
    App.EditMode = ModeNewCompany;
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_RESETCONTENT, 0, 0);
    EnableControls(window,
                   {IDC_ORDERLIST, IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY, IDC_NEWORDER},
                   FALSE);
    SetFocus(GetDlgItem(window, IDC_COMPANYNAME));
    ShowDoneButton(window, IDC_DONECOMPANY, TRUE);
}

void FinishNewCompany(HWND window) {
    SaveCompanyIfChanged(window);
    ListCompanies(window);
    HighlightShownRecord(window, IDC_COMPANYLIST, App.CurrentCompany.Position);
    EnableOrderControls(window, TRUE);
    App.EditMode = ModeNormal;
    EnableControls(window,
                   {IDC_ORDERLIST, IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY, IDC_NEWORDER},
                   TRUE);
    ShowDoneButton(window, IDC_DONECOMPANY, FALSE);
}

void StartNewOrder(HWND window) {
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
    OrderInMemory order;
    if (!NewOrder(App.CurrentCompany.record.CompanyID, order))
        return;
    App.CurrentOrder = order;
    App.OrderAsRead.reset();
    EnableOrderControls(window, TRUE);
    ShowOrder(window, App.CurrentOrder.record);
    ListCurrentOrders(window);
    SetDlgItemText(window, IDC_ORDERDATE, ShortDateText(Today()).c_str());
    SetDlgItemText(window, IDC_STATUS, "Not Shipped");
    SetModeHint(NewOrderHint);
    App.EditMode = ModeNewOrder;
    EnableControls(window,
                   {IDC_ORDERLIST, IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY, IDC_NEWORDER,
                    IDC_DELETEORDER},
                   FALSE);
    SetFocus(GetDlgItem(window, IDC_DESCRIPTION));
    ShowDoneButton(window, IDC_DONEORDER, TRUE);
    EnableCompanyControls(window, FALSE);
}

void FinishNewOrder(HWND window) {
    SaveOrderIfChanged(window);
    ListCurrentOrders(window);
    HighlightShownRecord(window, IDC_ORDERLIST, App.CurrentOrder.Position);
    App.EditMode = ModeNormal;
    EnableControls(window,
                   {IDC_ORDERLIST, IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY, IDC_NEWORDER,
                    IDC_DELETEORDER},
                   TRUE);
    ShowDoneButton(window, IDC_DONEORDER, FALSE);
    EnableCompanyControls(window, TRUE);
    ShowLateOrderHint(window);
}

// Nothing is saved before the question; after No the selected company is
// shown again as stored. Without a current company (none picked yet, or the
// one shown was deleted) nothing is deleted: its identifier may still be that
// of a company whose orders must stay.
void DeleteCurrentCompany(HWND window) {
    const bool yes = UserSaysYes(window, "Delete company and all its orders?");
    // A No that the session's end gave is nobody's choice to drop what was
    // typed: it stays on the screen for the close to save.
    if (!yes && App.SessionEnding)
        return;
    // The company goes only with its orders: orders left without their company
    // would pass to a later company that got its identifier. The files are
    // backed up first. When nothing could be backed up or removed (the store
    // has said why), the company stays, as after No.
    if (yes && App.CurrentCompany.Position != -1 && StillAsRead(window, ChangedFile::Company) && BackUpDataFiles() &&
        DeleteCompanyWithOrders(App.CurrentCompany.Position, App.CurrentCompany.record.CompanyID) !=
            CompanyDeletion::Nothing) {
        App.CurrentCompany.Position = -1;
        ListCompanies(window);
        EnableOrderControls(window, TRUE);
        ClearOrderFields(window);
        EnableOrderControls(window, FALSE);
        SendDlgItemMessage(window, IDC_ORDERLIST, LB_RESETCONTENT, 0, 0);
    }
    const int index = SelectedIndex(window, IDC_COMPANYLIST);
    if (index != -1)
        ShowListedCompany(window, index);
}

void DeleteCurrentOrder(HWND window) {
    SaveCompanyIfChanged(window);
    if (!UserSaysYes(window, "Delete order?"))
        return;
    // With no order shown there is nothing to remove and nothing to back up.
    if (App.CurrentOrder.Position != -1 && (!StillAsRead(window, ChangedFile::Order) || !BackUpDataFiles()))
        return;
    DeleteOrder(App.CurrentOrder.Position);
    ClearOrderFields(window);
    ListCurrentOrders(window);
    EnableOrderControls(window, FALSE);
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, NoSelection, 0);
    ShowLateOrderHint(window);
}

void FindAndShowCompany(HWND window) {
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
    DialogBox(App.AppInstance, "FINDCUSTOMER", window, Instances.Find);
    if (App.LastFoundPosition == -1)
        return;
    const int index = ListIndexOfPosition(window, IDC_COMPANYLIST, App.LastFoundPosition);
    if (index == -1)
        return;
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowListedCompany(window, index);
}

// The records are saved before the search, so that it finds what was typed.
void FindAndShowOrder(HWND window) {
    SaveCompanyIfChanged(window);
    SaveOrderIfChanged(window);
    DialogBox(App.AppInstance, "FINDORDER", window, Instances.FindOrder);
    if (App.FoundOrderPosition == -1)
        return;
    FinishNewRecord(window);
    if (PickListedRecord(window, IDC_COMPANYLIST, App.FoundOrderCompanyPosition, SelectCompany))
        PickListedRecord(window, IDC_ORDERLIST, App.FoundOrderPosition, SelectOrder);
}

// The company and order shown are read again and picked as a click picks
// them: an update may have changed their fields, and showing them as they
// were would make the next save of a typed edit meet the file changed. A new
// record being entered is finished first, as Find Order finishes it.
void RelistRecords(HWND window) {
    FinishNewRecord(window);
    ListCompanies(window);
    const std::int32_t order = App.CurrentOrder.Position;
    if (App.CurrentCompany.Position == -1 ||
        !PickListedRecord(window, IDC_COMPANYLIST, App.CurrentCompany.Position, SelectCompany)) {
        SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, NoSelection, 0);
        return;
    }
    if (order != -1)
        PickListedRecord(window, IDC_ORDERLIST, order, SelectOrder);
}

void CheckArrivalDate(HWND window) {
    char status[80] = "";
    GetDlgItemText(window, IDC_STATUS, status, sizeof status);
    bool arrived = std::strlen(status) == 7;
    for (int i = 0; arrived && i < 7; ++i) {
        const char c = status[i] >= 'a' && status[i] <= 'z' ? static_cast<char>(status[i] - 'a' + 'A') : status[i];
        arrived = c == "ARRIVED"[i];
    }
    SetDlgItemText(window, IDC_ARRIVEDON, arrived ? ShortDateText(Today()).c_str() : "");
    ShowHintAgain(window);
}

void ShowOrderTotal(HWND window) {
    char costs[4][20] = {};
    const int ids[4] = {IDC_ORDERCOST, IDC_SHIPCOST, IDC_TAX, IDC_MISC};
    for (int i = 0; i < 4; ++i)
        GetDlgItemText(window, ids[i], costs[i], sizeof costs[i]);
    const double total = OrderTotalOfTexts(costs[0], costs[1], costs[2], costs[3]);
    SetDlgItemText(window, IDC_TOTAL, MoneyText(total).c_str());
}

void LeaveCostField(HWND window, int id) {
    const std::string counted = ShowCountedAmount(window, id);
    if (!counted.empty()) {
        char notice[sizeof App.HintText];
        std::snprintf(notice, sizeof notice, "Counted as %s: an amount is written with digits and a decimal point",
                      counted.c_str());
        ShowHintNotice(window, notice);
    }
    ShowOrderTotal(window);
}

void GuessOrderTax(HWND window) {
    char cost[60] = "";
    char shipping[60] = "";
    char misc[60] = "";
    GetDlgItemText(window, IDC_ORDERCOST, cost, sizeof cost);
    GetDlgItemText(window, IDC_SHIPCOST, shipping, sizeof shipping);
    GetDlgItemText(window, IDC_MISC, misc, sizeof misc);
    const TaxGuess guess = GuessTax(cost, shipping, misc, App.TaxRate);
    SetDlgItemText(window, IDC_TAX, MoneyText(guess.tax).c_str());
    SetDlgItemText(window, IDC_TOTAL, MoneyText(guess.total).c_str());
}
