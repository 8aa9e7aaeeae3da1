// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure instances of the dialogs that the main window starts: made
// when the main window is created, freed when it is destroyed.
#pragma once

#include "platform/windows.h"

struct DialogInstances {
    DLGPROC Splash = nullptr;
    DLGPROC Find = nullptr;
    DLGPROC FindOrder = nullptr;
    DLGPROC About = nullptr;
    DLGPROC Date = nullptr;
    DLGPROC Report = nullptr;
    DLGPROC Spending = nullptr;
    DLGPROC RestoreBackup = nullptr;
    DLGPROC Transfer = nullptr;
};

extern DialogInstances Instances;

void MakeDialogInstances();
void FreeDialogInstances();
