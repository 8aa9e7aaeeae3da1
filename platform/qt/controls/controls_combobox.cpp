// SPDX-License-Identifier: GPL-3.0-or-later
// Combo boxes over QComboBox: drop-down (an edit with a list) and drop-down
// list. Choosing from the list gives CBN_SELCHANGE and CBN_SELENDOK; closing
// the list gives CBN_CLOSEUP. What each deed of a person tells the parent is
// the table of combo_box_contract.cpp.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/list_search.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/controls/typing_limit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

#include <cstring>

namespace {

// Runs a combo box over a Qt widget, driven by messages and reporting by notifications.
// CreateComboBoxControl builds the widget and registers ComboBoxMessage, through which the program
// fills, searches and selects; what the user does comes back from the widget's overrides and
// signals as CBN_ codes to the parent. Texts are Windows-1252 bytes in the messages and QString in
// the widget, converted at that border. The item data of an entry is kept in the widget's model
// under the role below, so it moves with its entry.
constexpr int ItemDataRole = Qt::UserRole;

class ComboBoxControl : public QComboBox {
public:
    ComboBoxControl(QWidget* parent, bool editable) : QComboBox(parent) {
        setEditable(editable);
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(12);
        if (editable) {
            setCompleter(nullptr);
            validator_ = new TypingValidator(this);
            lineEdit()->setValidator(validator_);
            validator_->OnRefused([this] { TellCharacterRefused(OwnWindow(this), CBN_CHARREFUSED); });
            lineEdit()->setMaxLength(32767);
            // Qt tells of an edit before the change it made, and also of one
            // that left the text as it was (a refused character).
            connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                if (text != shown_) {
                    NotifyParent(OwnWindow(this), CBN_EDITCHANGE);
                }
            });
            connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
                validator_->Accepted(text.size());
                shown_ = text;
            });
        }
        // Only a choice from the list, or one made on the closed box by a key
        // or the wheel, is a selection: Qt also reports a typed text that
        // spells an entry when the edit is left.
        connect(this, &QComboBox::activated, this, [this](int) {
            if (!closedByChoice_ && !choosingInPlace_) {
                return;
            }
            closedByChoice_ = false;
            NotifyParent(OwnWindow(this), CBN_SELCHANGE);
            NotifyParent(OwnWindow(this), CBN_SELENDOK);
        });
    }
    // The arrow keys, a letter (in a drop-down list) and the wheel choose
    // another entry of the closed box.
    void keyPressEvent(QKeyEvent* event) override {
        choosingInPlace_ = true;
        QComboBox::keyPressEvent(event);
        choosingInPlace_ = false;
    }
    void wheelEvent(QWheelEvent* event) override {
        choosingInPlace_ = true;
        QComboBox::wheelEvent(event);
        choosingInPlace_ = false;
    }
    void showPopup() override {
        NotifyParent(OwnWindow(this), CBN_DROPDOWN);
        listShown_ = true;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Qt also hides a list that is not shown, as when the box is
        // disabled; only a list that was dropped down closes up (the rows
        // "disabled while closed" of combo_box_contract.cpp).
        if (!listShown_) {
            return;
        }
        listShown_ = false;
        // A choice from the list closes it and is reported at once after;
        // a list closed without one leaves nothing to report.
        closedByChoice_ = true;
        QTimer::singleShot(0, this, [this] { closedByChoice_ = false; });
        NotifyParent(OwnWindow(this), CBN_CLOSEUP);
    }
    // Puts an entry in without selecting anything the program did not select.
    int InsertEntry(int position, const QString& text) {
        const int before = currentIndex();
        const QString edit = currentText();
        insertItem(position, text);
        setItemData(position, QVariant::fromValue<qlonglong>(0), ItemDataRole);
        if (before < 0) {
            setCurrentIndex(-1);
            if (isEditable()) {
                setEditText(edit);
            }
        }
        return position;
    }
    QString TextAt(int i) const { return itemText(i); }

    TypingValidator* validator_ = nullptr;

