// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "search/find_order.h"
#include "search/order_files.h"
#include "store/store_messages.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

namespace {

// Searches the orders for a text, lists the matches and hands the chosen one to the caller through
// two positions in App. Find fills Listed() and the list box in the same order, so a line's index
// in the box is also its index in Listed(). Find leaves the dialog open for another search; Show
// and Cancel close it. Listed() outlives the window, so it is emptied at the opening and on both
// ways out.
constexpr const char* Caption = "Find Order";

// The orders the last Find listed, by list index (the list is not sorted).
FoundOrders& Listed() {
    static FoundOrders listed;
    return listed;
}

void MakeDefault(HWND dialog, int button) {
    // `button` must be one of these two; the other loses the default look first, so that they
    // never both have it.
    const int other = button == IDC_FINDORDERS ? IDC_SHOWORDER : IDC_FINDORDERS;
    SendDlgItemMessage(dialog, other, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendDlgItemMessage(dialog, button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

int SelectedLine(HWND dialog) {
    // With no line selected this is LB_ERR, which is -1; callers test for a negative value.
    return static_cast<int>(SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_GETCURSEL, 0, 0));
}

// The search text takes the focus selected whole, so what is typed next
// replaces the text offered rather than joining it.
void FocusSearchText(HWND dialog) {
    SetFocus(GetDlgItem(dialog, IDC_ORDERSEARCHTEXT));
    SendDlgItemMessage(dialog, IDC_ORDERSEARCHTEXT, EM_SETSEL, 0, -1);
}

// The text of the last search is offered again; the list starts empty.
BOOL InitFindOrderDialog(HWND dialog) {
    Listed().clear();
    App.FoundOrderCompanyPosition = -1;
    App.FoundOrderPosition = -1;
    SendDlgItemMessage(dialog, IDC_ORDERSEARCHTEXT, EM_LIMITTEXT, OrderSearchTextLimit, 0);
    SetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, App.FindOrderText);
    EnableWindow(GetDlgItem(dialog, IDC_SHOWORDER), FALSE);
    MakeDefault(dialog, IDC_FINDORDERS);
    FocusSearchText(dialog);
    // FALSE keeps the focus just set; with TRUE Windows would choose the control to focus.
    return FALSE;
}

void ListFoundOrders(HWND dialog, FoundOrders orders) {
    Listed() = std::move(orders);
    SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_RESETCONTENT, 0, 0);
    for (const FoundOrder& order : Listed())
        SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(FoundOrderLine(order).c_str()));
}

// The first line is picked, so Enter shows it; typing again finds again.
void OfferFirstLine(HWND dialog) {
    // LB_SETCURSEL sends no LBN_SELCHANGE, so LineChosen does not run and Show has to be enabled
    // and made the default here.
    SendDlgItemMessage(dialog, IDC_FOUNDORDERS, LB_SETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(dialog, IDC_SHOWORDER), TRUE);
    MakeDefault(dialog, IDC_SHOWORDER);
    SetFocus(GetDlgItem(dialog, IDC_FOUNDORDERS));
}

void FindOrders(HWND dialog) {
    GetDlgItemText(dialog, IDC_ORDERSEARCHTEXT, App.FindOrderText, sizeof App.FindOrderText);
    // An empty text must not reach the search. Returning here leaves the results of the previous
    // Find listed and usable.
    if (App.FindOrderText[0] == '\0') {
        MessageBox(dialog, "Type part of an order to find.", Caption, MB_OK | MB_ICONINFORMATION);
        FocusSearchText(dialog);
        return;
    }
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    OrdersFound found = FindOrdersInFiles(App.FindOrderText, ShowStoreMessage);
    // After a failed search the orders are empty, so this also clears the lines of the search
    // before.
    ListFoundOrders(dialog, std::move(found.orders));
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EnableWindow(GetDlgItem(dialog, IDC_SHOWORDER), FALSE);
    if (!Listed().empty()) {
        OfferFirstLine(dialog);
        return;
    }
    // When a file could not be read, ShowStoreMessage has already been given the reason, and "No
    // matching order found." would be untrue.
    if (found.filesRead)
        MessageBox(dialog, "No matching order found.", Caption, MB_OK | MB_ICONINFORMATION);
    FocusSearchText(dialog);
}

