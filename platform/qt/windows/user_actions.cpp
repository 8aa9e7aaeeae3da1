// SPDX-License-Identifier: GPL-3.0-or-later
// The user-action seams: a person's clicks, keys and choices, delivered to
// the real widgets.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/list_fills.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/user_keys.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// A person's deed waits for the lists that fill, as the message loop holds
// the keys and clicks that arrive while they do.
bool Reachable(HWND window) {
    FinishListFills();
    WindowObject* w = LiveWindow(window);
    // Both questions take the ancestors into account: a control in a disabled or hidden dialog is
    // out of reach even if its own state is fine.
    return w != nullptr && w->widget != nullptr && w->widget->isEnabled() && w->widget->isVisible();
}

// A person's keys go to the window in front of them: the top-level window of
// the control becomes the active one at once, as the window system has made
// it by the time they type.
void MakeActive(HWND window) {
    HWND top = TopLevelOf(window);
    if (top != nullptr && top->widget != nullptr && QApplication::activeWindow() != top->widget) {
        QApplication::setActiveWindow(top->widget);
    }
}

// The focus widget comes first, even if it is not in the given window; the window's own widget
// serves just when nothing has the focus. Null when there is neither, so callers must check.
QWidget* KeyTarget(HWND window) {
    FinishListFills();
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr) {
        return focus;
    }
    WindowObject* w = LiveWindow(window);
    return w != nullptr ? w->widget.data() : nullptr;
}

} // namespace

void SendKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The press may delete its target, as when Escape closes a dialog. The guarded pointer then
    // turns null, and SendKeyRelease gets no dangling fallback.
    QPointer<QWidget> pressed(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    SendKeyRelease(pressed, key, text, modifiers);
}

void SendKeyRelease(QWidget* pressed, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // As the window system gives it: to the focus, else to the active window
    // itself, which the press may have changed.
    QWidget* after = QApplication::focusWidget() != nullptr    ? QApplication::focusWidget()
                     : QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                               : pressed;
    // With no focus, no active window and no surviving pressed widget, the release is dropped.
    if (after != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(after, &release);
    }
}

// Letters and digits have their upper-case ASCII codes as virtual keys, so an offset maps them:
// 'C' is 'A' + 2 and gives Qt::Key_A + 2, which is Qt::Key_C.
int QtKeyOf(UINT virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return Qt::Key_A + static_cast<int>(virtualKey - 'A');
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return Qt::Key_0 + static_cast<int>(virtualKey - '0');
    }
    // Covers F1 to F12: VK_F1 + 4 gives Qt::Key_F5.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 11) {
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    }
    switch (virtualKey) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_APPS:
        return Qt::Key_Menu;
    default:
        return 0;
    }
}

// Shift changes letters alone: 'B' gives "B" with it and "b" without, while '1' gives "1" either
// way. Keys that type nothing, such as the arrows, give an empty text.
QString TextOfKey(UINT virtualKey, bool shift) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        const QChar c(static_cast<char16_t>(virtualKey));
        return shift ? QString(c) : QString(c.toLower());
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return QString(QChar(static_cast<char16_t>(virtualKey)));
    }
    switch (virtualKey) {
    case VK_RETURN:
        return QStringLiteral("\r");
    case VK_ESCAPE:
        return QStringLiteral("\x1b");
    case VK_SPACE:
        return QStringLiteral(" ");
    case VK_TAB:
        return QStringLiteral("\t");
    default:
        return QString();
    }
}

void UserSetFocus(HWND window) {
    if (Reachable(window)) {
        SetFocus(window);
    }
}

