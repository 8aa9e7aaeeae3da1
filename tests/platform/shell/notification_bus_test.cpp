// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications over a real session bus of the test's own
// (dbus-run-session): with a stand-in for the desktop's notification service
// (fake_notifications.py), the notification reaches it with its texts and
// the service's click comes back as the owner's command; with no service on
// the bus, the answer comes and nothing happens; with no bus, nothing is sent.
// The first two run only on such a bus (notifications.cmake runs them so),
// never on a person's.
#include "platform/notifications.h"
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

constexpr UINT Command = 7003;

class NotificationBus : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        SendNotificationsToTheBus(true);
        owner_ = CreateDialog(&TestModule, "PICK", nullptr, PICKPROC);
        ASSERT_NE(owner_, nullptr);
        Received().clear();
    }

    static bool OnABusOfItsOwn() { return std::getenv("VANTREL_TEST_NOTIFICATION_BUS") != nullptr; }

    // Runs the loop until the answers of the notifications sent have come and
    // `done` holds; false after ten seconds without.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            PumpMessages();
            if (NotificationsAwaitingAnswer() == 0 && done())
                return true;
        }
        return false;
    }

    int CommandsReceived() const {
        int commands = 0;
        for (const ReceivedMessage& message : Received())
            commands += message.window == owner_ && message.message == WM_COMMAND && message.wParam == Command;
        return commands;
    }

    HWND owner_ = nullptr;
};

TEST_F(NotificationBus, TheServiceGetsTheTextsAndItsClickPostsTheCommandOnce) {
    if (!OnABusOfItsOwn() || std::getenv("VANTREL_TEST_NOTIFICATION_LOG") == nullptr)
        GTEST_SKIP() << "runs under fake_notifications.py on a bus of its own";
    EXPECT_TRUE(ShowDesktopNotification(owner_, "Late orders", "2 orders are late at Caf\xE9 \x80.", Command));
    ASSERT_TRUE(RunUntil([&] { return CommandsReceived() > 0; })) << "no click came back";
    EXPECT_EQ(CommandsReceived(), 1);
    std::ifstream log(std::getenv("VANTREL_TEST_NOTIFICATION_LOG"));
    const std::string told((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(told, "Vantrel|Late orders|2 orders are late at Caf\xC3\xA9 \xE2\x82\xAC.|default,Show\n");
}

TEST_F(NotificationBus, WithoutAServiceTheAnswerComesAndNothingHappens) {
    if (!OnABusOfItsOwn())
        GTEST_SKIP() << "runs on a bus of its own";
    EXPECT_TRUE(ShowDesktopNotification(owner_, "Late orders", "1 order is late.", Command));
    ASSERT_TRUE(RunUntil([] { return true; })) << "no answer within ten seconds";
    EXPECT_EQ(CommandsReceived(), 0);
}

// No bus named and none in the runtime folder: nothing is started to ask.
TEST_F(NotificationBus, WithoutABusNothingIsSent) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(ShowDesktopNotification(owner_, "Late orders", "1 order is late.", Command));
    EXPECT_EQ(NotificationsAwaitingAnswer(), 0);
    PumpMessages();
    EXPECT_EQ(CommandsReceived(), 0);
}

} // namespace
