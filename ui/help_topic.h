// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls of the help engine: every Help button opens its topic
// by keyword, always with the main window as the help's owner; the main
// window closes the help when it goes.
#pragma once

void ShowHelpTopic(const char* keyword);
void QuitHelp();
