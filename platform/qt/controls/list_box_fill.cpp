// SPDX-License-Identifier: GPL-3.0-or-later
// A list box filled in one go, and filled on a thread of its own while the
// window shows (platform/list_box_fill.h). A fill under way is finished, on
// the window's thread, when its thread is done (a queued call wakes the
// loop), or before anything else may look at the list: a message to it, a
// person's deed in a test, the end of the window. The message loop holds the
// person's input meanwhile (message_queue.cpp), and the pointer shows the
// hourglass over the list: the window's input is not read, so where the
// pointer is is asked of the system a few times a second.
#include "platform/list_box_fill.h"

#include "platform/qt/controls/list_fills.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct ListBoxEntries::Store {
    ListEntries entries;
};

ListBoxEntries::ListBoxEntries() : store_(std::make_unique<Store>()) {}
ListBoxEntries::~ListBoxEntries() = default;
ListBoxEntries::ListBoxEntries(ListBoxEntries&&) noexcept = default;
ListBoxEntries& ListBoxEntries::operator=(ListBoxEntries&&) noexcept = default;

void ListBoxEntries::Reserve(std::size_t entries, std::size_t textBytes) {
    store_->entries.Reserve(entries, textBytes);
}

void ListBoxEntries::Add(std::string_view text, LPARAM data) {
    store_->entries.Append(text, data);
}

void ListBoxEntries::Add(const ListBoxEntries& more) {
    store_->entries.AppendAll(more.store_->entries);
}

void ListBoxEntries::Clear() {
    store_->entries.Clear();
}

std::size_t ListBoxEntries::Count() const {
    return static_cast<std::size_t>(store_->entries.Appended());
}

BOOL SetListBoxEntries(HWND list, ListBoxEntries entries) {
    WindowObject* w = LiveWindow(list);
    if (w == nullptr || w->kind != WindowKind::ListBox) {
        return FALSE;
    }
    FinishListFill(list);
    entries.Stored().entries.Arrange(ListBoxSorts(list));
    return GiveListBoxEntries(list, std::move(entries.Stored().entries)) ? TRUE : FALSE;
}

namespace {

// How often the pointer is looked for while a list fills.
constexpr int PointerWatchMilliseconds = 30;
// How far behind the window's thread a fill's threads run.
constexpr int FillNiceness = 10;

struct Fill {
    HWND list = nullptr;
    std::function<void()> done;
    ListBoxEntries entries;
    bool keep = false; // `make` left the list as it is
    std::exception_ptr thrown;
    std::jthread worker;
    // The hourglass over the list, on the window that holds it.
    QPointer<QWidget> listWidget;
    QPointer<QWindow> window;
    QPointer<QTimer> pointerWatch;
    bool hourglass = false;
    QCursor cursorBefore;
};

// The seams' hold on the fills' threads.
struct Hold {
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
};

Hold& TheHold() {
    static Hold hold;
    return hold;
}

void WaitWhileHeld() {
    Hold& hold = TheHold();
    std::unique_lock<std::mutex> locked(hold.lock);
    hold.released.wait(locked, [&hold] { return !hold.held; });
}

std::vector<std::unique_ptr<Fill>>& Fills() {
    static std::vector<std::unique_ptr<Fill>> fills;
    return fills;
}

std::unique_ptr<Fill> TakeFill(HWND list) {
    auto& fills = Fills();
    const auto found = std::find_if(fills.begin(), fills.end(), [list](const auto& f) { return f->list == list; });
    if (found == fills.end()) {
        return nullptr;
    }
    std::unique_ptr<Fill> fill = std::move(*found);
    fills.erase(found);
    return fill;
}

void ShowHourglass(Fill& fill, bool show) {
    if (fill.window.isNull() || show == fill.hourglass) {
        return;
    }
    if (show) {
        fill.cursorBefore = fill.window->cursor();
        fill.window->setCursor(Qt::WaitCursor);
    } else {
        fill.window->setCursor(fill.cursorBefore);
    }
    fill.hourglass = show;
}

void WatchPointer(Fill& fill) {
    if (fill.listWidget.isNull()) {
        return;
    }
    const QWidget* list = fill.listWidget;
    const bool over = list->isVisible() && list->rect().contains(list->mapFromGlobal(QCursor::pos()));
    ShowHourglass(fill, over);
}

// The fill's thread is done or about to be: it is waited for, the pointer shown as before.
void EndFill(Fill& fill) {
    ReleaseListFills();
    if (fill.worker.joinable()) {
        fill.worker.join();
    }
    delete fill.pointerWatch.data();
    ShowHourglass(fill, false);
}

} // namespace

void FillListBoxBeside(HWND list, std::function<bool(ListBoxEntries& entries)> make, std::function<void()> done) {
    WindowObject* w = LiveWindow(list);
    if (w == nullptr || w->kind != WindowKind::ListBox || QCoreApplication::instance() == nullptr) {
        return;
    }
    FinishListFill(list);
    auto fill = std::make_unique<Fill>();
    Fill& f = *fill;
    f.list = list;
    f.done = std::move(done);
    f.listWidget = w->widget;
    f.window = w->widget->window()->windowHandle();
    f.pointerWatch = new QTimer(w->widget);
    QObject::connect(f.pointerWatch, &QTimer::timeout, [&f] { WatchPointer(f); });
    f.pointerWatch->start(PointerWatchMilliseconds);
    WatchPointer(f);
    Fills().push_back(std::move(fill));
    const bool sorted = ListBoxSorts(list);
    f.worker = std::jthread([&f, list, sorted, make = std::move(make)] {
        // Behind the window's own thread, which answers the person and the
        // system meanwhile; the threads it starts take its priority.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), FillNiceness);
        WaitWhileHeld();
        try {
            f.keep = !make(f.entries);
            if (!f.keep) {
                f.entries.Stored().entries.Arrange(sorted);
            }
        } catch (...) {
            f.thrown = std::current_exception();
        }
        // The window's thread finishes the fill at its next turn, if nothing did before.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [list] { FinishListFill(list); }, Qt::QueuedConnection);
    });
}

void HoldListFills() {
    const std::lock_guard<std::mutex> locked(TheHold().lock);
    TheHold().held = true;
}

void ReleaseListFills() {
    Hold& hold = TheHold();
    {
        const std::lock_guard<std::mutex> locked(hold.lock);
        hold.held = false;
    }
    hold.released.notify_all();
}

bool ListFillsUnderWay() {
    return !Fills().empty();
}

void FinishListFill(HWND list) {
    std::unique_ptr<Fill> fill = TakeFill(list);
    if (!fill) {
        return;
    }
    EndFill(*fill);
    if (fill->thrown) {
        std::rethrow_exception(fill->thrown);
    }
    if (!fill->keep) {
        GiveListBoxEntries(list, std::move(fill->entries.Stored().entries));
    }
    if (fill->done) {
        fill->done();
    }
}

void FinishListFills() {
    while (!Fills().empty()) {
        FinishListFill(Fills().front()->list);
    }
}

void DropListFill(HWND list) {
    std::unique_ptr<Fill> fill = TakeFill(list);
    if (fill) {
        EndFill(*fill);
    }
}
