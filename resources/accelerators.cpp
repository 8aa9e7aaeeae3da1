// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// F3 finds a company, Shift+F3 any order, F5 walks the outstanding orders and
// Shift+F5 the late ones, from anywhere in the main window. The system menu's
// other items have keys of their own that no desktop takes for itself: GNOME,
// KDE, Xfce and openbox bind Alt and Ctrl with the function keys (window menu,
// workspaces, launchers) but leave the function keys alone and with Shift to
// the program; F6 to F8 are free beside those, and Shift+F1 sits beside F1's
// help.
const AcceleratorEntry Keys[] = {
    {VK_F3, IDM_FIND},
    {VK_F3, IDM_FINDORDER, FSHIFT},
    {VK_F5, IDM_NEXTOUTSTANDING},
    {VK_F5, IDM_NEXTLATE, FSHIFT},
    {VK_F6, IDM_EXPORT},
    {VK_F7, IDM_IMPORT},
    {VK_F8, IDM_RESTOREBACKUP},
    {VK_F1, IDM_ABOUT, FSHIFT},
    {VK_RETURN, IDM_TRACKSHIPMENT, FCONTROL},
};

} // namespace

const AcceleratorTable ProgramAccelerators[] = {
    {"KEYS", Keys, sizeof Keys / sizeof Keys[0]},
};
const std::size_t ProgramAcceleratorCount = sizeof ProgramAccelerators / sizeof ProgramAccelerators[0];
