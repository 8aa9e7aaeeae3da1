// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons: push and default push, check boxes, radio buttons (grouped as the
// template groups them, WS_GROUP to WS_GROUP), group boxes, owner-drawn.
// What each deed of a person tells the parent: button_contract.cpp,
// check_box_contract.cpp and radio_button_contract.cpp.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/owner_draw.h"
#include "platform/qt/controls/text_encoding.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// The kind is a number in the low four bits, not a set of flags, so compare it with == only. A
// style of 0x50010009 gives 9, BS_AUTORADIOBUTTON; testing it with & BS_DEFPUSHBUTTON (1) would
// wrongly match.
DWORD ButtonType(DWORD style) {
    return style & 0x0F;
}

// A push button draws the heavy frame of the default button as the dialog
// manager shows it: on the push button that has the focus, which Enter would
// press, and otherwise on the dialog's default button (BS_DEFPUSHBUTTON), so
// that one button at a time looks like the default.
class PushButtonControl : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // initStyleOption fills both features from Qt's own default state. They are cleared so
        // that ShowsDefaultFrame alone decides about the frame.
        option.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
        const bool framed = ShowsDefaultFrame();
        if (framed) {
            // The face one pixel in, for the frame around it.
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        painter.drawControl(QStyle::CE_PushButton, option);
        if (framed) {
            painter.setPen(palette().color(QPalette::Shadow));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen paints one pixel beyond a rectangle's width and height, hence the
            // -1. A button of 75 by 23 draws a rectangle of 74 by 22, which covers columns 0 to 74
            // and rows 0 to 22.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    // Focus coming or going can move the frame to or from a button that had no part in the event,
    // such as the default one, so the siblings are repainted as well.
    void focusInEvent(QFocusEvent* event) override {
        QPushButton::focusInEvent(event);
        RepaintPushButtons();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPushButton::focusOutEvent(event);
        RepaintPushButtons();
    }

private:
    // The cast gives null when nothing has the focus or when another kind of control has it, and
    // the default button then keeps the frame. A push button focused in another window doesn't
    // count either.
    bool ShowsDefaultFrame() const {
        const auto* focus = dynamic_cast<const PushButtonControl*>(QApplication::focusWidget());
        if (focus != nullptr && focus->window() == window()) {
            return focus == this;
        }
        return isDefault();
    }
    void RepaintPushButtons() {
        if (QWidget* dialog = parentWidget()) {
            for (PushButtonControl* button : dialog->findChildren<PushButtonControl*>(Qt::FindDirectChildrenOnly)) {
                button->update();
            }
        }
    }
};

// The whole rectangle of a check box or a radio button is the button, as the
// templates lay it out; Qt by itself takes a click on its mark and caption only.
bool InButton(const QWidget* button, const QPoint& point) {
    return button->rect().contains(point);
}

class CheckBoxControl : public QCheckBox {
public:
    CheckBoxControl(const QString& text, QWidget* parent, bool automatic) : QCheckBox(text, parent), auto_(automatic) {}

protected:
    bool hitButton(const QPoint& point) const override { return InButton(this, point); }
    // Qt calls this on a click before it emits clicked, so an automatic box already has its new
    // state when the parent gets BN_CLICKED. Any other box stays as it was until BM_SETCHECK
    // changes it.
    void nextCheckState() override {
        if (auto_) {
            QCheckBox::nextCheckState();
        }
    }

private:
    bool auto_;
};

class RadioButtonControl : public QRadioButton {
public:
    RadioButtonControl(const QString& text, QWidget* parent, bool automatic)
        : QRadioButton(text, parent), auto_(automatic) {
        // Qt would treat all radio buttons of one parent as a single group, and would refuse to
        // uncheck the checked one. Turning this off lets nextCheckState follow the template's
        // groups.
        setAutoExclusive(false);
    }

protected:
    bool hitButton(const QPoint& point) const override { return InButton(this, point); }
    void nextCheckState() override {
        if (!auto_) {
            return;
        }
        HWND self = OwnWindow(this);
        if (self != nullptr) {
            for (HWND other : ControlGroupOf(self)) {
                // The kind is tested before the type, because the low style bits mean something
                // else in other kinds of control. Together they also make the cast below valid,
                // since MakeButton creates a RadioButtonControl for this type.
                if (other != self && other->kind == WindowKind::Button &&
                    ButtonType(other->style) == BS_AUTORADIOBUTTON) {
                    static_cast<QAbstractButton*>(other->widget.data())->setChecked(false);
                }
            }
        }
        // This sets the mark rather than toggling it, so a click on a checked button leaves it
        // checked.
        setChecked(true);
    }

private:
    bool auto_;
};

// At most one of the two casts succeeds, and a null widget makes both null, so each case tests the
// pointer it uses.
LRESULT ButtonMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* button = qobject_cast<QAbstractButton*>(control->widget.data());
    auto* box = qobject_cast<QGroupBox*>(control->widget.data());
    switch (message) {
    case WM_SETTEXT: {
        const QString text = FromWindows1252(reinterpret_cast<const char*>(lParam));
        if (button != nullptr) {
            button->setText(text);
        } else if (box != nullptr) {
            box->setTitle(text);
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        const QString text = button != nullptr ? button->text() : box != nullptr ? box->title() : QString();
        return CopyOut(ToWindows1252(text), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH:
        return button != nullptr ? button->text().size() : 0;
    case BM_GETCHECK:
        return button != nullptr && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (button != nullptr && button->isCheckable()) {
            // setChecked neither emits clicked nor calls nextCheckState: the parent gets no
            // BN_CLICKED, and the other radio buttons of the group keep their marks.
            button->setChecked(wParam == BST_CHECKED);
        }
        return 0;
    case BM_GETSTATE:
        return button != nullptr && button->isDown() ? 0x0004 : 0;
    case BM_SETSTATE:
        if (button != nullptr) {
            button->setDown(wParam != 0);
        }
        return 0;
    case BM_SETSTYLE: {
        const DWORD type = static_cast<DWORD>(wParam) & 0x0F;
        const DWORD was = ButtonType(control->style);
        // Only a change between plain and default push button is taken, since other types need
        // another widget class. With wParam 1, a style of 0x50010000 becomes 0x50010001.
        if ((was == BS_PUSHBUTTON || was == BS_DEFPUSHBUTTON) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
            control->style = (control->style & ~0x0FUL) | type;
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                push->setDefault(type == BS_DEFPUSHBUTTON);
            }
        }
        if (lParam != 0 && control->widget != nullptr) {
            control->widget->update();
        }
        return 0;
    }
    default:
        return 0;
    }
}

QWidget* MakeButton(const ControlTemplate& c, QWidget* parent) {
    const QString text = FromWindows1252(c.text);
    switch (ButtonType(c.style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return new CheckBoxControl(text, parent, ButtonType(c.style) == BS_AUTOCHECKBOX);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return new RadioButtonControl(text, parent, ButtonType(c.style) == BS_AUTORADIOBUTTON);
    case BS_GROUPBOX: {
        auto* box = new QGroupBox(text, parent);
        // The controls inside the frame are its siblings, not its children, so the box must let
        // the pointer through to them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case BS_OWNERDRAW:
        return MakeOwnerDrawButton(text, parent);
    default: {
        auto* push = new PushButtonControl(text, parent);
        // Qt makes push buttons in a QDialog auto-default, which would let the focus change which
        // one is the default.
        push->setAutoDefault(false);
        push->setDefault(ButtonType(c.style) == BS_DEFPUSHBUTTON);
        return push;
    }
    }
}

} // namespace

// Relies on the dialog's children being in template order. With A (WS_GROUP), B, C (WS_GROUP), D,
// asking for B gives A and B, and asking for D gives C and D. Without WS_GROUP at or before the
// control, the group starts at the first child. A control with no parent, or not among its
// children, gives an empty list.
std::vector<HWND> ControlGroupOf(HWND control) {
    std::vector<HWND> group;
    HWND dialog = control->parent;
    if (dialog == nullptr) {
        return group;
    }
    const auto& controls = dialog->children;
    auto at = std::find(controls.begin(), controls.end(), control);
    if (at == controls.end()) {
        return group;
    }
    auto first = at;
    while (first != controls.begin() && ((*first)->style & WS_GROUP) == 0) {
        --first;
    }
    for (auto it = first; it != controls.end(); ++it) {
        // The first control usually carries WS_GROUP itself, so it must not end its own group.
        if (it != first && ((*it)->style & WS_GROUP) != 0) {
            break;
        }
        group.push_back(*it);
    }
    return group;
}

HWND CreateButtonControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    QWidget* widget = MakeButton(c, dialog->widget);
    widget->setGeometry(pixels);
    const bool isBox = ButtonType(c.style) == BS_GROUPBOX;
    widget->setFocusPolicy(isBox ? Qt::NoFocus : (c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    if (isBox) {
        // Puts the box behind the siblings made so far, so that it doesn't cover the controls it
        // frames.
        widget->lower();
    }
    HWND window = RegisterWindow(widget, WindowKind::Button);
    window->control = ButtonMessage;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A group box is no QAbstractButton and so never reports a click. The window is looked up
        // when the click comes, and the button as context ends the connection with its life.
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [button] { NotifyParent(OwnWindow(button), BN_CLICKED); });
    }
    return window;
}
