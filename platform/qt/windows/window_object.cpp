// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/window_object.h"

#include <QVariant>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace {

// Hands out window handles and decides which of them still count. A handle is the address of its
// window object, and the widget carries that address back in a property, so either can be found
// from the other. RegisterWindow makes the pair and ForgetWindow ends the handle's life while its
// object stays in memory. Other functions pass a handle through LiveWindow before relying on it.
constexpr const char* WindowProperty = "vantrelWindow";

struct Registry {
    // Window objects are never freed: a handle kept after DestroyWindow stays
    // a safe thing to ask IsWindow about.
    std::vector<std::unique_ptr<WindowObject>> everMade;
    std::unordered_set<WindowObject*> live;
};

Registry& Windows() {
    static Registry registry;
    return registry;
}

} // namespace

WindowObject* LiveWindow(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    auto& registry = Windows();
    // The set is asked before the pointer is followed, so a value that was never a handle is not
    // dereferenced.
    return registry.live.count(window) != 0 && window->alive ? window : nullptr;
}

// Climbs from an inner widget, such as a scroll area's viewport, to the nearest marked one. If
// that one's handle is dead the answer is null; the search does not go on to its parent.
HWND WindowOfWidget(const QObject* widget) {
    for (const QObject* o = widget; o != nullptr; o = o->parent()) {
        const QVariant v = o->property(WindowProperty);
        if (v.isValid()) {
            return LiveWindow(static_cast<HWND>(v.value<void*>()));
        }
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) {
            // A window of ours is marked itself; a foreign one (a message box) is not ours.
            if (!o->property(WindowProperty).isValid()) {
                return nullptr;
            }
        }
    }
    return nullptr;
}

// Looks at this widget alone, so an unmarked widget inside one of our windows gives null.
HWND OwnWindow(const QObject* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant v = widget->property(WindowProperty);
    return v.isValid() ? LiveWindow(static_cast<HWND>(v.value<void*>())) : nullptr;
}

HWND RegisterWindow(QWidget* widget, WindowKind kind) {
    auto& registry = Windows();
    registry.everMade.push_back(std::make_unique<WindowObject>());
    // The vector holds pointers, so the object's address, and with it the handle, stays the same
    // when the vector grows.
    HWND window = registry.everMade.back().get();
    window->widget = widget;
    window->kind = kind;
    registry.live.insert(window);
    if (widget != nullptr) {
        widget->setProperty(WindowProperty, QVariant::fromValue(static_cast<void*>(window)));
    }
    return window;
}

void ForgetWindow(HWND window) {
    Windows().live.erase(window);
    window->alive = false;
}

// Returns a copy in order of creation, so a caller may destroy windows while walking it; later
// entries can be dead by the time they are reached.
std::vector<HWND> LiveWindows() {
    std::vector<HWND> windows;
    for (const auto& w : Windows().everMade) {
        if (w->alive && Windows().live.count(w.get()) != 0) {
            windows.push_back(w.get());
        }
    }
    return windows;
}

// Follows parents but not owners, so an owned dialog is its own top level.
HWND TopLevelOf(HWND window) {
    while (window != nullptr && window->parent != nullptr) {
        window = window->parent;
    }
    return window;
}

void NotifyParent(HWND control, UINT code) {
    WindowObject* w = LiveWindow(control);
    if (w == nullptr || w->parent == nullptr) {
        return;
    }
    // The ID goes in the low word and the code in the high word: ID 100 with code 2 gives
    // 0x00020064.
    SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(control));
}

// Cuts the text to fit and always ends it with a zero when there is room for one: "hello" into 4
// bytes gives "hel" and returns 3.
int CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const int count = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

BOOL IsWindow(HWND window) {
    return LiveWindow(window) != nullptr ? TRUE : FALSE;
}

HWND GetDlgItem(HWND dialog, int id) {
    WindowObject* d = LiveWindow(dialog);
    if (d == nullptr) {
        return nullptr;
    }
    for (HWND child : d->children) {
        // The ID first: every handle ever made stays safe to read.
        if (child->id == id && LiveWindow(child) != nullptr) {
            return child;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND control) {
    WindowObject* w = LiveWindow(control);
    return w == nullptr ? 0 : w->id;
}

HWND GetParent(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr) {
        return nullptr;
    }
    // A control answers with the window it sits in, a top-level window with its owner, or null if
    // it has none.
    return w->parent != nullptr ? w->parent : w->owner;
}

UINT CtlColorKind(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr) {
        return CTLCOLOR_MSGBOX;
    }
    switch (w->kind) {
    case WindowKind::Edit:
        return CTLCOLOR_EDIT;
    case WindowKind::ListBox:
        return CTLCOLOR_LISTBOX;
    case WindowKind::ComboBox:
        // A drop-down combo box is coloured as the edit it shows.
        return (w->style & 0x3) == CBS_DROPDOWNLIST ? CTLCOLOR_LISTBOX : CTLCOLOR_EDIT;
    case WindowKind::Button:
        return CTLCOLOR_BTN;
    case WindowKind::Static:
        return CTLCOLOR_STATIC;
    case WindowKind::TopLevel:
        return CTLCOLOR_DLG;
    default:
        return CTLCOLOR_MSGBOX;
    }
}

namespace {
std::vector<void (*)(HWND)>& DestroyHooks() {
    static std::vector<void (*)(HWND)> hooks;
    return hooks;
}
} // namespace

// Hooks cannot be taken out again, so each should be added once.
void AddDestroyHook(void (*hook)(HWND window)) {
    DestroyHooks().push_back(hook);
}

// DestroyWindow calls this for each live control and then for the window, before the handle is
// forgotten, so a hook still sees it as live.
void RunDestroyHooks(HWND window) {
    for (auto hook : DestroyHooks()) {
        hook(window);
    }
}
