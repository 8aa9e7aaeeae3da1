// SPDX-License-Identifier: GPL-3.0-or-later
// Times one start of a program on the X display: from just before exec to
// its top-level window titled TITLE being mapped, and to that window
// answering steadily.
//
//     startup_timer TITLE -- COMMAND [ARGUMENT...]
//
// prints "MAPPED_MS ANSWERED_MS" and ends the program (SIGTERM). "Answering
// steadily" is measured with _NET_WM_PING, as a window manager asks whether a
// window still responds: once the window is mapped, pings go to it one after
// another; the time given is the reply to the first of three pings in a row
// that each came back within FAST_MS (20 ms, or $STARTUP_FAST_MS), so a
// program still busy filling its window is not taken as ready. Exit code 1
// when no such window answers within 60 seconds, 2 for a wrong command line.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

pid_t Start(char** command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawnp(&child, command[0], &actions, nullptr, command, environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

struct Atoms {
    xcb_atom_t protocols;
    xcb_atom_t ping;
    xcb_atom_t netName;
    xcb_atom_t utf8;
};

void SendPing(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window, std::uint32_t serial) {
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = atoms.protocols;
    ping.data.data32[0] = atoms.ping;
    ping.data.data32[1] = serial; // the timestamp field, echoed back
    ping.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
    xcb_flush(connection);
}

bool IsTitled(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window, const std::string& title) {
    return WindowTitle(connection, window, atoms.netName, atoms.utf8) == title ||
           WindowTitle(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: startup_timer TITLE -- COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const char* fastText = std::getenv("STARTUP_FAST_MS");
    const double fastMs = fastText != nullptr ? std::atof(fastText) : 20.0;
    constexpr int StreakNeeded = 3;
    constexpr double GiveUpMs = 60000;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_timer: no X display\n");
        return 1;
    }
    const Atoms atoms{Atom(connection, "WM_PROTOCOLS"), Atom(connection, "_NET_WM_PING"),
                      Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING")};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Maps of top-level windows, and the replies to pings, which Qt sends to
    // the root for whoever selected its structure events.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = Start(argv + 3);
    if (child < 0) {
        std::fprintf(stderr, "startup_timer: could not start %s\n", argv[3]);
        return 1;
    }

    xcb_window_t window = XCB_WINDOW_NONE;
    double mappedMs = -1;
    double answeredMs = -1;
    std::uint32_t serial = 0;
    double sentMs = 0;
    int streak = 0;
    double streakStartMs = 0;
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (answeredMs < 0 && MillisecondsSince(start) < GiveUpMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&x, 1, 100);
            continue;
        }
        const int kind = event->response_type & 0x7F;
        if (kind == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (IsTitled(connection, atoms, map->window, title)) {
                window = map->window;
                mappedMs = MillisecondsSince(start);
                sentMs = MillisecondsSince(start);
                SendPing(connection, atoms, window, ++serial);
            }
        } else if (kind == XCB_CLIENT_MESSAGE && window != XCB_WINDOW_NONE) {
            const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (reply->type == atoms.protocols && reply->data.data32[0] == atoms.ping &&
                reply->data.data32[1] == serial) {
                const double nowMs = MillisecondsSince(start);
                if (nowMs - sentMs <= fastMs) {
                    if (streak++ == 0)
                        streakStartMs = nowMs;
                } else {
                    streak = 0;
                }
                if (streak == StreakNeeded) {
                    answeredMs = streakStartMs;
                } else {
                    sentMs = MillisecondsSince(start);
                    SendPing(connection, atoms, window, ++serial);
                }
            }
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    if (answeredMs < 0) {
        std::fprintf(stderr, "startup_timer: no window \"%s\" answered\n", title.c_str());
        return 1;
    }
    std::printf("%.1f %.1f\n", mappedMs, answeredMs);
    return 0;
}
