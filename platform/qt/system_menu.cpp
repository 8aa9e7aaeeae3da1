// The Qt stand-in for the system menu's own items: a context menu on the
// window's background. Choosing an item sends WM_SYSCOMMAND with its ID.
#include "platform/qt/menus.h"
#include "platform/qt/text_encoding.h"
#include "platform/qt/window_object.h"

#include <QAction>
#include <QWidget>

void SystemMenuChanged(HMENU menu) {
    WindowObject* w = LiveWindow(menu->window);
    if (w == nullptr || w->widget == nullptr) {
        return;
    }
    QWidget* widget = w->widget;
    for (QAction* old : widget->actions()) {
        if (old->property("systemMenuItem").toBool()) {
            widget->removeAction(old);
            old->deleteLater();
        }
    }
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    HWND window = menu->window;
    for (const MenuItem& item : menu->items) {
        auto* action = new QAction(widget);
        action->setProperty("systemMenuItem", true);
        if (item.separator) {
            action->setSeparator(true);
        } else {
            action->setText(FromWindows1252(item.text));
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, widget,
                             [window, id] { SendMessage(window, WM_SYSCOMMAND, id, 0); });
        }
        widget->addAction(action);
    }
}
