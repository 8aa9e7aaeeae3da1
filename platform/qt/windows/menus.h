// SPDX-License-Identifier: GPL-3.0-or-later
// A window's system menu and the items the program added. Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <string>
#include <vector>

struct MenuItem {
    bool separator;
    UINT id;
    std::string text; // Windows-1252, with '&' marking the mnemonic and a tab before the accelerator
    bool grayed = false;
};

struct MenuObject {
    HWND window = nullptr;
    std::vector<MenuItem> items;
};

// Shows the items where the user finds them (system_menu.cpp).
void SystemMenuChanged(HMENU menu);
// Alt+Space, Shift+F10 or the Menu key: the top-level window's system menu,
// below the control that has the focus (at the window's top left corner when
// none has); nothing when the program added no items.
void OpenSystemMenuByKeyboard(HWND window);