private:
    QString shown_;
    bool closedByChoice_ = false;
    bool choosingInPlace_ = false;
    bool listShown_ = false;
};

// The cast relies on this procedure being registered for this widget class alone. A null widget
// gives null, which ComboBoxMessage answers with CB_ERR.
ComboBoxControl* ComboOf(HWND control) {
    return static_cast<ComboBoxControl*>(control->widget.data());
}

bool InRange(const ComboBoxControl* combo, WPARAM index) {
    // The cast to int turns an index of -1, passed as a huge unsigned value, back into -1, which
    // the range check then rejects.
    const int i = static_cast<int>(index);
    return i >= 0 && i < combo->count();
}

// The entry that matches the text from `start` on, or CB_ERR.
LRESULT Find(ComboBoxControl* combo, WPARAM start, LPARAM text, ListMatch match) {
    if (text == 0) {
        return CB_ERR;
    }
    const int found = FindListEntry(
        combo->count(), [combo](int i) { return combo->TextAt(i); }, static_cast<int>(start),
        FromWindows1252(reinterpret_cast<const char*>(text)), match);
    return found < 0 ? CB_ERR : found;
}

LRESULT SetText(ComboBoxControl* combo, const char* bytes) {
    const QString text = FromWindows1252(bytes);
    if (!combo->isEditable()) {
        // This match ignores case: with "Arial" in the list, "arial" selects it. A text that
        // matches no entry clears the selection and gives CB_ERR.
        const int found = combo->findText(text, Qt::MatchFixedString);
        combo->setCurrentIndex(found);
        return found < 0 ? CB_ERR : TRUE;
    }
    combo->validator_->Accepted(text.size());
    // The selection stays only if its entry spells the new text exactly, case included. It has to
    // be cleared before setEditText, since clearing it empties the edit.
    if (combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != text) {
        combo->setCurrentIndex(-1);
    }
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(0);
    return TRUE;
}

