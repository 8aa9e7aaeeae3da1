// SPDX-License-Identifier: GPL-3.0-or-later
// The answers a test queued for the next file dialogs (platform/seams.h).
// Internal to platform/.
#pragma once

#include <optional>
#include <string>

// The answer queued for the next "save as" question (SetNextSaveFileName),
// taken off the queue; none when the test queued nothing.
std::optional<std::string> TakeSaveFileAnswer();
// The same for the next "open" question (SetNextOpenFileName).
std::optional<std::string> TakeOpenFileAnswer();