void UserTypeText(HWND control, const char* utf8) {
    if (!Reachable(control) || utf8 == nullptr) {
        return;
    }
    MakeActive(control);
    SetFocus(control);
    // One key per character, a character beyond the first plane included.
    for (char32_t c : QString::fromUtf8(utf8).toUcs4()) {
        // Looked up again for each character, because a key may move the focus or close the
        // window. The rest of the text then follows the focus, or stops when no target is left.
        QWidget* target = KeyTarget(control);
        if (target == nullptr) {
            return;
        }
        // A newline is typed as the Return key, with the same "\r" that TextOfKey gives for
        // VK_RETURN.
        if (c == U'\n') {
            SendKey(target, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        } else {
            // The text carries the character; the key code just tells letters from the rest. So
            // 'b' goes out as Qt::Key_A with the text "b", and '?' as Qt::Key_unknown with "?".
            SendKey(target, QChar::isLetter(c) ? Qt::Key_A : Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
    }
}

void UserClick(HWND button) {
    if (!Reachable(button)) {
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(button->widget.data())) {
        // A button that takes no focus leaves it where it was, so the control that had it does not
        // lose it through the click.
        if (b->focusPolicy() != Qt::NoFocus) {
            SetFocus(button);
        }
        // Nothing here touches the button after the click, whose handlers may destroy it along
        // with its dialog.
        b->click();
    }
}

void UserSelectListItem(HWND control, int index) {
    if (!Reachable(control)) {
        return;
    }
    SetFocus(control);
    // True means the widget was a list box and the choice has been dealt with; otherwise a combo
    // box is tried, and other controls are left with just the focus.
    if (PickListBoxRow(control->widget.data(), index)) {
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control->widget.data())) {
        // An index outside the list is ignored: with three entries, 0 to 2 are accepted.
        if (index < 0 || index >= combo->count()) {
            return;
        }
        // As a person does it: the list dropped down, the entry chosen, the list closed.
        combo->showPopup();
        combo->setCurrentIndex(index);
        combo->hidePopup();
        // setCurrentIndex does not emit activated, which Qt keeps for a person's choice, so it is
        // emitted by hand. It also goes out when the entry was already the current one.
        emit combo->activated(index);
    }
}

void UserPressKey(HWND window, UINT virtualKey, bool shift) {
    WindowObject* w = LiveWindow(window);
    // Unlike the click and typing functions, this asks just for a live window with a widget, not
    // whether it is enabled or visible, since the key goes to whatever has the focus.
    if (w == nullptr || w->widget == nullptr) {
        return;
    }
    MakeActive(window);
    QWidget* target = KeyTarget(window);
    if (target == nullptr) {
        return;
    }
    SendKey(target, QtKeyOf(virtualKey), TextOfKey(virtualKey, shift), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

// Sends the press alone, so the key counts as held until UserLetGoOfKey sends the release.
void UserHoldKey(HWND window, UINT virtualKey) {
    MakeActive(window);
    if (QWidget* target = KeyTarget(window)) {
        QKeyEvent press(QEvent::KeyPress, QtKeyOf(virtualKey), Qt::NoModifier, TextOfKey(virtualKey, false));
        QApplication::sendEvent(target, &press);
    }
}

void UserLetGoOfKey(UINT virtualKey) {
    // No pressed widget is remembered from UserHoldKey, so the release goes to the focus or the
    // active window, and nowhere when there is neither.
    SendKeyRelease(nullptr, QtKeyOf(virtualKey), TextOfKey(virtualKey, false), Qt::NoModifier);
}

void UserPressKeyWithAlt(HWND window, UINT virtualKey) {
    UserPressKeyWith(window, virtualKey, KeyWithAlt);
}

// Turns the flag bits into Qt modifiers and sends one press and release. FCONTROL with FSHIFT and
// 'S' gives Qt::Key_S with both modifiers and an empty text; KeyWithAlt alone with 'F' still
// carries the text "f".
void UserPressKeyWith(HWND window, UINT virtualKey, UINT modifierFlags) {
    MakeActive(window);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if ((modifierFlags & FSHIFT) != 0) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((modifierFlags & FCONTROL) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((modifierFlags & KeyWithAlt) != 0) {
        modifiers |= Qt::AltModifier;
    }
    // With Ctrl held a key types nothing.
    const bool typing = (modifierFlags & FCONTROL) == 0;
    if (QWidget* target = KeyTarget(window)) {
        SendKey(target, QtKeyOf(virtualKey), typing ? TextOfKey(virtualKey, (modifierFlags & FSHIFT) != 0) : QString(),
                modifiers);
    }
}

namespace {

void SendPointer(HWND window, POINT clientPoint, QEvent::Type type, Qt::MouseButton button) {
    FinishListFills();
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return;
    }
    QWidget* top = w->widget;
    const QPoint at(clientPoint.x, clientPoint.y);
    // The event is sent directly to a widget, so the hit test is done here: the deepest visible
    // child under the point gets it, or the window itself when there is none.
    QWidget* deepest = top->childAt(at);
    QWidget* receiver = deepest != nullptr ? deepest : top;
    // The point goes through screen coordinates to become the receiver's own: (50, 40) in the
    // window is (20, 15) in a child whose corner is at (30, 25).
    const QPointF global = top->mapToGlobal(QPointF(at));
    const QPointF local = receiver->mapFromGlobal(global);
    // Handling the press may delete the receiver; the context menu request is then left out.
    QPointer<QWidget> alive(receiver);
    QMouseEvent event(type, local, global, button, button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
    // The window system follows a right press with the request for a context menu.
    if (type == QEvent::MouseButtonPress && button == Qt::RightButton && alive != nullptr) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint(), Qt::NoModifier);
        QApplication::sendEvent(alive, &menu);
    }
}

} // namespace

void UserMovePointer(HWND window, POINT clientPoint) {
    SendPointer(window, clientPoint, QEvent::MouseMove, Qt::NoButton);
}

void UserLeftClick(HWND window, POINT clientPoint) {
    SendPointer(window, clientPoint, QEvent::MouseButtonPress, Qt::LeftButton);
    // The press may have destroyed the window, so the release is sent just while the handle still
    // stands for one.
    if (IsWindow(window)) {
        SendPointer(window, clientPoint, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
}

void UserDoubleClick(HWND window, POINT clientPoint) {
    // The events a person's double click gives: the second press comes as a double click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // Checked before each of the four events, because handling any of them may close the
        // window.
        if (!IsWindow(window)) {
            return;
        }
        SendPointer(window, clientPoint, type, Qt::LeftButton);
    }
}

void UserClickCloseBox(HWND window) {
    // Behind a modal dialog the window system takes no click on the close box.
    HWND top = TopLevelOf(window);
    if (Reachable(top) && IsWindowEnabled(top)) {
        top->widget->close();
    }
}

void UserRightClick(HWND window, POINT clientPoint) {
    // SendPointer adds the context menu request to this press, so the request arrives before the
    // release.
    SendPointer(window, clientPoint, QEvent::MouseButtonPress, Qt::RightButton);
    if (IsWindow(window)) {
        SendPointer(window, clientPoint, QEvent::MouseButtonRelease, Qt::RightButton);
    }
}

// Reads the text from the widget by its Qt type, with the window title as the answer for types not
// listed. The result is UTF-8, and it is empty for a handle without a live widget.
std::string ShownText(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return std::string();
    }
    QWidget* widget = w->widget;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* notes = qobject_cast<QPlainTextEdit*>(widget)) {
        text = notes->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        text = combo->currentText();
    } else if (ListBoxShownText(widget, text)) {
        // the list box's selected entry
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label that leads to a control shows its mnemonic underlined, not as '&'.
        text = label->buddy() != nullptr ? WithoutMnemonic(label->text()) : label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        text = box->title();
    } else {
        text = widget->windowTitle();
    }
    return text.toStdString();
}

int ForeignWindowsShown() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Counts visible top-level widgets that no window handle stands for.
        if (widget->isVisible() && OwnWindow(widget) == nullptr) {
            ++shown;
        }
    }
    return shown;
}
