// SPDX-License-Identifier: GPL-3.0-or-later
// What the notification service says back: the notifications shown, by the
// number the service gave each, and their owners' commands, run when one is
// clicked. Internal to platform/qt/shell.
#pragma once

#include "platform/types.h"

#include <QObject>
#include <QString>

#include <map>

class NotificationListener : public QObject {
    Q_OBJECT
public:
    struct Clickable {
        HWND owner;
        UINT command;
    };
    void Remember(uint id, Clickable clickable) { shown_[id] = clickable; }
    // The owner brought to the front and given its command, as a click gives it.
    static void Click(const Clickable& clickable);

public slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    std::map<uint, Clickable> shown_;
};
