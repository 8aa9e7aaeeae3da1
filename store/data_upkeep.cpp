// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_upkeep.h"

#include "store/change_step.h"
#include "store/leftovers.h"

std::string SettleDataFiles() {
    bool settled = true;
    std::vector<std::string> leftAlone;
    std::string told = FinishUnfinishedChanges(settled, &leftAlone);
    // The new files of a change that must still be finished are not leftovers.
    if (settled)
        RemoveLeftovers(leftAlone);
    const std::string alone = LeftAloneText(leftAlone);
    if (!alone.empty())
        told += (told.empty() ? "" : "\n\n") + alone;
    return told;
}
