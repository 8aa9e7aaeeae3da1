// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/window_classes.h"

#include <cstdint>
#include <list>
#include <string>
#include <strings.h>

namespace {

// Keeps the registered window classes and finds them by name. RegisterClass stores its own copy of
// the structure and the name, so the caller's may go away afterwards. Lookups compare through
// SameName, and a pointer from RegisteredClass holds until that class is removed.
struct ClassEntry {
    WNDCLASS windowClass;
    std::string name;
};

// A list keeps each entry in place, so the WNDCLASS pointers handed out stay valid.
std::list<ClassEntry>& Classes() {
    static std::list<ClassEntry> classes;
    return classes;
}

} // namespace

// MAKEINTRESOURCE packs a 16-bit number into the pointer itself, so 101 arrives as address 101 and
// must not be read as text.
bool IsResourceNumber(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name) < 0x10000;
}

bool SameName(const char* a, const char* b) {
    if (IsResourceNumber(a) || IsResourceNumber(b)) {
        return a == b;
    }
    return strcasecmp(a, b) == 0;
}

const WNDCLASS* RegisteredClass(const char* className) {
    if (className == nullptr || (!IsResourceNumber(className) && className[0] == '\0')) {
        return nullptr;
    }
    for (const ClassEntry& entry : Classes()) {
        if (SameName(entry.name.c_str(), className)) {
            return &entry.windowClass;
        }
    }
    return nullptr;
}

BOOL RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        IsResourceNumber(windowClass->lpszClassName) || windowClass->lpfnWndProc == nullptr ||
        RegisteredClass(windowClass->lpszClassName) != nullptr) {
        return FALSE;
    }
    Classes().push_back(ClassEntry{*windowClass, windowClass->lpszClassName});
    ClassEntry& entry = Classes().back();
    // Set once the entry is in the list, because a short string's characters move along with the
    // string object.
    entry.windowClass.lpszClassName = entry.name.c_str();
    // The menu name still points to the caller's memory, so it is not kept.
    entry.windowClass.lpszMenuName = nullptr;
    return TRUE;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    auto& classes = Classes();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (SameName(it->name.c_str(), className)) {
            classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

void ForgetAllClasses() {
    Classes().clear();
}
