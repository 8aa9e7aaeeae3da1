// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs: DialogBox runs the modal loop until EndDialog. Under a test
// the queued action is the person's deed in that loop, and a dialog left open
// ends with IDCANCEL. When the session ends, a dialog up ends as its Cancel
// ends it, and one started then ends with IDCANCEL at once.
#include "platform/qt/windows/modal_loop.h"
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
void CancelDialog(HWND dialog) {
    if (IsWindow(dialog) && !dialog->ended) {
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    if (IsWindow(dialog) && !dialog->ended) {
        dialog->ended = true;
        dialog->result = IDCANCEL;
    }
}

// A test's action for the dialog runs once, as the person's first deed; a
// dialog it leaves up ends with IDCANCEL and is counted.
void RunDialogLoop(HWND dialog, const char* templateName, QWidget* returnTo) {
    ModalWait wait;
    wait.dialog = dialog;
    wait.widget = dialog->widget;
    wait.returnTo = returnTo;
    wait.answered = [dialog] { return dialog->ended || !IsWindow(dialog); };
    wait.cancel = [dialog] { CancelDialog(dialog); };
    if (InTestMode()) {
        wait.act = [dialog, action = TakeDialogAction(templateName)]() mutable {
            if (!action) {
                return false;
            }
            const auto deed = std::move(action);
            action = nullptr;
            deed(dialog);
            return true;
        };
        wait.leave = [dialog] {
            CountUnansweredDialog();
            dialog->ended = true;
            dialog->result = IDCANCEL;
        };
    }
    OpenDialogs().push_back(dialog);
    TellShownToPerson("dialog", templateName);
    RunModalLoop(wait);
    std::erase(OpenDialogs(), dialog);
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
    QWidget* returnTo = KeyboardReturnsTo(owner);
    if (!dialog->ended && dialog->widget != nullptr) {
        dialog->widget->setWindowModality(Qt::ApplicationModal);
        ShowWindow(dialog, SW_SHOW);
    }
    // The owner has the keyboard again as the dialog goes (the loop sees to it).
    RunDialogLoop(dialog, t->name, returnTo);
    const int result = dialog->ended ? dialog->result : IDCANCEL;
    if (IsWindow(dialog)) {
        DestroyWindow(dialog);
    }
    if (LiveWindow(owner) != nullptr) {
        --ownerObject->disabledByModal;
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
    }
    return TRUE;
}

HWND PersonsDialogInFront() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}
