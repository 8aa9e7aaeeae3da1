// SPDX-License-Identifier: GPL-3.0-or-later
// What the notification service says back: the notifications shown, by the
// number the service gave each, and their owners' commands, run when one is
// clicked. Internal to platform/qt/shell.
#pragma once

#include "platform/types.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>

class NotificationListener : public QObject {
    Q_OBJECT
public:
    struct Clickable {
        HWND owner;
        UINT command;
    };
    // A call went out; its answer, the notification's number, is awaited.
    void Asked() { ++awaiting_; }
    // The answer came: the number, or none after an error or the time limit.
    void Answered(std::optional<uint> id, Clickable clickable);
    int Awaiting() const { return awaiting_; }
    // The owner brought to the front and given its command, as a click gives it.
    static void Click(const Clickable& clickable);

public slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    std::map<uint, Clickable> shown_;
    // A click (true) or a close (false) of a number not answered yet: the
    // service's signal can overtake its answer on the way to the window.
    // Kept only while answers are awaited, since every program's
    // notifications are told on the same signals.
    std::map<uint, bool> early_;
    int awaiting_ = 0;
};
