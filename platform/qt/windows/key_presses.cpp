// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/key_presses.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

// The top-level widget each key held down was pressed in.
std::map<int, QPointer<QWidget>>& PressedIn() {
    static std::map<int, QPointer<QWidget>> pressed;
    return pressed;
}

class KeyPressFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A press that a shortcut takes comes only as its override request.
        const bool press = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
        if ((!press && type != QEvent::KeyRelease) || !watched->isWidgetType()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!press) {
            return !key->isAutoRepeat() && ReleasedElsewhere(key->key(), window);
        }
        // A key held down repeats where the focus has gone; it still belongs
        // to the window of its first press.
        if (!key->isAutoRepeat() || PressedIn().count(key->key()) == 0) {
            PressedIn()[key->key()] = window;
        }
        return false;
    }

private:
    // Forgets the press; true when it went to another window. A release
    // whose press was not seen here goes where it is sent.
    static bool ReleasedElsewhere(int key, const QWidget* window) {
        const auto found = PressedIn().find(key);
        if (found == PressedIn().end()) {
            return false;
        }
        const bool elsewhere = found->second != window;
        PressedIn().erase(found);
        return elsewhere;
    }
};

} // namespace

void InstallKeyPressFilter() {
    static KeyPressFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new KeyPressFilter(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
    }
}
