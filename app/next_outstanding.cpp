// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/next_outstanding.h"

#include "app/app_state.h"
#include "late/expected_arrival.h"
#include "late/transit_settings.h"
#include "platform/clock.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"

#include <functional>
#include <string>

namespace {

// Not the current records of the main window.
OrderInMemory FoundOrder = {{}, -1};
CompanyInMemory FoundCompany = {{}, -1};

// Both unsuccessful ends of the search come through here, so the wait cursor is taken back on each
// of them.
void NothingFound(std::int32_t& position) {
    MessageBeep(0);
    position = -1;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// The notification a list sends when the user picks an item.
WPARAM SelectionChange(int listId) {
    return MAKEWPARAM(static_cast<WORD>(listId), LBN_SELCHANGE);
}

// The next order after `position` that is `wanted`, its company selected and
// shown, the order selected and shown once this command has finished.
void ShowNextOrderWhere(std::int32_t& position, const std::function<bool(const OrderRecord&)>& wanted) {
    HWND window = App.MainWindow;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const std::int32_t count = CountOrders();
    std::int32_t i = position + 1;
    while (i < count) {
        ReadOrder(i, FoundOrder);
        if (wanted(FoundOrder.record))
            break;
        ++i;
    }
    if (i >= count) {
        NothingFound(position);
        return;
    }
    FindCompanyByID(FoundOrder.record.CompanyID, FoundCompany);
    const std::string name = FieldText(FoundCompany.record.CompanyName);
    const LRESULT listed = SendDlgItemMessage(window, IDC_COMPANYLIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(name.c_str()));
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, static_cast<WPARAM>(listed), 0);
    SendMessage(window, WM_COMMAND, SelectionChange(IDC_COMPANYLIST), 0);

    const int orders = static_cast<int>(SendDlgItemMessage(window, IDC_ORDERLIST, LB_GETCOUNT, 0, 0));
    for (int j = 0; j < orders; ++j) {
        const LRESULT data = SendDlgItemMessage(window, IDC_ORDERLIST, LB_GETITEMDATA, static_cast<WPARAM>(j), 0);
        if (static_cast<std::int32_t>(data) == i) {
            SendDlgItemMessage(window, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(j), 0);
            PostMessage(window, WM_COMMAND, SelectionChange(IDC_ORDERLIST), 0);
            position = i;
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return;
        }
    }
    NothingFound(position);
}

} // namespace

void ShowNextOutstanding(std::int32_t& position) {
    ShowNextOrderWhere(position, [](const OrderRecord& order) { return IsOutstanding(order); });
}

// Late as the records are stored; the times and today's date are taken once
// for the whole search.
void ShowNextLate(std::int32_t& position) {
    const TransitTimes times = ReadTransitTimes(TransitDefaults::WriteWhenMissing);
    const LocalDate today = Today();
    ShowNextOrderWhere(
        position, [&](const OrderRecord& order) { return IsLate(JudgeArrival(ArrivalFactsOf(order), times, today)); });
}
