// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator tables of the module.
#include "platform/qt/windows/accelerators.h"

#include "platform/qt/windows/window_classes.h"

// Finds a module's table by name and ties it to a window. Keys are not translated message by
// message here: TranslateAccelerator registers the table and returns 0 whatever the message, so a
// caller's loop goes on to dispatch it.
HACCEL LoadAccelerators(HINSTANCE instance, const char* name) {
    if (instance == nullptr || name == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < instance->acceleratorCount; ++i) {
        const AcceleratorTable& t = instance->accelerators[i];
        if (t.name != nullptr && SameName(t.name, name)) {
            // The list owns every handle until the program ends; unique_ptr keeps their addresses
            // fixed as it grows.
            static std::vector<std::unique_ptr<AcceleratorObject>> loaded;
            loaded.push_back(std::make_unique<AcceleratorObject>(AcceleratorObject{&t}));
            return loaded.back().get();
        }
    }
    return nullptr;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg) {
    if (table == nullptr || msg == nullptr || !IsWindow(window)) {
        return 0;
    }
    ListenForAccelerators(window, table);
    return 0;
}
