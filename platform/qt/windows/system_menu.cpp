// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stand-in for the items the program adds to a window's system menu:
// a menu that opens on a right click on the window's background, with
// Shift+F10 or the Menu key, or with Alt+Space where no window manager takes
// it (the keyboard filter's). Choosing an item sends WM_SYSCOMMAND with its ID;
// a greyed item shows and cannot be chosen.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/menus.h"
#include "platform/qt/windows/modal_loop.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

namespace {

// Fills the popup with the menu's items in the order they were appended. The
// text after a tab is the accelerator's name, which QMenu shows at the right.
void FillSystemMenu(QMenu& popup, HMENU menu) {
    HWND window = menu->window;
    for (const MenuItem& item : menu->items) {
        if (item.separator) {
            popup.addSeparator();
            continue;
        }
        const UINT id = item.id;
        QAction* action = popup.addAction(FromWindows1252(item.text));
        action->setEnabled(!item.grayed);
        QObject::connect(action, &QAction::triggered, &popup,
                         [window, id] { SendMessage(window, WM_SYSCOMMAND, id, 0); });
    }
}

// What a person sees of the menu, for a test's copy: each item's text, greyed
// ones marked.
std::string ItemsSeen(const QMenu& popup) {
    std::string seen;
    for (const QAction* action : popup.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        if (!seen.empty()) {
            seen += " | ";
        }
        seen += action->text().toStdString() + (action->isEnabled() ? "" : " (grayed)");
    }
    return seen;
}

void TellOpened(QMenu& popup) {
    QObject::connect(&popup, &QMenu::aboutToShow, &popup,
                     [&popup] { TellShownToPerson("menu", ItemsSeen(popup).c_str()); });
}

std::function<void()>& NextMenuLook() {
    static std::function<void()> look;
    return look;
}

void ForgetMenuLook() {
    NextMenuLook() = nullptr;
}

// The menu waits in the modal loop until an item is chosen or it is closed.
// Under a test the look asked for is the person's one deed; then the menu is
// closed as Esc closes it.
void OpenSystemMenu(HMENU menu, const QPoint& global) {
    WindowObject* w = LiveWindow(menu->window);
    if (w == nullptr || w->widget == nullptr || menu->items.empty() || SessionEnding()) {
        return;
    }
    const QPointer<QMenu> popup = new QMenu(w->widget);
    FillSystemMenu(*popup, menu);
    TellOpened(*popup);
    ModalWait wait;
    wait.answered = [&popup] { return popup == nullptr || !popup->isVisible(); };
    wait.cancel = [&popup] {
        if (popup != nullptr) {
            popup->close();
        }
    };
    if (InTestMode()) {
        wait.act = [look = std::exchange(NextMenuLook(), nullptr)]() mutable {
            if (!look) {
                return false;
            }
            std::exchange(look, nullptr)();
            return true;
        };
    }
    popup->popup(global);
    RunModalLoop(wait);
    delete popup.data();
    // Once the menu's loop is over, the keys go to the window again.
    TellShownToPerson("gone", "menu");
}

// The action of that text (the whole of it, or its name before the tab).
QAction* ActionOfText(const QMenu& popup, const char* utf8Text) {
    const QString wanted = QString::fromUtf8(utf8Text);
    for (QAction* action : popup.actions()) {
        if (!action->isSeparator() && (action->text() == wanted || action->text().section('\t', 0, 0) == wanted)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

void SystemMenuChanged(HMENU menu) {
    WindowObject* w = LiveWindow(menu->window);
    if (w == nullptr || w->widget == nullptr || w->widget->property("systemMenu").toBool()) {
        return;
    }
    QWidget* widget = w->widget;
    widget->setProperty("systemMenu", true);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    HWND window = menu->window;
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [window, widget](const QPoint& at) {
        // Only the background: a right click on a control asks for its hint.
        if (ChildWindowFromPoint(window, POINT{at.x(), at.y()}) == window) {
            OpenSystemMenu(GetSystemMenu(window, FALSE), widget->mapToGlobal(at));
        }
    });
}

void OpenSystemMenuByKeyboard(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->kind != WindowKind::TopLevel) {
        return;
    }
    QPoint at = w->widget->mapToGlobal(QPoint(0, 0));
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus != w->widget && focus->window() == w->widget) {
        at = focus->mapToGlobal(QPoint(0, focus->height()));
    }
    OpenSystemMenu(GetSystemMenu(window, FALSE), at);
}

void WhileNextMenuIsUp(std::function<void()> look) {
    static const bool hooked = (AddTestResetHook(ForgetMenuLook), true);
    (void)hooked;
    NextMenuLook() = std::move(look);
}

bool UserChooseSystemMenuItem(HWND window, const char* utf8Text) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->kind != WindowKind::TopLevel) {
        return false;
    }
    QMenu popup(w->widget);
    FillSystemMenu(popup, GetSystemMenu(window, FALSE));
    QAction* action = ActionOfText(popup, utf8Text);
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

std::vector<std::string> SystemMenuTexts(HWND window) {
    std::vector<std::string> texts;
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->kind != WindowKind::TopLevel) {
        return texts;
    }
    QMenu popup(w->widget);
    FillSystemMenu(popup, GetSystemMenu(window, FALSE));
    for (QAction* action : popup.actions()) {
        texts.push_back(action->isSeparator() ? std::string() : action->text().toStdString());
    }
    return texts;
}

bool SystemMenuItemGrayed(HWND window, const char* utf8Text) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->kind != WindowKind::TopLevel) {
        return false;
    }
    QMenu popup(w->widget);
    FillSystemMenu(popup, GetSystemMenu(window, FALSE));
    const QAction* action = ActionOfText(popup, utf8Text);
    return action != nullptr && !action->isEnabled();
}

bool OpenMenuItemOnScreen(const char* utf8Text, POINT* at) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr || at == nullptr) {
        return false;
    }
    QAction* action = ActionOfText(*popup, utf8Text);
    if (action == nullptr) {
        return false;
    }
    const QPoint centre = popup->mapToGlobal(popup->actionGeometry(action).center());
    *at = POINT{centre.x(), centre.y()};
    return true;
}
