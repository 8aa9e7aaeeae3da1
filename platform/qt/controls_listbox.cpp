// List boxes over QListWidget. A sorted list sorts without regard to case;
// each item keeps its item data; the selection is an index that survives
// LB_RESETCONTENT and refills (the entry then at that index is selected).
#include "platform/qt/controls.h"
#include "platform/qt/list_search.h"
#include "platform/qt/text_encoding.h"

#include <QFocusEvent>
#include <QListWidget>

#include <cstring>

namespace {

// Answers LB_ messages with calls on a Qt list widget. CreateListBoxControl builds the widget from
// the style bits and installs ListBoxMessage as the window's handler. The selection the program
// sees is selected_, not Qt's current row; ShowSelection carries it over to the widget. Code that
// may move the current row sets quiet_ meanwhile, so that the row handler neither overwrites
// selected_ nor notifies the parent.
constexpr int ItemDataRole = Qt::UserRole;

class ListBoxControl : public QListWidget {
public:
    ListBoxControl(QWidget* parent, bool notify) : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setUniformItemSizes(true);
        // Runs for row changes made outside the quiet sections, such as a click or an arrow key.
        // The index is stored before the parent is told, so a parent that asks for LB_GETCURSEL
        // while handling the notification gets the new row.
        connect(this, &QListWidget::currentRowChanged, this, [this, notify](int row) {
            if (quiet_) {
                return;
            }
            selected_ = row;
            if (notify) {
                NotifyParent(OwnWindow(this), LBN_SELCHANGE);
            }
        });
        connect(this, &QListWidget::itemDoubleClicked, this, [this, notify](QListWidgetItem*) {
            if (notify) {
                NotifyParent(OwnWindow(this), LBN_DBLCLK);
            }
        });
    }

    // Shows the selection index on the entry at that index, without notifying.
    void ShowSelection() {
        // The flag does not nest: it is false on return, whatever it was before. Callers therefore
        // finish their own quiet section first.
        quiet_ = true;
        if (selected_ >= 0 && selected_ < count()) {
            setCurrentRow(selected_);
            scrollToItem(item(selected_)); // as a selection by the program brings it into view
        } else {
            clearSelection();
            setCurrentRow(-1);
        }
        quiet_ = false;
    }

    QString TextAt(int i) const { return item(i)->text(); }

    // Qt makes the first row current when a list without one gets the focus;
    // a list box only shows the focus and keeps its selection as it was.
    void focusInEvent(QFocusEvent* event) override {
        quiet_ = true;
        QListWidget::focusInEvent(event);
        quiet_ = false;
        ShowSelection();
    }

    // The selected index, or -1 for none. After LB_RESETCONTENT it may lie at or past count()
    // until a refill reaches it.
    int selected_ = -1;
    bool quiet_ = false;
};

ListBoxControl* ListOf(HWND control) {
    return static_cast<ListBoxControl*>(control->widget.data());
}

// The cast to int turns a WPARAM made from -1 back into -1, which is then refused.
bool InRange(const ListBoxControl* list, WPARAM index) {
    const auto i = static_cast<LRESULT>(static_cast<int>(index));
    return i >= 0 && i < list->count();
}

// Takes -2 from LB_ADDSTRING, meaning the sorted place with LBS_SORT and the end without it. Other
// values come from LB_INSERTSTRING and are used as they stand, except that a negative one or one
// past the count means the end: -1 in a list of three gives 3.
LRESULT AddEntry(HWND control, ListBoxControl* list, const char* bytes, int at) {
    const QString text = FromWindows1252(bytes);
    int position = at;
    if (position < 0 || position > list->count()) {
        position = list->count();
    }
    if ((control->style & LBS_SORT) != 0 && at == -2) {
        position = SortedPosition(
            list->count(), [list](int i) { return list->TextAt(i); }, text);
    }
    auto* entry = new QListWidgetItem(text);
    entry->setData(ItemDataRole, QVariant::fromValue<qlonglong>(0));
    // An insertion above Qt's current row moves that row, which would otherwise look like a new
    // selection.
    list->quiet_ = true;
    list->insertItem(position, entry);
    list->quiet_ = false;
    // The selection stays on its index, which the entry may have moved.
    const bool shown =
        list->selected_ < list->count() ? list->currentRow() == list->selected_ : list->currentRow() == -1;
    // With selected_ at 2, an entry inserted at 0 pushes Qt's row to 3, and ShowSelection sets it
    // back to 2. In a refill the entry that brings the count to 3 gets selected the same way.
    // Otherwise this is skipped, which spares a long fill the work.
    if (!shown) {
        list->ShowSelection();
    }
    return position;
}

