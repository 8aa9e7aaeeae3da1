// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stand-in for the items the program adds to a window's system menu:
// a menu that opens on a right click on the window's background, or with
// Alt+Space (the keyboard filter's). Choosing an item sends WM_SYSCOMMAND with its ID.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/menus.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QMenu>
#include <QWidget>

namespace {

// Fills the popup with the menu's items in the order they were appended.
void FillSystemMenu(QMenu& popup, HMENU menu) {
    HWND window = menu->window;
    for (const MenuItem& item : menu->items) {
        if (item.separator) {
            popup.addSeparator();
            continue;
        }
        const UINT id = item.id;
        QObject::connect(popup.addAction(FromWindows1252(item.text)), &QAction::triggered, &popup,
                         [window, id] { SendMessage(window, WM_SYSCOMMAND, id, 0); });
    }
}

void OpenSystemMenu(HMENU menu, const QPoint& global) {
    WindowObject* w = LiveWindow(menu->window);
    if (w == nullptr || w->widget == nullptr || menu->items.empty()) {
        return;
    }
    if (InTestMode()) {
        // Shown and left up, so a test can see it without a loop to wait in.
        auto* popup = new QMenu(w->widget);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        FillSystemMenu(*popup, menu);
        popup->popup(global);
        return;
    }
    if (SessionEnding()) {
        return;
    }
    QMenu popup(w->widget);
    FillSystemMenu(popup, menu);
    const ModalLoopScope loop;
    popup.exec(global);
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
    if (w != nullptr && w->widget != nullptr && w->kind == WindowKind::TopLevel) {
        OpenSystemMenu(GetSystemMenu(window, FALSE), w->widget->mapToGlobal(QPoint(0, 0)));
    }
}

bool UserChooseSystemMenuItem(HWND window, const char* utf8Text) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->kind != WindowKind::TopLevel) {
        return false;
    }
    QMenu popup(w->widget);
    FillSystemMenu(popup, GetSystemMenu(window, FALSE));
    const QString wanted = QString::fromUtf8(utf8Text);
    for (QAction* action : popup.actions()) {
        if (!action->isSeparator() && action->text() == wanted) {
            action->trigger();
            return true;
        }
    }
    return false;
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