// The message carries no buffer size, so the caller must provide room for the text and its closing
// zero: "Arial" writes 6 bytes and returns 5.
LRESULT CopyEntry(ComboBoxControl* combo, WPARAM index, LPARAM buffer) {
    if (!InRange(combo, index) || buffer == 0) {
        return CB_ERR;
    }
    const std::string text = ToWindows1252(combo->TextAt(static_cast<int>(index)));
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// CB_ADDSTRING: at the end, or where it sorts in a sorted box.
LRESULT AddEntry(HWND control, ComboBoxControl* combo, LPARAM bytes) {
    const QString text = FromWindows1252(reinterpret_cast<const char*>(bytes));
    int position = combo->count();
    if ((control->style & CBS_SORT) != 0) {
        position = SortedPosition(
            combo->count(), [combo](int i) { return combo->TextAt(i); }, text);
    }
    return combo->InsertEntry(position, text);
}

LRESULT RemoveEntries(ComboBoxControl* combo) {
    combo->clear();
    if (combo->isEditable()) {
        combo->setEditText(QString());
    }
    return 0;
}

// CB_SETCURSEL: an index out of range selects nothing and empties the edit.
LRESULT SelectEntry(ComboBoxControl* combo, WPARAM index) {
    const int i = InRange(combo, index) ? static_cast<int>(index) : -1;
    combo->setCurrentIndex(i);
    if (i < 0 && combo->isEditable()) {
        combo->setEditText(QString());
    }
    return i < 0 ? CB_ERR : i;
}

LRESULT SelectedEntry(const ComboBoxControl* combo) {
    return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
}

LRESULT EntryLength(const ComboBoxControl* combo, WPARAM index) {
    return InRange(combo, index) ? static_cast<LRESULT>(combo->TextAt(static_cast<int>(index)).size()) : CB_ERR;
}

// CB_SELECTSTRING: the first entry the text begins, selected.
LRESULT SelectByPrefix(ComboBoxControl* combo, WPARAM start, LPARAM text) {
    const LRESULT found = Find(combo, start, text, ListMatch::Prefix);
    if (found != CB_ERR) {
        combo->setCurrentIndex(static_cast<int>(found));
    }
    return found;
}

LRESULT EntryData(const ComboBoxControl* combo, WPARAM index) {
    return InRange(combo, index)
               ? static_cast<LRESULT>(combo->itemData(static_cast<int>(index), ItemDataRole).toLongLong())
               : CB_ERR;
}

LRESULT SetEntryData(ComboBoxControl* combo, WPARAM index, LPARAM data) {
    if (!InRange(combo, index)) {
        return CB_ERR;
    }
    combo->setItemData(static_cast<int>(index), QVariant::fromValue<qlonglong>(data), ItemDataRole);
    return 0;
}

// CB_LIMITTEXT bounds the typing into the edit; a drop-down list has none.
LRESULT LimitTyping(ComboBoxControl* combo, WPARAM limit) {
    if (combo->validator_ != nullptr) {
        combo->validator_->SetLimit(LimitFromMessage(limit));
    }
    return TRUE;
}

LRESULT ShowList(ComboBoxControl* combo, WPARAM show) {
    if (show != 0) {
        combo->showPopup();
    } else {
        combo->hidePopup();
    }
    return TRUE;
}

LRESULT CopyText(const ComboBoxControl* combo, WPARAM size, LPARAM buffer) {
    return CopyOut(ToWindows1252(combo->currentText()), reinterpret_cast<char*>(buffer), static_cast<int>(size));
}

LRESULT ComboBoxMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboBoxControl* combo = ComboOf(control);
    if (combo == nullptr) {
        return CB_ERR;
    }
    switch (message) {
    case CB_ADDSTRING:
        return AddEntry(control, combo, lParam);
    case CB_RESETCONTENT:
        return RemoveEntries(combo);
    case CB_SETCURSEL:
        return SelectEntry(combo, wParam);
    case CB_GETCURSEL:
        return SelectedEntry(combo);
    case CB_GETCOUNT:
        return combo->count();
    case CB_GETLBTEXT:
        return CopyEntry(combo, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return EntryLength(combo, wParam);
    case CB_FINDSTRING:
        return Find(combo, wParam, lParam, ListMatch::Prefix);
    case CB_FINDSTRINGEXACT:
        return Find(combo, wParam, lParam, ListMatch::Whole);
    case CB_SELECTSTRING:
        return SelectByPrefix(combo, wParam, lParam);
    case CB_GETITEMDATA:
        return EntryData(combo, wParam);
    case CB_SETITEMDATA:
        return SetEntryData(combo, wParam, lParam);
    case CB_LIMITTEXT:
        return LimitTyping(combo, wParam);
    case CB_SHOWDROPDOWN:
        return ShowList(combo, wParam);
    case WM_SETTEXT:
        return SetText(combo, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
        return CopyText(combo, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return combo->currentText().size();
    default:
        return 0;
    }
}

} // namespace

HWND CreateComboBoxControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    const DWORD kind = c.style & 0x3;
    auto* combo = new ComboBoxControl(dialog->widget, kind != CBS_DROPDOWNLIST);
    // The template's height includes the dropped-down list; closed, the box is
    // as high as its edit.
    const int closedHeight = std::min(pixels.height(), combo->sizeHint().height());
    combo->setGeometry(pixels.x(), pixels.y(), pixels.width(), closedHeight);
    combo->setFocusPolicy((c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    HWND window = RegisterWindow(combo, WindowKind::ComboBox);
    window->control = ComboBoxMessage;
    if (combo->lineEdit() != nullptr) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    // No edit menu, as in an edit (the box would open its edit's otherwise).
    combo->setContextMenuPolicy(Qt::PreventContextMenu);
    if (combo->lineEdit() != nullptr) {
        combo->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    return window;
}
