// SPDX-License-Identifier: GPL-3.0-or-later
// The store has no windows, yet it tells the person of a failure where it
// happens and asks before a change it is unsure of. It speaks through the
// voice the program gives it: the main window's message boxes, caption
// "Vantrel" (app/app_state.cpp gives them wherever the application state is
// linked), or for the length of a command its standard error
// (store/command_output.h). Without a voice, as for the store alone, nothing
// is told, every question is answered No, and nobody hears of viewing only.
#pragma once

#include <string>

// The texts are UTF-8 (store_messages.h).
struct StoreVoice {
    // A failure, with OK.
    void (*tell)(const std::string& text);
    // A question answered Yes or No (the question icon); true for Yes.
    bool (*ask)(const std::string& question);
    // The data files are open for viewing only from now on.
    void (*viewingOnly)();
    // A failure of the file call just made, with its error (FileError(), 0
    // when none was kept): a box shows the text as it is, a command's line
    // adds the system's reason.
    void (*tellFailure)(const std::string& text, int error);
};
void GiveStoreVoice(const StoreVoice& voice);
// The voice given last, so that one given for a while can be taken back.
StoreVoice GivenStoreVoice();

// What the store says, through its voice.
void ShowStoreMessage(const std::string& text);
// A message that names the file whose call has just failed ("could not open
// ... the Company file: ..."), told with that call's error.
void ShowStoreFailure(const std::string& text);
bool AskStoreQuestion(const std::string& question);
void TellViewingOnly();
