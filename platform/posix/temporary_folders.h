// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to platform/: the ending paths that skip the program's own
// clean-up (std::_Exit) remove the temporary folders of the run first.
#pragma once

void RemoveTemporaryFolders();
