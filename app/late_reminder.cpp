// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/late_reminder.h"

#include "late/expected_arrival.h"
#include "late/transit_settings.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "store/settings.h"

std::string LateReminderText(std::size_t late) {
    const std::string count = std::to_string(late);
    // Noun and verb change together: 1 gives "1 order is late", 3 gives "3 orders are late".
    return (late == 1 ? "1 order is late" : count + " orders are late") +
           ". Click here to see the first, as Shift+F5 does in Vantrel.";
}

void RemindOfLateOrders(HWND window) {
    // Tested first, so with the setting off neither the transit times nor the orders are read.
    if (ReadSettingInt(Setting::LateReminder) != 1)
        return;
    // Times and date are taken once, before the loop, so one count judges its orders by the same
    // day even when midnight passes meanwhile.
    const TransitTimes times = ReadTransitTimes(TransitDefaults::WriteWhenMissing);
    const LocalDate today = Today();
    std::size_t late = 0;
    ForEachOrder([&](const OrderInMemory& order) {
        late += IsLate(JudgeArrival(ArrivalFactsOf(order.record), times, today)) ? 1 : 0;
        return true;
    });
    // A count of zero stops here, so the text is not built for "0 orders".
    if (late > 0)
        ShowDesktopNotification(window, "Late orders", LateReminderText(late).c_str(), IDM_NEXTLATE);
}
