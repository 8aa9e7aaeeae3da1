// SPDX-License-Identifier: GPL-3.0-or-later
#include "late/shown_order.h"

#include "app/app_state.h"
#include "late/transit_settings.h"
#include "resources/resource_ids.h"

namespace {

// The widths of the fields with their terminators.
constexpr int DateSize = 11;
constexpr int ShipViaSize = 31;
constexpr int StatusSize = 21;

} // namespace

std::optional<ArrivalJudgement> JudgeShownOrder(HWND mainWindow) {
    if (App.CurrentOrder.Position == -1 || App.EditMode != ModeNormal)
        return std::nullopt;
    char orderDate[DateSize] = "";
    char shipDate[DateSize] = "";
    char shipVia[ShipViaSize] = "";
    char status[StatusSize] = "";
    // Each call is given the whole array's size, terminator included, so a longer text is cut
    // rather than written past the end.
    GetDlgItemText(mainWindow, IDC_ORDERDATE, orderDate, sizeof orderDate);
    GetDlgItemText(mainWindow, IDC_SHIPDATE, shipDate, sizeof shipDate);
    GetDlgItemText(mainWindow, IDC_SHIPVIA, shipVia, sizeof shipVia);
    GetDlgItemText(mainWindow, IDC_STATUS, status, sizeof status);
    // The facts only view the local arrays, which is enough because the judgement returned holds
    // no view of them. Judging an order here may also write the built-in times to the settings
    // file.
    return JudgeArrival({orderDate, shipDate, shipVia, status}, ReadTransitTimes(TransitDefaults::WriteWhenMissing),
                        Today());
}
