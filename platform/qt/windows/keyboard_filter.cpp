// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of our windows, as the message loop's TranslateAccelerator and
// IsDialogMessage give it: the keys of an accelerator table reach their window
// wherever the focus is inside it (disabled controls included), Enter gives
// the default button's command (IDOK when there is none) and Esc IDCANCEL;
// the arrow keys move between the radio buttons and check boxes of a group;
// F1 asks the window for its help (WM_HELP); Alt+Space, Shift+F10 and the
// Menu key open the system menu; Alt+F4 is the close box (a window manager
// takes Alt+Space and Alt+F4 itself where it binds them).
// Tab and Shift+Tab follow the template's order through the widgets' own
// focus chain. The keys act as they arrive, so IsDialogMessage has nothing
// left to take.
#include "platform/qt/controls/controls.h"
#include "platform/qt/windows/accelerators.h"
#include "platform/qt/windows/dialog_widget.h"
#include "platform/qt/windows/event_filters.h"
#include "platform/qt/windows/key_presses.h"
#include "platform/qt/windows/menus.h"
#include "platform/qt/windows/window_object.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<HWND, HACCEL>& Listening() {
    static std::map<HWND, HACCEL> listening;
    return listening;
}

void ForgetListener(HWND window) {
    Listening().erase(window);
}

// An accelerator's command: the system menu's item of that command gets it as
// its WM_SYSCOMMAND, and a greyed one nothing; any other is a WM_COMMAND.
void GiveCommand(HWND top, UINT command) {
    if (HMENU menu = GetSystemMenu(top, FALSE)) {
        for (const MenuItem& item : menu->items) {
            if (!item.separator && item.id == command) {
                if (!item.grayed) {
                    SendMessage(top, WM_SYSCOMMAND, command, 0);
                }
                return;
            }
        }
    }
    SendMessage(top, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 1), 0);
}

bool Accelerate(HWND top, UINT key, Qt::KeyboardModifiers modifiers) {
    auto found = Listening().find(top);
    modifiers &= ~Qt::KeypadModifier;
    if (found == Listening().end() || (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier)) != 0) {
        return false;
    }
    const UINT held =
        ((modifiers & Qt::ShiftModifier) != 0 ? FSHIFT : 0) | ((modifiers & Qt::ControlModifier) != 0 ? FCONTROL : 0);
    const AcceleratorTable* table = found->second->table;
    for (std::size_t i = 0; i < table->count; ++i) {
        if (table->entries[i].virtualKey == key && (table->entries[i].flags & (FSHIFT | FCONTROL)) == held) {
            GiveCommand(top, table->entries[i].command);
            return true;
        }
    }
    return false;
}

HWND DefaultButtonOf(HWND dialog) {
    for (HWND child : dialog->children) {
        if (LiveWindow(child) != nullptr && child->kind == WindowKind::Button &&
            (child->style & 0x0F) == BS_DEFPUSHBUTTON) {
            return child;
        }
    }
    return nullptr;
}

void SendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: a focused push button's command, else the default button's, else IDOK.
bool PressEnter(HWND top, HWND focus) {
    if (focus != nullptr && focus->kind == WindowKind::Edit && (focus->style & ES_MULTILINE) != 0 &&
        (focus->style & ES_WANTRETURN) != 0) {
        return false;
    }
    // A focused push button (owner-drawn ones are push buttons too) takes Enter itself.
    const DWORD type = focus != nullptr ? focus->style & 0x0F : 0;
    if (focus != nullptr && focus->kind == WindowKind::Button &&
        (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW)) {
        SendCommand(top, focus->id, focus);
        return true;
    }
    HWND button = DefaultButtonOf(top);
    if (button != nullptr) {
        if (IsWindowEnabled(button)) {
            SendCommand(top, button->id, button);
        }
        return true;
    }
    SendCommand(top, IDOK, GetDlgItem(top, IDOK));
    return true;
}

