// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs: DialogBox runs a nested loop until EndDialog. Under a test
// the queued action drives the dialog instead, and a dialog left open ends
// with IDCANCEL. When the session ends, a dialog up ends as its Cancel ends
// it, and one started then ends with IDCANCEL at once.
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/templates.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>

#include <vector>

namespace {

// The dialogs a person has up, the innermost last.
std::vector<HWND>& OpenDialogs() {
    static std::vector<HWND> dialogs;
    return dialogs;
}

// The dialog's procedure gets Cancel as from Esc; a dialog that stays up
// after it is ended with IDCANCEL all the same.
void CancelForSessionEnd(HWND dialog) {
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    if (IsWindow(dialog) && !dialog->ended) {
        dialog->ended = true;
        dialog->result = IDCANCEL;
    }
}

void RunModalLoop(HWND dialog, const char* templateName) {
    const ModalLoopScope loop;
    OpenDialogs().push_back(dialog);
    TellShownToPerson("dialog", templateName);
    MSG msg;
    while (!dialog->ended && IsWindow(dialog)) {
        if (SessionEnding()) {
            CancelForSessionEnd(dialog);
            break;
        }
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // The program is quitting: leave the quit for the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            dialog->ended = true;
            dialog->result = IDCANCEL;
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    std::erase(OpenDialogs(), dialog);
}

void RunTestDialog(HWND dialog, const char* templateName) {
    auto action = TakeDialogAction(templateName);
    if (action) {
        action(dialog);
        if (!dialog->ended && IsWindow(dialog)) {
            PumpMessages();
        }
    }
    if (!dialog->ended) {
        CountUnansweredDialog();
        dialog->ended = true;
        dialog->result = IDCANCEL;
    }
}

} // namespace

int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc) {
    const DialogTemplate* t = FindTemplate(instance, templateName);
    if (t == nullptr || QApplication::instance() == nullptr) {
        return -1;
    }
    if (SessionEnding()) {
        return IDCANCEL;
    }
    HWND dialog = BuildFromTemplate(*t, owner, dialogProc, true);
    if (dialog == nullptr) {
        return -1;
    }
    WindowObject* ownerObject = LiveWindow(owner);
    if (ownerObject != nullptr) {
        ++ownerObject->disabledByModal;
    }
    if (!dialog->ended && dialog->widget != nullptr) {
        dialog->widget->setWindowModality(Qt::ApplicationModal);
        ShowWindow(dialog, SW_SHOW);
    }
    if (InTestMode()) {
        RunTestDialog(dialog, t->name);
    } else {
        RunModalLoop(dialog, t->name);
    }
    const int result = dialog->ended ? dialog->result : IDCANCEL;
    if (IsWindow(dialog)) {
        DestroyWindow(dialog);
    }
    if (LiveWindow(owner) != nullptr) {
        --ownerObject->disabledByModal;
        if (ownerObject->widget != nullptr && ownerObject->widget->isVisible()) {
            if (InTestMode()) {
                QApplication::setActiveWindow(ownerObject->widget);
            } else {
                ownerObject->widget->activateWindow();
            }
        }
    }
    return result;
}

BOOL EndDialog(HWND dialog, int result) {
    WindowObject* d = LiveWindow(dialog);
    if (d == nullptr || d->kind != WindowKind::TopLevel) {
        return FALSE;
    }
    d->ended = true;
    d->result = result;
    if (!d->modal) {
        ShowWindow(dialog, SW_HIDE);
    } else if (!InTestMode()) {
        // The key or click that ended the dialog ran inside GetMessage, which
        // would otherwise wait on for the next event before the loop looks.
        WakeMessageLoop();
    }
    return TRUE;
}

HWND PersonsDialogInFront() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}
