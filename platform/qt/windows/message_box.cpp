// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the same widget and the same modal loop for a person and
// under a test. A person presses its buttons; a test's seam chooses a button
// or a key and presses it on the widget from inside that loop, so the ID
// returned is the one the widget gives.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/console_mode.h"
#include "platform/qt/windows/message_box_widget.h"
#include "platform/qt/windows/modal_loop.h"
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

// The look a test asked for runs once the box is up, before anything is
// pressed; then each queued press is one deed, until the box is answered.
bool NextDeed(MessageBoxWidget& box, const RecordedMessageBox& recorded, QWidget* activeBefore) {
    if (NextLook()) {
        const auto look = std::move(NextLook());
        NextLook() = nullptr;
        look(recorded);
        return true;
    }
    if (QueuedPresses().empty()) {
        return false;
    }
    const Press press = QueuedPresses().front();
    QueuedPresses().pop_front();
    Apply(box, press, activeBefore);
    return true;
}

// The box waits in the modal loop. Under a test it is shown on the offscreen
// screen, made the active window as a window manager would, and a box left
// up when the test's presses run out gets its default button clicked, as
// before any seam chose otherwise.
int AskPerson(HWND owner, const char* text, const QString& shown, const char* caption, UINT type) {
    const QPointer<MessageBoxWidget> box = new MessageBoxWidget(ParentOf(owner), shown, FromWindows1252(caption), type);
    QWidget* activeBefore = QApplication::activeWindow();
    QWidget* returnTo = KeyboardReturnsTo(owner);
    // The cursor of a long job must not hide the question.
    const bool overridden = QApplication::overrideCursor() != nullptr;
    if (overridden) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    box->show();
    const std::size_t index = Recorded().size();
    ModalWait wait;
    wait.widget = box.data();
    wait.returnTo = returnTo;
    wait.answered = [&box] { return box == nullptr || box->Answer() != 0; };
    wait.cancel = [&box] {
        if (box != nullptr) {
            ClickAnswer(*box, MessageBoxWidget::SafeAnswerOf(box->Type()));
        }
    };
    if (InTestMode()) {
        QApplication::setActiveWindow(box);
        box->DefaultButton()->setFocus();
        Recorded().push_back(
            RecordedMessageBox{owner, text, caption, type, 0, box->ButtonCaptions(), shown.toUtf8().toStdString()});
        wait.act = [&box, index, activeBefore] {
            const RecordedMessageBox seen = index < Recorded().size() ? Recorded()[index] : RecordedMessageBox{};
            return box != nullptr && NextDeed(*box, seen, activeBefore);
        };
        wait.leave = [&box] {
            if (box != nullptr) {
                box->DefaultButton()->click();
            }
        };
    }
    OpenBoxes().push_back(box);
    // Told once the box is up, inside its loop.
    QTimer::singleShot(0, box, [text] { TellShownToPerson("box", text); });
    RunModalLoop(wait);
    std::erase(OpenBoxes(), box.data());
    if (overridden) {
        QApplication::restoreOverrideCursor();
    }
    const int answer = box != nullptr && box->Answer() != 0 ? box->Answer() : UnaskedAnswer(type);
    delete box.data();
    if (InTestMode() && index < Recorded().size()) {
        Recorded()[index].answer = answer;
    }
    return answer;
}

// Either kind of box: the text as passed, and as the person reads it (the
// widget's text; UTF-8 bytes for standard error, kept as they are).
int ShowMessageBox(HWND owner, const char* text, bool utf8, const char* caption, UINT type) {
    const char* passed = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "Error";
    const auto toldText = [passed, utf8] {
        return utf8 ? std::string(passed) : FromWindows1252(passed).toUtf8().toStdString();
    };
    if (SessionEnding()) {
        // Nobody is left to answer; what it said goes where the session's
        // messages go.
        TellStandardError(toldText(), shownCaption);
        return MessageBoxWidget::SafeAnswerOf(type);
    }
    if (InConsoleMode() && !InTestMode()) {
        TellStandardError(toldText(), shownCaption);
        return UnaskedAnswer(type);
    }
    if (QApplication::instance() == nullptr) {
        return UnaskedAnswer(type);
    }
    return AskPerson(owner, passed, utf8 ? QString::fromUtf8(passed) : FromWindows1252(passed), shownCaption, type);
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return ShowMessageBox(owner, text, false, caption, type);
}

int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type) {
    return ShowMessageBox(owner, text, true, caption, type);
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

bool AnswerPersonsMessageBox(int answer) {
    if (OpenBoxes().empty()) {
        return false;
    }
    MessageBoxWidget& box = *OpenBoxes().back();
    ClickAnswer(box, answer);
    return box.Answer() != 0;
}

bool PressOnPersonsMessageBox(UINT virtualKey) {
    if (OpenBoxes().empty()) {
        return false;
    }
    PressKey(*OpenBoxes().back(), virtualKey, nullptr);
    return true;
}

bool ClosePersonsMessageBox() {
    if (OpenBoxes().empty()) {
        return false;
    }
    OpenBoxes().back()->close();
    return true;
}
