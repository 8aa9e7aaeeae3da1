// SPDX-License-Identifier: GPL-3.0-or-later
// EnterTestMode and ResetTestSeams, and the answers queued for modal dialogs.
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/controls/classic_style.h"

#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/window_classes.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the platform without a screen and brings it back to a known state between tests.
// EnterTestMode comes first, since it makes the application that widgets need. Tests then queue
// actions by template name, and TakeDialogAction hands each one out once. ResetTestSeams clears
// windows, queues and counters but leaves test mode on.
bool testMode = false;
int unansweredDialogs = 0;

std::deque<std::pair<std::string, std::function<void(HWND)>>>& DialogActions() {
    static std::deque<std::pair<std::string, std::function<void(HWND)>>> actions;
    return actions;
}

std::vector<void (*)()>& ResetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

void MakeHeadlessApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    // Qt reads this variable while the application is being constructed, so it must be set before.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they must last as long as it does.
    static int argc = 1;
    static char name[] = "vantrel-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace

bool InTestMode() {
    return testMode;
}

void AddTestResetHook(void (*hook)()) {
    ResetHooks().push_back(hook);
}

void EnterTestMode(const char* windowsFolder) {
    MakeHeadlessApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    UseClassicStyle();
    if (windowsFolder != nullptr && windowsFolder[0] != '\0') {
        std::error_code ignored;
        std::filesystem::create_directories(windowsFolder, ignored);
        setenv("VANTREL_WINDIR", windowsFolder, 1);
    }
    testMode = true;
}

void ResetTestSeams() {
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel && window->owner == nullptr && IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    // Catches windows whose owner the first pass did not destroy, such as those owned by the
    // desktop, which DestroyWindow refuses.
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel) {
            DestroyWindow(window);
        }
    }
    // Cleared after the windows are gone, because their WM_DESTROY handlers may still post
    // messages.
    ClearMessageQueue();
    DisposePendingWidgets();
    ForgetAllClasses();
    DialogActions().clear();
    unansweredDialogs = 0;
    ClearRecordedMessageBoxes();
    UseSystemClock();
    // Override cursors form a stack, so they are popped until none is left.
    while (QApplication::instance() != nullptr && QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
    for (auto hook : ResetHooks()) {
        hook();
    }
}

void SetNextDialogAction(const char* templateName, std::function<void(HWND dialog)> action) {
    DialogActions().emplace_back(templateName != nullptr ? templateName : "", std::move(action));
}

// Takes the oldest match and leaves the rest in order: from A, B, A, asking for B leaves A, A.
std::function<void(HWND)> TakeDialogAction(const char* templateName) {
    auto& actions = DialogActions();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        if (SameName(it->first.c_str(), templateName)) {
            auto action = std::move(it->second);
            actions.erase(it);
            return action;
        }
    }
    return {};
}

void CountUnansweredDialog() {
    ++unansweredDialogs;
}

int UnansweredDialogs() {
    return unansweredDialogs;
}
