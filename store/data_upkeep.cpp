// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_upkeep.h"

#include "store/change_step.h"
#include "store/leftovers.h"

std::string SettleDataFiles() {
    bool settled = true;
    std::string told = FinishUnfinishedChanges(settled);
    // The new files of a change that must still be finished are not leftovers.
    if (!settled)
        return told;
    const std::string removed = RemoveLeftovers();
    if (!removed.empty())
        told += (told.empty() ? "" : "\n\n") + removed;
    return told;
}
