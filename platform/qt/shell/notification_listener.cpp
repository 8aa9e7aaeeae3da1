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

void NotificationListener::Answered(std::optional<uint> id, Clickable clickable) {
    --awaiting_;
    if (id) {
        const auto early = early_.find(*id);
        if (early == early_.end())
            shown_[*id] = clickable;
        else if (early->second)
            Click(clickable);
        if (early != early_.end())
            early_.erase(early);
    }
    if (awaiting_ == 0)
        early_.clear();
}

void NotificationListener::ActionInvoked(uint id, const QString& action) {
    if (action != QLatin1String(DefaultAction))
        return;
    const auto found = shown_.find(id);
    if (found == shown_.end()) {
        if (awaiting_ > 0)
            early_[id] = true;
        return;
    }
    const Clickable clickable = found->second;
    shown_.erase(found); // once
    Click(clickable);
}

void NotificationListener::NotificationClosed(uint id, uint) {
    if (shown_.erase(id) == 0 && awaiting_ > 0)
        early_.emplace(id, false); // a click before the close stays a click
}
