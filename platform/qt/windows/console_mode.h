// SPDX-License-Identifier: GPL-3.0-or-later
// A command run from a shell (RunConsoleMain): message boxes go to standard
// error. Internal to platform/.
#pragma once

bool InConsoleMode();
void SetConsoleMode(bool on);
// Writes "vantrel: text" (Windows-1252 in, UTF-8 out) as one line to standard
// error, with the caption before the text when it is not "Vantrel".
void TellStandardError(const char* text, const char* caption);
// Makes Qt's application, on the offscreen platform, if there is none yet:
// what draws or prints calls it first, since a command starts without one.
void NeedApplication();