void ShowOrder(HWND dialog) {
    const int line = SelectedLine(dialog);
    // Nothing happens when no line is selected or the index lies beyond the results.
    if (line < 0 || static_cast<std::size_t>(line) >= Listed().size())
        return;
    const FoundOrder order = Listed()[static_cast<std::size_t>(line)];
    // An order whose CompanyID no company carries can be listed but not shown. The dialog stays
    // open and both positions in App stay -1.
    if (order.companyPosition == -1) {
        MessageBox(dialog, "No company in the company file has this order.", Caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    App.FoundOrderCompanyPosition = order.companyPosition;
    App.FoundOrderPosition = order.orderPosition;
    Listed().clear();
    EndDialog(dialog, 1);
}

void CancelFindOrder(HWND dialog) {
    App.FoundOrderCompanyPosition = -1;
    App.FoundOrderPosition = -1;
    Listed().clear();
    EndDialog(dialog, 0);
}

void LineChosen(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDC_SHOWORDER), SelectedLine(dialog) >= 0);
    MakeDefault(dialog, IDC_SHOWORDER);
}

// Enter without a default button: Show from the list, Find from the text.
void PressDefault(HWND dialog) {
    // With the focus in the text field Enter searches, even while a line is selected; from
    // elsewhere it shows the selected line, or searches when there is none.
    if (GetFocus() != GetDlgItem(dialog, IDC_ORDERSEARCHTEXT) && SelectedLine(dialog) >= 0)
        ShowOrder(dialog);
    else
        FindOrders(dialog);
}

// Notifications of the text field and the list; TRUE when it was one.
BOOL Notification(HWND dialog, int id, UINT code) {
    // Returning to the text field takes the default back from Show, which OfferFirstLine or
    // LineChosen gave it.
    if (id == IDC_ORDERSEARCHTEXT && code == EN_SETFOCUS)
        MakeDefault(dialog, IDC_FINDORDERS);
    else if (id == IDC_FOUNDORDERS && code == LBN_SELCHANGE)
        LineChosen(dialog);
    else if (id == IDC_FOUNDORDERS && code == LBN_DBLCLK)
        ShowOrder(dialog);
    else
        return FALSE;
    return TRUE;
}

BOOL Command(HWND dialog, WPARAM wParam) {
    const int id = CommandId(wParam);
    // Notifications share WM_COMMAND with the buttons, so they are sorted out by their code first;
    // those not handled fall through to the switch.
    if (Notification(dialog, id, CommandCode(wParam)))
        return TRUE;
    switch (id) {
    case IDC_FINDORDERS:
        FindOrders(dialog);
        return TRUE;
    case IDC_SHOWORDER:
        ShowOrder(dialog);
        return TRUE;
    case IDC_FINDORDERCANCEL:
    case IDCANCEL:
        CancelFindOrder(dialog);
        return TRUE;
    case IDOK:
        PressDefault(dialog);
        return TRUE;
    case IDC_FINDORDERHELP:
        ShowHelpTopic("Find Order");
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

LRESULT FINDORDERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitFindOrderDialog(dialog);
    case WM_CTLCOLOR:
        return GrayDialogColours(wParam, lParam);
    case WM_COMMAND:
        return Command(dialog, wParam);
    case WM_HELP: // F1, as the Help button
        // The bare identifier serves as a wParam with notification code 0, so Command takes it for
        // a press of the button.
        return Command(dialog, IDC_FINDORDERHELP);
    default:
        return 0;
    }
}
