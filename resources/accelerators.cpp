// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// F3 finds a company, Shift+F3 any order, and F5 walks the outstanding orders,
// from anywhere in the main window.
const AcceleratorEntry Keys[] = {
    {VK_F3, IDM_FIND},
    {VK_F3, IDM_FINDORDER, FSHIFT},
    {VK_F5, IDM_NEXTOUTSTANDING},
};

} // namespace

const AcceleratorTable ProgramAccelerators[] = {
    {"KEYS", Keys, sizeof Keys / sizeof Keys[0]},
};
const std::size_t ProgramAcceleratorCount = sizeof ProgramAccelerators / sizeof ProgramAccelerators[0];
