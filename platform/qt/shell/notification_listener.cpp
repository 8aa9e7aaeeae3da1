// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/shell/notification_listener.h"

#include "platform/windows.h"

namespace {

// The action a click on the notification itself gives.
const char* const DefaultAction = "default";

} // namespace

void NotificationListener::Click(const Clickable& clickable) {
    if (!IsWindow(clickable.owner))
        return;
    BringWindowToTop(clickable.owner); // its top-level window, shown again if it was minimized
    PostMessage(clickable.owner, WM_COMMAND, clickable.command, 0);
}

void NotificationListener::ActionInvoked(uint id, const QString& action) {
    const auto found = shown_.find(id);
    if (found == shown_.end() || action != QLatin1String(DefaultAction))
        return;
    const Clickable clickable = found->second;
    shown_.erase(found); // once
    Click(clickable);
}

void NotificationListener::NotificationClosed(uint id, uint) {
    shown_.erase(id);
}
