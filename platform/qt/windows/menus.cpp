// SPDX-License-Identifier: GPL-3.0-or-later
// The system menu: the items the program appends to it.
#include "platform/qt/windows/menus.h"

#include "platform/qt/windows/window_object.h"

#include <map>
#include <memory>

namespace {

// Owns each system menu, keyed by its window; the HMENU handed out is the bare pointer to the
// object held here, so it lives only as long as its entry.
std::map<HWND, std::unique_ptr<MenuObject>>& SystemMenus() {
    static std::map<HWND, std::unique_ptr<MenuObject>> menus;
    return menus;
}

void ForgetMenuOf(HWND window) {
    SystemMenus().erase(window);
}

} // namespace

HMENU GetSystemMenu(HWND window, BOOL revert) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->kind != WindowKind::TopLevel) {
        return nullptr;
    }
    static bool hooked = false;
    // One hook serves all windows, so it is added once; it drops a destroyed window's menu.
    if (!hooked) {
        AddDestroyHook(ForgetMenuOf);
        hooked = true;
    }
    auto& menu = SystemMenus()[window];
    // Reverting frees the old object with its items, so handles got earlier must not be used
    // again.
    if (!menu || revert != FALSE) {
        menu = std::make_unique<MenuObject>();
        menu->window = window;
    }
    return menu.get();
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, const char* text) {
    if (menu == nullptr || LiveWindow(menu->window) == nullptr) {
        return FALSE;
    }
    menu->items.push_back(MenuItem{(flags & MF_SEPARATOR) != 0, id, text != nullptr ? text : "", false});
    SystemMenuChanged(menu);
    return TRUE;
}

int EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    if (menu == nullptr || LiveWindow(menu->window) == nullptr) {
        return -1;
    }
    for (MenuItem& item : menu->items) {
        // The first match wins when IDs repeat. Graying an enabled item returns MF_ENABLED; doing
        // it again returns MF_GRAYED.
        if (!item.separator && item.id == id) {
            const int was = item.grayed ? static_cast<int>(MF_GRAYED) : static_cast<int>(MF_ENABLED);
            item.grayed = (flags & MF_GRAYED) != 0;
            return was;
        }
    }
    return -1;
}
