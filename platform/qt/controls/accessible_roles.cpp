// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/accessible_roles.h"

#include "platform/qt/controls/controls.h"
#include "platform/qt/windows/dialog_widget.h"
#include "platform/qt/windows/status_line.h"
#include "platform/qt/windows/window_object.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutMnemonic(Button()->text());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The list that drops down is the first child, the edit of a drop-down combo
// box the second, as in Qt's own. What it holds is its value, and the text
// it offers readers, who ask the text of a combo box for what it shows.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Shown();
        }
        return QAccessibleWidget::text(t);
    }

    // The text, read only, with neither selection nor cursor of its own.
    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    int childCount() const override { return Edit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Combo()->view());
        }
        return index == 1 && Edit() != nullptr ? QAccessible::queryAccessibleInterface(Edit()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == Combo()->view()) {
            return 0;
        }
        return Edit() != nullptr && child->object() == Edit() ? 1 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (Combo()->view()->isVisible()) {
                Combo()->hidePopup();
            } else {
                Combo()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QString Shown() const { return Edit() != nullptr ? Edit()->text() : Combo()->currentText(); }
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* Edit() const { return Combo()->isEditable() ? Combo()->lineEdit() : nullptr; }
};

// A window of a registered class, or one with no owner or no title bar (the
// splash screen), is a frame; a dialog run over another window is a dialog. Asked each time: the window is told
// its owner only after its widget is made.
class TopLevelAccessible : public QAccessibleWidget {
public:
    explicit TopLevelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

    QAccessible::Role role() const override {
        const WindowObject* window = LiveWindow(OwnWindow(object()));
        const bool dialog = window != nullptr && window->windowProcedure == nullptr && window->owner != nullptr &&
                            (window->style & WS_CAPTION) == WS_CAPTION;
        return dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Chosen by the widget's class, which is known from the start: Qt asks for a
// widget's interface while it is being made, and keeps the first it got.
QAccessibleInterface* Choose(const QString&, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<StatusLineWidget*>(object) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (qobject_cast<DialogWidget*>(object) != nullptr) {
        return new TopLevelAccessible(widget);
    }
    if (qobject_cast<DialogWidget*>(widget->window()) == nullptr) {
        return nullptr;
    }
    if (qobject_cast<QRadioButton*>(object) != nullptr) {
        return new RadioButtonAccessible(widget);
    }
    if (qobject_cast<QComboBox*>(object) != nullptr) {
        return new ComboBoxAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Choose);
        installed = true;
    }
}
