// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes: the entries are the list box's own (list_entries.h), shown by a
// QListView that learns of changes when it next needs to. A sorted list sorts
// without regard to case; each entry keeps its item data; the selection is an
// index that survives LB_RESETCONTENT and refills (the entry then at that index
// is selected).
// What each deed of a person tells the parent: list_box_contract.cpp.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/list_box_model.h"
#include "platform/qt/controls/list_entries.h"
#include "platform/qt/controls/list_fills.h"

#include <QEvent>
#include <QFocusEvent>
#include <QListView>
#include <QMouseEvent>

#include <cstring>

namespace {

// Events for which the view must show the entries as they are.
bool NeedsCurrentView(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

class ListBoxControl : public QListView {
public:
    ListBoxControl(QWidget* parent, bool notify) : QListView(parent), model_(entries_, nullptr), notify_(notify) {
        setModel(&model_);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, notify](const QModelIndex& current) {
                    if (quiet_) {
                        return;
                    }
                    selected_ = current.isValid() ? current.row() : -1;
                    notifiedThisClick_ = true;
                    if (notify) {
                        NotifyParent(OwnWindow(this), LBN_SELCHANGE);
                    }
                });
        connect(this, &QAbstractItemView::doubleClicked, this, [this, notify](const QModelIndex&) {
            if (notify) {
                NotifyParent(OwnWindow(this), LBN_DBLCLK);
            }
        });
    }
    ~ListBoxControl() override {
        DropListFill(self_);
        setModel(nullptr);
    }

    // The entries changed: the view catches up at the next turn of the event
    // loop, or before, when something needs it.
    void EntriesChanged() {
        model_.MarkStale();
        SelectionChanged();
    }
    void SelectionChanged() {
        selectionShown_ = false;
        if (!catchUpPosted_) {
            catchUpPosted_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    catchUpPosted_ = false;
                    CatchUp();
                },
                Qt::QueuedConnection);
        }
    }

    // Brings the view up to date: one reset for every change since the last
    // time, then the selection index shown on the entry there, without notifying.
    void CatchUp() {
        quiet_ = true;
        if (model_.Stale()) {
            model_.Refresh();
            selectionShown_ = false;
        }
        if (!selectionShown_) {
            if (selected_ >= 0 && selected_ < entries_.Count()) {
                const QModelIndex at = model_.index(selected_);
                setCurrentIndex(at);
                scrollTo(at); // as a selection by the program brings it into view
            } else {
                clearSelection();
                setCurrentIndex(QModelIndex());
            }
            selectionShown_ = true;
        }
        quiet_ = false;
    }

    bool event(QEvent* event) override {
        if (NeedsCurrentView(event->type())) {
            CatchUp();
        }
        return QListView::event(event);
    }
    bool viewportEvent(QEvent* event) override {
        if (NeedsCurrentView(event->type())) {
            CatchUp();
        }
        return QListView::viewportEvent(event);
    }

    // A click on the row already selected changes nothing in Qt, but the
    // parent hears of it all the same, as of any pick by the mouse.
    void mousePressEvent(QMouseEvent* event) override {
        notifiedThisClick_ = false;
        pressedOnRow_ = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
        QListView::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListView::mouseReleaseEvent(event);
        const bool again = pressedOnRow_ && !notifiedThisClick_ && event->button() == Qt::LeftButton &&
                           indexAt(event->position().toPoint()).isValid();
        pressedOnRow_ = false;
        if (again && notify_) {
            NotifyParent(OwnWindow(this), LBN_SELCHANGE);
        }
    }

    // Qt makes the first row current when a list without one gets the focus;
    // a list box only shows the focus and keeps its selection as it was.
    void focusInEvent(QFocusEvent* event) override {
        quiet_ = true;
        QListView::focusInEvent(event);
        quiet_ = false;
        selectionShown_ = false;
        CatchUp();
    }

    ListEntries entries_;
    int selected_ = -1;
    HWND self_ = nullptr;

private:
    ListBoxModel model_;
    bool quiet_ = false;
    bool selectionShown_ = true;
    bool catchUpPosted_ = false;
    bool notify_;
    bool notifiedThisClick_ = false;
    bool pressedOnRow_ = false;
};

ListBoxControl* ListOf(HWND control) {
    return static_cast<ListBoxControl*>(control->widget.data());
}

bool InRange(const ListBoxControl* list, WPARAM index) {
    const auto i = static_cast<LRESULT>(static_cast<int>(index));
    return i >= 0 && i < list->entries_.Count();
}

const char* BytesOf(LPARAM text) {
    return text == 0 ? "" : reinterpret_cast<const char*>(text);
}

LRESULT AddEntry(HWND control, ListBoxControl* list, const char* bytes, int at) {
    ListEntries& entries = list->entries_;
    int position = at;
    if ((control->style & LBS_SORT) != 0 && at == -2) {
        position = entries.AddSorted(bytes);
    } else {
        if (position < 0 || position > entries.Count()) {
            position = entries.Count();
        }
        entries.Insert(position, bytes);
    }
    // The selection stays on its index, which the entry may have moved.
    list->EntriesChanged();
    return position;
}

