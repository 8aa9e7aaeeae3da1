// Message boxes: a QMessageBox for a person, the seam's answer under a test.
#include "platform/qt/console_mode.h"
#include "platform/qt/test_mode.h"
#include "platform/qt/text_encoding.h"
#include "platform/qt/window_object.h"
#include "platform/seams.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include <functional>
#include <vector>

namespace {

constexpr UINT ButtonsMask = 0x000F;
constexpr UINT IconMask = 0x00F0;

// Answers are taken from the front in the order they were set, one for each box shown in test
// mode. Once the queue is empty, MessageBox falls back to DefaultAnswer.
std::deque<int>& QueuedAnswers() {
    static std::deque<int> answers;
    return answers;
}

std::vector<RecordedMessageBox>& Recorded() {
    static std::vector<RecordedMessageBox> boxes;
    return boxes;
}

// Holds at most one callback: setting another before a box comes up replaces the first, and the
// box that runs it also clears it.
std::function<void(const RecordedMessageBox&)>& NextLook() {
    static std::function<void(const RecordedMessageBox&)> look;
    return look;
}

// A test gets this answer when nothing is queued. The console and no-application paths use it only
// to tell a yes/no box from the others.
int DefaultAnswer(UINT type) {
    return (type & ButtonsMask) == MB_YESNO ? IDYES : IDOK;
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & IconMask) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int AskPerson(HWND owner, const char* text, const char* caption, UINT type) {
    // With no live top-level window, or when its widget is already gone, the parent is null and
    // the box stands alone.
    WindowObject* o = LiveWindow(TopLevelOf(owner));
    QWidget* parent = o != nullptr ? o->widget.data() : nullptr;
    QMessageBox box(IconOf(type), FromWindows1252(caption), FromWindows1252(text), QMessageBox::NoButton, parent);
    // Plain text keeps Qt from reading a message with "<" in it as HTML.
    box.setTextFormat(Qt::PlainText);
    switch (type & ButtonsMask) {
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // The cursor of a long job must not hide the question.
    const bool overridden = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow is laid over the busy cursor and the restore
    // after exec() brings that one back. Push and pop must stay paired.
    if (overridden) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    const int chosen = box.exec();
    if (overridden) {
        QApplication::restoreOverrideCursor();
    }
    switch (chosen) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return (type & ButtonsMask) == MB_YESNO ? IDNO : (type & ButtonsMask) == MB_OKCANCEL ? IDCANCEL : IDOK;
    }
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    const char* shownText = text != nullptr ? text : "";
    // Only a null caption becomes "Error"; an empty one stays empty.
    const char* shownCaption = caption != nullptr ? caption : "Error";
    if (InTestMode()) {
        int answer = DefaultAnswer(type);
        if (!QueuedAnswers().empty()) {
            answer = QueuedAnswers().front();
            QueuedAnswers().pop_front();
        }
        // The record is made before the look runs, with the answer already settled. An answer
        // queued from inside the look therefore goes to the next box, not to this one.
        Recorded().push_back(RecordedMessageBox{owner, shownText, shownCaption, type, answer});
        if (NextLook()) {
            // The callback is taken out and cleared before it runs, so a look set from inside it
            // stays in place for the next box instead of being wiped afterwards.
            const auto look = std::move(NextLook());
            NextLook() = nullptr;
            look(Recorded().back());
        }
        return answer;
    }
    if (InConsoleMode()) {
        TellStandardError(shownText, shownCaption);
        // With nobody to decide, a yes/no question is answered No, the opposite of the test
        // default. Other button sets give IDOK.
        return DefaultAnswer(type) == IDYES ? IDNO : IDOK;
    }
    // Qt widgets can't be created without a QApplication, so the message is not shown and the
    // answer is the same as in console mode.
    if (QApplication::instance() == nullptr) {
        return DefaultAnswer(type) == IDYES ? IDNO : IDOK;
    }
    return AskPerson(owner, shownText, shownCaption, type);
}

void SetNextMessageBoxAnswer(int answer) {
    QueuedAnswers().push_back(answer);
}

const std::vector<RecordedMessageBox>& RecordedMessageBoxes() {
    return Recorded();
}

// Drops unused answers and a waiting look along with the records, so none of them reaches a later
// box.
void ClearRecordedMessageBoxes() {
    Recorded().clear();
    QueuedAnswers().clear();
    NextLook() = nullptr;
}

void WhileNextMessageBoxIsUp(std::function<void(const RecordedMessageBox& box)> look) {
    NextLook() = std::move(look);
}

void MessageBeep(UINT) {
    if (QApplication::instance() != nullptr && !InTestMode()) {
        QApplication::beep();
    }
}
