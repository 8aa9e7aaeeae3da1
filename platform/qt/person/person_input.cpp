// SPDX-License-Identifier: GPL-3.0-or-later
// A person's input through QTest's window-level calls: the events enter Qt as
// the window system's do (QWindowSystemInterface), so Qt's own routing, popup
// grabs and focus handling decide where they go.
#include "platform/person_input.h"

#include "platform/qt/controls/controls.h"
#include "platform/qt/windows/window_object.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Where a pointer event goes: a widget and a point in it.
struct Target {
    QWidget* widget = nullptr;
    QPoint point;
};

QWidget* WidgetOf(HWND control) {
    WindowObject* w = LiveWindow(control);
    return w != nullptr ? w->widget.data() : nullptr;
}

QPoint ArrowOf(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center();
}

Target RowOf(QWidget* widget, int row) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QAbstractItemView* view = combo->view();
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        if (view == nullptr || !view->isVisible() || !index.isValid()) {
            return {};
        }
        view->scrollTo(index);
        return {view->viewport(), view->visualRect(index).center()};
    }
    QWidget* viewport = nullptr;
    QRect area;
    if (!ListBoxRowArea(widget, row, viewport, area)) {
        return {};
    }
    return {viewport, area.center()};
}

// A point of the dialog with no control under it, from its lower right corner in.
Target BackgroundOf(QWidget* widget) {
    QWidget* dialog = widget->window();
    for (int inset = 2; inset < dialog->height() / 2; inset += 2) {
        const QPoint at(dialog->width() - inset, dialog->height() - inset);
        if (dialog->childAt(at) == nullptr) {
            return {dialog, at};
        }
    }
    return {};
}

Target TargetOf(HWND control, PointerAt at) {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) {
        return {};
    }
    switch (at.spot) {
    case Spot::Middle:
        return {widget, widget->rect().center()};
    case Spot::Arrow:
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return {combo, ArrowOf(combo)};
        }
        return {};
    case Spot::Row:
        return RowOf(widget, at.row);
    case Spot::Background:
        return BackgroundOf(widget);
    }
    return {};
}

// The window the window system gives a pointer event to, and the point in it:
// the top-level window under the pointer; Qt itself hands the event on to an
// open list, which holds the pointer while it is open.
bool Point(HWND control, PointerAt at, QWindow*& window, QPoint& point) {
    const Target target = TargetOf(control, at);
    if (target.widget == nullptr) {
        return false;
    }
    QWidget* top = target.widget->window();
    window = top->windowHandle();
    point = target.widget->mapTo(top, target.point);
    return window != nullptr;
}

// The keyboard goes to the window that has it: an open list, else the
// control's own window.
QWindow* KeyboardWindow(HWND window) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->windowHandle();
    }
    QWidget* widget = WidgetOf(window);
    return widget != nullptr && widget->window() != nullptr ? widget->window()->windowHandle() : nullptr;
}

struct KeyOf {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

KeyOf QtKey(PersonKey key) {
    switch (key) {
    case PersonKey::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    case PersonKey::ShiftTab:
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case PersonKey::Space:
        return {Qt::Key_Space, Qt::NoModifier};
    case PersonKey::Enter:
        return {Qt::Key_Return, Qt::NoModifier};
    case PersonKey::Escape:
        return {Qt::Key_Escape, Qt::NoModifier};
    case PersonKey::Up:
        return {Qt::Key_Up, Qt::NoModifier};
    case PersonKey::Down:
        return {Qt::Key_Down, Qt::NoModifier};
    case PersonKey::End:
        return {Qt::Key_End, Qt::NoModifier};
    case PersonKey::AltDown:
        return {Qt::Key_Down, Qt::AltModifier};
    case PersonKey::F4:
        return {Qt::Key_F4, Qt::NoModifier};
    case PersonKey::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

QString TextOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    default:
        return QString();
    }
}

// The key that types a character, as a keyboard has it; a character no key
// types alone comes with its text only, as an input method gives it.
Qt::Key KeyTyping(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(c - U'a'));
    }
    if (c >= U'A' && c <= U'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(c - U'A'));
    }
    if (c >= U'0' && c <= U'9') {
        return static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(c - U'0'));
    }
    return c == U' ' ? Qt::Key_Space : Qt::Key_unknown;
}

} // namespace

bool PersonMoves(HWND control, PointerAt at) {
    QWindow* window = nullptr;
    QPoint point;
    if (!Point(control, at, window, point)) {
        return false;
    }
    QTest::mouseMove(window, point);
    return true;
}

bool PersonPresses(HWND control, PointerAt at) {
    QWindow* window = nullptr;
    QPoint point;
    if (!Point(control, at, window, point)) {
        return false;
    }
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool PersonReleases(HWND control, PointerAt at) {
    QWindow* window = nullptr;
    QPoint point;
    if (!Point(control, at, window, point)) {
        return false;
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool PersonClicks(HWND control, PointerAt at) {
    return PersonMoves(control, at) && PersonPresses(control, at) && PersonReleases(control, at);
}

bool PersonDoubleClicks(HWND control, PointerAt at) {
    QWindow* window = nullptr;
    QPoint point;
    if (!PersonMoves(control, at) || !Point(control, at, window, point)) {
        return false;
    }
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool PersonTurnsWheel(HWND control, int notches) {
    const Target target = TargetOf(control, PointerAt{Spot::Middle});
    if (target.widget == nullptr) {
        return false;
    }
    QWidget* top = target.widget->window();
    const QPoint at = target.widget->mapTo(top, target.point);
    QWidget* under = top->childAt(at) != nullptr ? top->childAt(at) : top;
    constexpr int NotchAngle = 120; // eighths of a degree
    QWheelEvent turn(QPointF(under->mapFrom(top, at)), QPointF(top->mapToGlobal(at)), QPoint(),
                     QPoint(0, notches * NotchAngle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(under, &turn);
    QCoreApplication::processEvents();
    return true;
}

void PersonPressesKey(HWND window, PersonKey key) {
    const KeyOf pressed = QtKey(key);
    const QString text = pressed.modifiers == Qt::NoModifier ? TextOf(pressed.key) : QString();
    if (QWindow* to = KeyboardWindow(window)) {
        QTest::sendKeyEvent(QTest::Press, to, pressed.key, text, pressed.modifiers);
    }
    // The press may have opened or closed a list: the release goes where the keyboard is now.
    if (QWindow* to = KeyboardWindow(window)) {
        QTest::sendKeyEvent(QTest::Release, to, pressed.key, text, pressed.modifiers);
    }
}

void PersonPressesAltWith(HWND window, char letter) {
    const Qt::Key key = KeyTyping(static_cast<char32_t>(static_cast<unsigned char>(letter)));
    if (QWindow* to = KeyboardWindow(window)) {
        QTest::sendKeyEvent(QTest::Press, to, key, QString(), Qt::AltModifier);
    }
    if (QWindow* to = KeyboardWindow(window)) {
        QTest::sendKeyEvent(QTest::Release, to, key, QString(), Qt::AltModifier);
    }
}

void PersonTypes(HWND window, const char* utf8) {
    if (utf8 == nullptr) {
        return;
    }
    for (char32_t c : QString::fromUtf8(utf8).toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        if (QWindow* to = KeyboardWindow(window)) {
            QTest::sendKeyEvent(QTest::Click, to, KeyTyping(c), text, Qt::NoModifier);
        }
    }
}