bool PressEscape(HWND top) {
    HWND cancel = GetDlgItem(top, IDCANCEL);
    if (cancel != nullptr && !IsWindowEnabled(cancel)) {
        return true;
    }
    SendCommand(top, IDCANCEL, cancel);
    return true;
}

// Radio buttons and check boxes: the buttons the arrow keys move between.
bool IsButtonOfGroup(HWND control) {
    const DWORD type = control->style & 0x0F;
    return control->kind == WindowKind::Button &&
           (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

// The arrow keys move between the buttons of a group, and an automatic radio
// button that gets the focus this way is checked.
bool MoveInGroup(HWND focus, bool forward) {
    if (focus == nullptr || focus->parent == nullptr || !IsButtonOfGroup(focus)) {
        return false;
    }
    const std::vector<HWND> group = ControlGroupOf(focus);
    const auto at = std::find(group.begin(), group.end(), focus);
    if (at == group.end() || group.size() < 2) {
        return false;
    }
    const std::size_t count = group.size();
    std::size_t index = static_cast<std::size_t>(at - group.begin());
    for (std::size_t step = 1; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        HWND next = group[index];
        if (LiveWindow(next) == nullptr || !IsButtonOfGroup(next) || !IsWindowEnabled(next) ||
            next->widget == nullptr || next->widget->isHidden()) {
            continue;
        }
        SetFocus(next);
        if ((next->style & 0x0F) == BS_AUTORADIOBUTTON) {
            if (auto* radio = qobject_cast<QAbstractButton*>(next->widget.data()); radio && !radio->isChecked()) {
                radio->click();
            }
        }
        return true;
    }
    return true;
}

// The keys of the window itself, wherever the focus is in it: the system
// menu, help and the close box.
bool WindowKey(HWND top, const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Alt+Space never presses the focused button as the space bar alone does.
    const bool menuKey = (key->key() == Qt::Key_Space && (modifiers & Qt::AltModifier) != 0) ||
                         (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
                         (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
    if (menuKey) {
        OpenSystemMenuByKeyboard(top);
        return true;
    }
    if (key->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        SendMessage(top, WM_HELP, 0, 0);
        return true;
    }
    if (key->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        // As the close box: not behind a modal dialog.
        if (IsWindowEnabled(top) && top->widget != nullptr) {
            top->widget->close();
        }
        return true;
    }
    return false;
}

class KeyboardFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        // Each key press is taken once, at the widget it goes to first: the
        // focus widget, or the window itself when nothing has the focus.
        QWidget* focusWidget = QApplication::focusWidget();
        const bool first =
            watched == focusWidget || (focusWidget == nullptr && static_cast<QWidget*>(watched)->isWindow());
        if (!first) {
            return false;
        }
        HWND window = WindowOfWidget(watched);
        HWND top = TopLevelOf(window);
        if (top == nullptr || top->kind != WindowKind::TopLevel) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (WindowKey(top, key)) {
            return true;
        }
        const UINT virtualKey = VirtualKeyOf(key->key());
        if (virtualKey != 0 && Accelerate(top, virtualKey, key->modifiers())) {
            return true;
        }
        HWND focus = window != top ? window : nullptr;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            return PressEnter(top, focus);
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            return PressEscape(top);
        }
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
                return MoveInGroup(focus, true);
            }
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
                return MoveInGroup(focus, false);
            }
        }
        return false;
    }
};

} // namespace

void InstallKeyboardFilter() {
    static KeyboardFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new KeyboardFilter(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
        AddDestroyHook(ForgetListener);
        // Installed later, so it sees each press first.
        InstallKeyPressFilter();
    }
}

void ListenForAccelerators(HWND window, HACCEL table) {
    InstallKeyboardFilter();
    Listening()[window] = table;
}

BOOL IsDialogMessage(HWND, MSG*) {
    return FALSE;
}
