// SPDX-License-Identifier: GPL-3.0-or-later
// A command run from a shell (RunConsoleMain): message boxes go to standard
// error. Internal to platform/.
#pragma once

#include <string>

bool InConsoleMode();
void SetConsoleMode(bool on);
// Writes "vantrel: text" (UTF-8, its bytes as they are) as one line to
// standard error, with the caption (Windows-1252) before the text when it is
// not "Vantrel".
void TellStandardError(const std::string& utf8Text, const char* caption);
// Makes Qt's application, on the offscreen platform, if there is none yet:
// what draws or prints calls it first, since a command starts without one.
void NeedApplication();