LRESULT DeleteEntry(ListBoxControl* list, WPARAM index) {
    if (!InRange(list, index)) {
        return LB_ERR;
    }
    const int i = static_cast<int>(index);
    list->entries_.Erase(i);
    if (list->selected_ == i) {
        list->selected_ = -1;
    } else if (list->selected_ > i) {
        --list->selected_;
    }
    list->EntriesChanged();
    return list->entries_.Count();
}

// The entry's bytes as the program gave them.
LRESULT CopyText(const ListBoxControl* list, WPARAM index, LPARAM buffer) {
    if (!InRange(list, index) || buffer == 0) {
        return LB_ERR;
    }
    const std::string_view text = list->entries_.Text(static_cast<int>(index));
    char* out = reinterpret_cast<char*>(buffer);
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    out[text.size()] = '\0';
    return static_cast<LRESULT>(text.size());
}

LRESULT Find(const ListBoxControl* list, WPARAM start, LPARAM text, ListMatch match) {
    if (text == 0) {
        return LB_ERR;
    }
    const int found = list->entries_.Find(static_cast<int>(start), reinterpret_cast<const char*>(text), match);
    return found < 0 ? LB_ERR : found;
}

LRESULT ListBoxMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // A fill under way ends first: nothing looks at a list half filled.
    FinishListFill(control);
    ListBoxControl* list = ListOf(control);
    if (list == nullptr) {
        return LB_ERR;
    }
    switch (message) {
    case LB_ADDSTRING:
        return AddEntry(control, list, BytesOf(lParam), -2);
    case LB_INSERTSTRING:
        return AddEntry(control, list, BytesOf(lParam), static_cast<int>(wParam));
    case LB_DELETESTRING:
        return DeleteEntry(list, wParam);
    case LB_RESETCONTENT:
        list->entries_.Clear();
        list->EntriesChanged();
        return 0;
    case LB_SETCURSEL: {
        const int i = static_cast<int>(wParam);
        list->selected_ = InRange(list, wParam) ? i : -1;
        list->SelectionChanged();
        return list->selected_ < 0 ? LB_ERR : i;
    }
    case LB_GETCURSEL:
        return list->selected_ >= 0 && list->selected_ < list->entries_.Count() ? list->selected_ : LB_ERR;
    case LB_GETTEXT:
        return CopyText(list, wParam, lParam);
    case LB_GETTEXTLEN:
        return InRange(list, wParam) ? static_cast<LRESULT>(list->entries_.Text(static_cast<int>(wParam)).size())
                                     : LB_ERR;
    case LB_GETCOUNT:
        return list->entries_.Count();
    case LB_FINDSTRING:
        return Find(list, wParam, lParam, ListMatch::Prefix);
    case LB_FINDSTRINGEXACT:
        return Find(list, wParam, lParam, ListMatch::Whole);
    case LB_GETITEMDATA:
        return InRange(list, wParam) ? list->entries_.Data(static_cast<int>(wParam)) : LB_ERR;
    case LB_SETITEMDATA:
        if (!InRange(list, wParam)) {
            return LB_ERR;
        }
        list->entries_.SetData(static_cast<int>(wParam), lParam);
        return 0;
    default:
        return 0;
    }
}

ListBoxControl* ListBoxOfWidget(QWidget* widget) {
    return dynamic_cast<ListBoxControl*>(widget);
}

} // namespace

HWND CreateListBoxControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    auto* list = new ListBoxControl(dialog->widget, (c.style & LBS_NOTIFY) != 0);
    list->setGeometry(pixels);
    list->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if ((c.style & WS_BORDER) == 0) {
        list->setFrameShape(QFrame::NoFrame);
    }
    list->setFocusPolicy((c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    HWND window = RegisterWindow(list, WindowKind::ListBox);
    window->control = ListBoxMessage;
    list->self_ = window;
    return window;
}

bool ListBoxSorts(HWND list) {
    WindowObject* w = LiveWindow(list);
    return w != nullptr && (w->style & LBS_SORT) != 0;
}

bool GiveListBoxEntries(HWND list, ListEntries&& entries) {
    WindowObject* w = LiveWindow(list);
    ListBoxControl* control = w != nullptr && w->kind == WindowKind::ListBox ? ListOf(list) : nullptr;
    if (control == nullptr) {
        return false;
    }
    control->entries_ = std::move(entries);
    // The selection stays on its index, which may now be another entry.
    control->EntriesChanged();
    return true;
}

bool PickListBoxRow(QWidget* widget, int row) {
    ListBoxControl* list = ListBoxOfWidget(widget);
    if (list == nullptr) {
        return false;
    }
    FinishListFill(list->self_);
    list->CatchUp();
    list->setCurrentIndex(list->model()->index(row, 0));
    return true;
}

bool ListBoxShownText(QWidget* widget, QString& text) {
    ListBoxControl* list = ListBoxOfWidget(widget);
    if (list == nullptr) {
        return false;
    }
    FinishListFill(list->self_);
    list->CatchUp();
    text = list->currentIndex().data().toString();
    return true;
}

bool ListBoxRowArea(QWidget* widget, int row, QWidget*& viewport, QRect& area) {
    ListBoxControl* list = ListBoxOfWidget(widget);
    if (list == nullptr) {
        return false;
    }
    FinishListFill(list->self_);
    list->CatchUp();
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        return false;
    }
    list->scrollTo(index);
    viewport = list->viewport();
    area = list->visualRect(index);
    return true;
}