// A start of -1 survives the cast to int and searches from the top.
LRESULT Find(ListBoxControl* list, WPARAM start, LPARAM text, ListMatch match) {
    if (text == 0) {
        return LB_ERR;
    }
    const int found = FindListEntry(
        list->count(), [list](int i) { return list->TextAt(i); }, static_cast<int>(start),
        FromWindows1252(reinterpret_cast<const char*>(text)), match);
    return found < 0 ? LB_ERR : found;
}

LRESULT ListBoxMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxControl* list = ListOf(control);
    if (list == nullptr) {
        return LB_ERR;
    }
    switch (message) {
    case LB_ADDSTRING:
        return AddEntry(control, list, reinterpret_cast<const char*>(lParam), -2);
    case LB_INSERTSTRING:
        return AddEntry(control, list, reinterpret_cast<const char*>(lParam), static_cast<int>(wParam));
    case LB_DELETESTRING: {
        if (!InRange(list, wParam)) {
            return LB_ERR;
        }
        const int i = static_cast<int>(wParam);
        list->quiet_ = true;
        // takeItem gives up ownership of the item, so it is deleted here.
        delete list->takeItem(i);
        list->quiet_ = false;
        // The selection follows its entry here: with 4 selected, deleting 1 leaves 3 selected, and
        // deleting 4 leaves none.
        if (list->selected_ == i) {
            list->selected_ = -1;
        } else if (list->selected_ > i) {
            --list->selected_;
        }
        list->ShowSelection();
        return list->count();
    }
    case LB_RESETCONTENT:
        // selected_ is left alone while the cleared widget loses its current row.
        list->quiet_ = true;
        list->clear();
        list->quiet_ = false;
        return 0;
    case LB_SETCURSEL: {
        const int i = static_cast<int>(wParam);
        // An index out of range clears the selection and answers LB_ERR; -1 does so on purpose.
        list->selected_ = InRange(list, wParam) ? i : -1;
        list->ShowSelection();
        return list->selected_ < 0 ? LB_ERR : i;
    }
    case LB_GETCURSEL:
        // The upper bound matters after a reset, when the kept index may have no entry yet.
        return list->selected_ >= 0 && list->selected_ < list->count() ? list->selected_ : LB_ERR;
    case LB_GETTEXT: {
        if (!InRange(list, wParam) || lParam == 0) {
            return LB_ERR;
        }
        const std::string text = ToWindows1252(list->TextAt(static_cast<int>(wParam)));
        // Copies the terminating zero too, so the caller's buffer needs one byte more than the
        // length LB_GETTEXTLEN gives.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        // Counts QChars, which equals the byte count LB_GETTEXT returns, since each becomes one
        // byte.
        return InRange(list, wParam) ? static_cast<LRESULT>(list->TextAt(static_cast<int>(wParam)).size()) : LB_ERR;
    case LB_GETCOUNT:
        return list->count();
    case LB_FINDSTRING:
        return Find(list, wParam, lParam, ListMatch::Prefix);
    case LB_FINDSTRINGEXACT:
        return Find(list, wParam, lParam, ListMatch::Whole);
    case LB_GETITEMDATA:
        if (!InRange(list, wParam)) {
            return LB_ERR;
        }
        return static_cast<LRESULT>(list->item(static_cast<int>(wParam))->data(ItemDataRole).toLongLong());
    case LB_SETITEMDATA:
        if (!InRange(list, wParam)) {
            return LB_ERR;
        }
        list->item(static_cast<int>(wParam))->setData(ItemDataRole, QVariant::fromValue<qlonglong>(lParam));
        return 0;
    default:
        return 0;
    }
}

} // namespace

// Creates the widget as a child of the dialog's widget and registers it as a window. The handler
// is set before the window is returned, so the caller can send it messages straight away.
HWND CreateListBoxControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    auto* list = new ListBoxControl(dialog->widget, (c.style & LBS_NOTIFY) != 0);
    list->setGeometry(pixels);
    list->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if ((c.style & WS_BORDER) == 0) {
        list->setFrameShape(QFrame::NoFrame);
    }
    // Without WS_TABSTOP the list still takes the focus on a click, but the Tab key passes it by.
    list->setFocusPolicy((c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    HWND window = RegisterWindow(list, WindowKind::ListBox);
    window->control = ListBoxMessage;
    return window;
}
