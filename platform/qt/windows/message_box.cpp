// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the same widget for a person and under a test. A person
// presses its buttons; a test's seam chooses a button or a key and presses it
// on the widget, so the ID returned is the one the widget gives.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/console_mode.h"
#include "platform/qt/windows/message_box_widget.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/user_keys.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

namespace {

constexpr UINT ButtonsMask = 0x000F;

// What the seam does to the next box: click the button of an answer, press a
// key on it, or click its close box.
struct Press {
    enum class Kind { Click, Key, CloseBox } kind;
    int answerOrKey;
};

std::deque<Press>& QueuedPresses() {
    static std::deque<Press> presses;
    return presses;
}

std::vector<RecordedMessageBox>& Recorded() {
    static std::vector<RecordedMessageBox> boxes;
    return boxes;
}

int beeps = 0;

// The boxes a person has up, the innermost last.
std::vector<MessageBoxWidget*>& OpenBoxes() {
    static std::vector<MessageBoxWidget*> boxes;
    return boxes;
}

void ClickAnswer(MessageBoxWidget& box, int answer) {
    if (QPushButton* button = box.ButtonOf(answer)) {
        button->setFocus();
        button->click();
    }
}

std::function<void(const RecordedMessageBox&)>& NextLook() {
    static std::function<void(const RecordedMessageBox&)> look;
    return look;
}

// What a box answers when nobody can be asked: OK, or No for a question.
int UnaskedAnswer(UINT type) {
    return (type & ButtonsMask) == MB_YESNO ? IDNO : IDOK;
}

QWidget* ParentOf(HWND owner) {
    WindowObject* o = LiveWindow(TopLevelOf(owner));
    return o != nullptr ? o->widget.data() : nullptr;
}

// A key is let go after its press has done its work: once the box is
// answered, over the window that was active before it.
void PressKey(MessageBoxWidget& box, UINT key, QWidget* activeBefore) {
    QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    QPointer<QWidget> pressed(target);
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(key), Qt::NoModifier, TextOfKey(key, false));
    QApplication::sendEvent(target, &press);
    if (box.Answer() != 0 && activeBefore != nullptr) {
        QApplication::setActiveWindow(activeBefore);
    }
    SendKeyRelease(pressed, QtKeyOf(key), TextOfKey(key, false), Qt::NoModifier);
}

void Apply(MessageBoxWidget& box, const Press& press, QWidget* activeBefore) {
    switch (press.kind) {
    case Press::Kind::Click:
        if (QPushButton* button = box.ButtonOf(press.answerOrKey)) {
            button->setFocus();
            button->click();
        } else {
            std::fprintf(stderr, "message box \"%s\": no button answers %d\n", box.windowTitle().toUtf8().constData(),
                         press.answerOrKey);
        }
        break;
    case Press::Kind::Key:
        PressKey(box, static_cast<UINT>(press.answerOrKey), activeBefore);
        break;
    case Press::Kind::CloseBox:
        box.close();
        break;
    }
}

// Under a test: the box is shown on the offscreen screen, the look runs while
// it is up, then the queued presses act on it until it is answered. A box
// left up when they run out gets its default button clicked, as before any
// seam chose otherwise.
int PressInTest(HWND owner, const char* text, const char* caption, UINT type) {
    MessageBoxWidget box(ParentOf(owner), FromWindows1252(text), FromWindows1252(caption), type);
    QWidget* activeBefore = QApplication::activeWindow();
    box.show();
    QApplication::setActiveWindow(&box);
    box.DefaultButton()->setFocus();

    const std::size_t index = Recorded().size();
    Recorded().push_back(RecordedMessageBox{owner, text, caption, type, 0, box.ButtonCaptions()});
    if (NextLook()) {
        const auto look = std::move(NextLook());
        NextLook() = nullptr;
        const RecordedMessageBox seen = Recorded()[index];
        look(seen);
    }
    while (box.Answer() == 0 && !QueuedPresses().empty()) {
        const Press press = QueuedPresses().front();
        QueuedPresses().pop_front();
        Apply(box, press, activeBefore);
    }
    if (box.Answer() == 0) {
        box.DefaultButton()->click();
    }
    Recorded()[index].answer = box.Answer();
    if (activeBefore != nullptr) {
        QApplication::setActiveWindow(activeBefore);
    }
    return box.Answer();
}

int AskPerson(HWND owner, const char* text, const char* caption, UINT type) {
    MessageBoxWidget box(ParentOf(owner), FromWindows1252(text), FromWindows1252(caption), type);
    // The cursor of a long job must not hide the question.
    const bool overridden = QApplication::overrideCursor() != nullptr;
    if (overridden) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    const ModalLoopScope loop;
    OpenBoxes().push_back(&box);
    // Told once the box is up, inside its loop.
    QTimer::singleShot(0, &box, [text] { TellShownToPerson("box", text); });
    box.exec();
    std::erase(OpenBoxes(), &box);
    if (overridden) {
        QApplication::restoreOverrideCursor();
    }
    return box.Answer() != 0 ? box.Answer() : UnaskedAnswer(type);
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    const char* shownText = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "Error";
    if (SessionEnding()) {
        // Nobody is left to answer; what it said goes where the session's
        // messages go.
        TellStandardError(shownText, shownCaption);
        return MessageBoxWidget::SafeAnswerOf(type);
    }
    if (InTestMode()) {
        return PressInTest(owner, shownText, shownCaption, type);
    }
    if (InConsoleMode()) {
        TellStandardError(shownText, shownCaption);
        return UnaskedAnswer(type);
    }
    if (QApplication::instance() == nullptr) {
        return UnaskedAnswer(type);
    }
    return AskPerson(owner, shownText, shownCaption, type);
}

void SetNextMessageBoxAnswer(int answer) {
    QueuedPresses().push_back(Press{Press::Kind::Click, answer});
}

void PressOnNextMessageBox(UINT virtualKey) {
    QueuedPresses().push_back(Press{Press::Kind::Key, static_cast<int>(virtualKey)});
}

void CloseNextMessageBox() {
    QueuedPresses().push_back(Press{Press::Kind::CloseBox, 0});
}

const std::vector<RecordedMessageBox>& RecordedMessageBoxes() {
    return Recorded();
}

void ClearRecordedMessageBoxes() {
    Recorded().clear();
    QueuedPresses().clear();
    NextLook() = nullptr;
    beeps = 0;
}

void WhileNextMessageBoxIsUp(std::function<void(const RecordedMessageBox& box)> look) {
    NextLook() = std::move(look);
}

void MessageBeep(UINT) {
    if (InTestMode()) {
        ++beeps;
    } else if (QApplication::instance() != nullptr) {
        QApplication::beep();
    }
}

int RecordedBeeps() {
    return beeps;
}

void AnswerOpenMessageBoxesSafely() {
    const std::vector<MessageBoxWidget*> boxes = OpenBoxes();
    for (MessageBoxWidget* box : boxes) {
        ClickAnswer(*box, MessageBoxWidget::SafeAnswerOf(box->Type()));
    }
}

bool AnswerPersonsMessageBox(int answer) {
    if (OpenBoxes().empty()) {
        return false;
    }
    MessageBoxWidget& box = *OpenBoxes().back();
    ClickAnswer(box, answer);
    return box.Answer() != 0;
}
