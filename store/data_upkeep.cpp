// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_upkeep.h"

#include "store/change_step.h"
#include "store/command_output.h"
#include "store/data_file_lock.h"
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

void SettleDataFilesBeforeReading(std::FILE* err) {
    // The lock is looked for only when there is something to settle: a reading
    // command leaves no lock file behind in a folder it merely reads.
    if (!ChangeOnRecord())
        return;
    const CommandStoreVoice voice(err);
    if (!LockDataFilesWithoutAsking().empty())
        return;
    const std::string told = SettleDataFiles();
    UnlockDataFiles();
    if (!told.empty())
        TellFailure(err, told);
}
