// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store_voice.h"

#include "platform/files.h"

namespace {

// Set before anything runs (the application state gives it as the program
// starts), so it is constant-initialized: no order of starting matters.
constinit StoreVoice voice = {nullptr, nullptr, nullptr, nullptr};

} // namespace

void GiveStoreVoice(const StoreVoice& given) {
    voice = given;
}

StoreVoice GivenStoreVoice() {
    return voice;
}

void ShowStoreMessage(const std::string& text) {
    if (voice.tell != nullptr)
        voice.tell(text);
}

void ShowStoreFailure(const std::string& text) {
    if (voice.tellFailure != nullptr)
        voice.tellFailure(text, FileError());
    else
        ShowStoreMessage(text);
}

bool AskStoreQuestion(const std::string& question) {
    return voice.ask != nullptr && voice.ask(question);
}

void TellViewingOnly() {
    if (voice.viewingOnly != nullptr)
        voice.viewingOnly();
}
