// SPDX-License-Identifier: GPL-3.0-or-later
// An X display of the test's own (tests/support/private_display.h),
// with a window manager on it (openbox, its default key bindings) or none,
// and a person's keys and clicks on it as the X server gets them from a
// keyboard and a mouse (xdotool), so a window manager's grabs take what they
// take. Every wait is bounded; nothing sleeps.
#pragma once

#include "platform/types.h"
#include "tests/support/private_display.h"

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>

class TestDisplay {
public:
    explicit TestDisplay(bool windowManager);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    // Empty once the server (and the window manager) are up; else what is wrong.
    const std::string& Problem() const { return problem_; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }
    bool WithWindowManager() const { return windowManager_; }
    // Whether the window manager runs still (false without one).
    bool ManagerRuns();

    // Presses and releases keys by xdotool's names, one chord after another
    // ("shift+F10", "Menu", "alt+space"); false when xdotool failed.
    bool Keys(const std::string& chords);
    // Types the text key by key.
    bool Type(const std::string& text);
    // Moves the pointer to a screen point and clicks a button there (1 left,
    // 3 right) `count` times.
    bool Click(POINT at, int button, int count = 1);
    // Moves the pointer to a screen point without a click: off every window,
    // where X with no window manager gives the keyboard to no one.
    bool MovePointer(POINT at);
    // The X window the server sends keys to now, 0 when it cannot be had.
    unsigned long KeyboardWindow();

private:
    bool Xdotool(const std::vector<std::string>& words, std::string* output = nullptr);

    bool windowManager_;
    std::string problem_;
    std::string name_;
    std::unique_ptr<PrivateDisplay> server_;
    pid_t manager_ = -1;
    int managerOutput_ = -1;
};

// The first of these programs that is not on PATH, or an empty text.
std::string MissingProgram(std::initializer_list<const char*> programs);
