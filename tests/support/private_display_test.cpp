// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' X server: each one is a server of its own that a client
// reaches by its name, never on a number another server holds (here or, by
// its abstract socket, in another mount namespace), it keeps what clients
// left on it, and it is gone with its object or with the command it ran.
#include "tests/support/private_display.h"
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What an xdotool command prints on that display.
std::string Xdotool(const std::string& display, const std::vector<std::string>& words) {
    const ProgramRun run = RunProgram("xdotool", words, {{"DISPLAY", display}}, 30);
    EXPECT_EQ(run.exitCode, 0) << "xdotool " << words.front() << " on " << display << ": " << run.err;
    return run.out;
}

int NumberOf(const std::string& name) {
    return name.size() > 1 ? std::stoi(name.substr(1)) : -1;
}

// A number no server holds now, for a test to hold itself.
int FreeNumber() {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> numbers(1000, 6999);
    int number = numbers(random);
    while (DisplayNumberTaken(number))
        number = numbers(random);
    return number;
}

// The listening abstract socket an X server in another mount namespace
// leaves visible here (its lock file and its socket file are not).
class AbstractSocket {
public:
    explicit AbstractSocket(int number) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0;
    }
    ~AbstractSocket() {
        if (fd_ >= 0)
            close(fd_);
    }
    AbstractSocket(const AbstractSocket&) = delete;
    AbstractSocket& operator=(const AbstractSocket&) = delete;
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

} // namespace

TEST(PrivateDisplay, EachNameReachesItsOwnServerAndTheNumberIsFreeAgainAfter) {
    int numbers[2] = {-1, -1};
    {
        const PrivateDisplay small("640x480x24");
        const PrivateDisplay large("800x600x24");
        ASSERT_EQ(small.Problem(), "");
        ASSERT_EQ(large.Problem(), "");
        numbers[0] = NumberOf(small.Name());
        numbers[1] = NumberOf(large.Name());
        EXPECT_NE(numbers[0], numbers[1]);
        for (int number : numbers) {
            EXPECT_GE(number, 1000);
            EXPECT_LE(number, 6999);
        }
        EXPECT_EQ(Xdotool(small.Name(), {"getdisplaygeometry"}), "640 480\n");
        EXPECT_EQ(Xdotool(large.Name(), {"getdisplaygeometry"}), "800 600\n");
    }
    for (int number : numbers)
        EXPECT_FALSE(DisplayNumberTaken(number)) << number << ": its lock file or a socket is left";
}

// A number another server holds is passed over, whichever way it holds it.
TEST(PrivateDisplay, ANumberAnotherServerHoldsIsPassedOver) {
    const struct {
        const char* holder;
        std::function<std::shared_ptr<void>(int)> hold; // empty when it could not
    } holders[] = {
        {"a server here, with its lock file and sockets",
         [](int number) -> std::shared_ptr<void> {
             auto server = std::make_shared<PrivateDisplay>("640x480x24", std::vector<int>{number});
             return server->Name() == ":" + std::to_string(number) ? server : nullptr;
         }},
        {"a server in another mount namespace, seen by its abstract socket alone",
         [](int number) -> std::shared_ptr<void> {
             auto socket = std::make_shared<AbstractSocket>(number);
             return socket->Bound() ? socket : nullptr;
         }},
    };
    for (const auto& holder : holders) {
        const int number = FreeNumber();
        const std::shared_ptr<void> held = holder.hold(number);
        ASSERT_TRUE(held) << holder.holder << " could not take " << number;
        EXPECT_TRUE(DisplayNumberTaken(number)) << holder.holder;
        const PrivateDisplay display("640x480x24", {number, number});
        ASSERT_EQ(display.Problem(), "") << holder.holder;
        EXPECT_NE(display.Name(), ":" + std::to_string(number)) << holder.holder;
        EXPECT_EQ(Xdotool(display.Name(), {"getdisplaygeometry"}), "640 480\n") << holder.holder;
    }
}

// An X server that starts afresh when its last client leaves drops a client
// that was connecting just then; this one keeps what the last one left.
TEST(PrivateDisplay, TheServerKeepsItsStateWhenItsLastClientLeaves) {
    const PrivateDisplay display("640x480x24");
    ASSERT_EQ(display.Problem(), "");
    std::string root = Xdotool(display.Name(), {"search", "--maxdepth", "0", "--name", ""});
    root = root.substr(0, root.find('\n'));
    ASSERT_FALSE(root.empty());
    Xdotool(display.Name(), {"set_window", "--name", "left by a client", root});
    EXPECT_EQ(Xdotool(display.Name(), {"getwindowname", root}), "left by a client\n");
}

TEST(PrivateDisplayCommand, RunsTheCommandOnAServerOfItsOwnAndEndsTheServerAfter) {
    const ProgramRun run =
        RunProgram(PRIVATE_DISPLAY,
                   {"--screen", "640x480x24", "sh", "-c", "echo \"$DISPLAY\"; xdotool getdisplaygeometry; exit 3"},
                   {{"DISPLAY", ":7531"}}, 60);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    const std::string name = run.out.substr(0, run.out.find('\n'));
    ASSERT_NE(name, ":7531");
    EXPECT_EQ(run.out, name + "\n640 480\n");
    EXPECT_FALSE(DisplayNumberTaken(NumberOf(name))) << name << " is held still";
}
