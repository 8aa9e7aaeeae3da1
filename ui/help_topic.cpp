// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_topic.h"

#include "app/app_state.h"
#include "platform/shell.h"

namespace {

// Opens and closes the help file through WinHelp, passing the same window both times because
// WinHelp tracks its users by window.
constexpr const char* HelpFile = "VANTREL.HLP";

} // namespace

void ShowHelpTopic(const char* keyword) {
    WinHelp(App.MainWindow, HelpFile, HELP_KEY, keyword);
}

void QuitHelp() {
    WinHelp(App.MainWindow, HelpFile, HELP_QUIT, nullptr);
}
