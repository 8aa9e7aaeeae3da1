// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"

#include "resources/resource_ids.h"

// Defines the shared state with its reset, and the table of control ids that ChangesDataFiles
// searches.
ApplicationState App;

void ResetApplicationState() {
    // Handles held in App are overwritten here, not released.
    App = ApplicationState{};
}

const int DataFileControls[] = {
    IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_DONECOMPANY, IDC_NEWORDER, IDC_DELETEORDER,
    IDC_DONEORDER,  IDC_SHIPVIA,       IDC_STATUS,      IDC_PAYBY,    IDC_TAXGUESS,
};
const int DataFileControlCount = sizeof DataFileControls / sizeof DataFileControls[0];

bool ChangesDataFiles(int controlId) {
    for (int i = 0; i < DataFileControlCount; ++i)
        if (DataFileControls[i] == controlId)
            return true;
    return false;
}
