// SPDX-License-Identifier: GPL-3.0-or-later
// ShowDesktopNotification over QtDBus: an asynchronous Notify call with a
// timeout, and the service's ActionInvoked and NotificationClosed signals.
#include "platform/notifications.h"

#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/shell/notification_listener.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"
#include "platform/windows.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sends a notification request without blocking and later turns a click on it into a WM_COMMAND
// for the window that asked. ShowDesktopNotification records the call in test mode, or sends
// Notify and leaves the reply to the one shared listener, which pairs the service's number with
// the owner and command. The listener is connected before the first request goes out and also
// serves as parent of the reply watchers. A test reset empties the recorded list and turns the bus
// off again for tests.
constexpr int AnswerMilliseconds = 1000;
const char* const Service = "org.freedesktop.Notifications";
const char* const Path = "/org/freedesktop/Notifications";
// The action a click on the notification itself gives.
const char* const DefaultAction = "default";

std::vector<RecordedNotification>& Recorded() {
    static std::vector<RecordedNotification> notifications;
    return notifications;
}

bool toTheBus = false;
NotificationListener* listener = nullptr; // made with the first call to the bus

void ForgetNotifications() {
    Recorded().clear();
    toTheBus = false;
}

// A session bus that is there to be asked: one named by the environment, or
// the user's bus in the runtime folder. Without either, asking would start
// a bus for the purpose (autolaunch), which outlives the program.
bool SessionBusNamed() {
    // A variable that is set but empty counts as not set, here and for the runtime folder below.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && address[0] != '\0')
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && runtime[0] != '\0' && QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus");
}

NotificationListener* Listener(QDBusConnection& bus) {
    if (listener == nullptr) {
        listener = new NotificationListener;
        bus.connect(Service, Path, Service, "ActionInvoked", listener, SLOT(ActionInvoked(uint, QString)));
        bus.connect(Service, Path, Service, "NotificationClosed", listener, SLOT(NotificationClosed(uint, uint)));
    }
    return listener;
}

} // namespace

BOOL ShowDesktopNotification(HWND owner, const char* title, const char* text, UINT command) {
    static const bool hooked = (AddTestResetHook(ForgetNotifications), true);
    (void)hooked;
    if (InTestMode() && !toTheBus) {
        Recorded().push_back({owner, title == nullptr ? "" : title, text == nullptr ? "" : text, command});
        return TRUE;
    }
    // Has to come before sessionBus(), which is what would start a bus.
    if (!SessionBusNamed())
        return FALSE;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return FALSE;
    Listener(bus);
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, "Notify");
    QVariantMap hints;
    hints.insert("desktop-entry", QStringLiteral("org.vantrel.vantrel"));
    // The braces fix the D-Bus types, unsigned and signed. The 0 replaces no earlier notification,
    // the -1 leaves the display time to the service, and the actions are pairs of key and label.
    call << QStringLiteral("Vantrel") << uint{0} << QStringLiteral("org.vantrel.vantrel")
         << FromWindows1252(title == nullptr ? "" : title) << FromWindows1252(text == nullptr ? "" : text)
         << QStringList{DefaultAction, QStringLiteral("Show")} << hints << int{-1};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, AnswerMilliseconds), listener);
    listener->Asked();
    const NotificationListener::Clickable clickable{owner, command};
    // The owner and command are captured by value because this function has returned by the time
    // the reply arrives. An error or a timeout is passed on as no number, so the count of awaited
    // answers still goes down.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, listener, [clickable](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<uint> reply = *done;
        listener->Answered(reply.isError() ? std::nullopt : std::optional<uint>(reply.value()), clickable);
        // The watcher is still emitting its signal here, so it is deleted later from the event
        // loop.
        done->deleteLater();
    });
    // TRUE means that the request went out, not that the service showed it.
    return TRUE;
}

const std::vector<RecordedNotification>& RecordedNotifications() {
    return Recorded();
}

// True for a valid index even when the owner is gone: Click then sends nothing.
bool ClickRecordedNotification(std::size_t index) {
    if (index >= Recorded().size())
        return false;
    const RecordedNotification& shown = Recorded()[index];
    NotificationListener::Click({shown.owner, shown.command});
    return true;
}

void SendNotificationsToTheBus(bool send) {
    toTheBus = send;
}

int NotificationsAwaitingAnswer() {
    return listener != nullptr ? listener->Awaiting() : 0;
}
