// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs over QFileDialog, in the modal loop: the desktop's own
// dialog for a person; Qt's own dialog under a test, where the seam's answer
// is typed into it as the person's deed.
#include "platform/file_dialogs.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/console_mode.h"
#include "platform/qt/windows/file_answers.h"
#include "platform/qt/windows/modal_loop.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<std::string>& SaveAnswer() {
    static std::optional<std::string> answer;
    return answer;
}

std::optional<std::string>& OpenAnswer() {
    static std::optional<std::string> answer;
    return answer;
}

void ForgetAnswers() {
    SaveAnswer().reset();
    OpenAnswer().reset();
}

void Queue(std::optional<std::string>& slot, const char* path) {
    static const bool hooked = (AddTestResetHook(ForgetAnswers), true);
    (void)hooked;
    slot = path != nullptr ? path : "";
}

std::optional<std::string> Take(std::optional<std::string>& slot) {
    std::optional<std::string> answer = std::move(slot);
    slot.reset();
    return answer;
}

// "CSV files (*.csv)\0*.csv\0\0" as Qt lists it: "CSV files (*.csv)".
QString QtFilter(const char* filter) {
    QStringList choices;
    for (const char* p = filter; p != nullptr && *p != '\0';) {
        const QString description = FromWindows1252(p);
        p += std::strlen(p) + 1;
        const QString patterns = QString::fromLatin1(p).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (*p != '\0')
            p += std::strlen(p) + 1;
        const QString wrapped = QStringLiteral("(") + patterns + QStringLiteral(")");
        choices << (patterns.isEmpty() || description.contains(wrapped) ? description
                                                                        : description + QLatin1Char(' ') + wrapped);
    }
    return choices.join(QStringLiteral(";;"));
}

// The folder and name the dialog opens with.
QString StartingPath(const char* suggested) {
    const QString path = QFile::decodeName(suggested != nullptr ? suggested : "");
    if (path.contains(QLatin1Char('/')))
        return path;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return path.isEmpty() ? folder : QDir(folder).filePath(path);
}

QWidget* OwnerWidget(HWND owner) {
    WindowObject* o = LiveWindow(TopLevelOf(owner));
    return o != nullptr ? o->widget.data() : nullptr;
}

void SetUp(QFileDialog& dialog, const OPENFILENAME& request, bool save) {
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.lpstrDefExt != nullptr && request.lpstrDefExt[0] != '\0')
        dialog.setDefaultSuffix(QString::fromLatin1(request.lpstrDefExt));
}

// In the suggested folder, with the suggested name filled in (a folder alone
// is opened, not offered as the name).
void StartAt(QFileDialog& dialog, const OPENFILENAME& request) {
    const QString start = StartingPath(request.lpstrFile);
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else
        dialog.selectFile(start);
}

// Save (or Open) or Cancel clicked on the dialog, as a person clicks them.
void PressAnswer(QFileDialog& dialog, bool cancel) {
    QPushButton* button = nullptr;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        const bool save = dialog.acceptMode() == QFileDialog::AcceptSave;
        button = buttons->button(cancel ? QDialogButtonBox::Cancel
                                 : save ? QDialogButtonBox::Save
                                        : QDialogButtonBox::Open);
    }
    if (button != nullptr && button->isEnabled())
        button->click();
}

// The test's answer is typed into the dialog, whose Save or Open button is
// then clicked (an empty answer clicks Cancel). The dialog's own questions
// (a file that is missing or there already) are left out: the answer stands
// for what the person finally chose.
void TypeAnswer(QFileDialog& dialog, const std::string& answer) {
    if (!answer.empty()) {
        // Typed into the name field as a person types a whole path.
        const QString typed = QFile::decodeName(answer.c_str());
        // A bare name lands in the folder the dialog opened in, as a person's does.
        if (QFileInfo(typed).isAbsolute() && QFileInfo(typed).dir().exists())
            dialog.setDirectory(QFileInfo(typed).dir());
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(typed);
        else
            dialog.selectFile(typed);
    }
    PressAnswer(dialog, answer.empty());
}

// Under a test (or with an answer queued), Qt's own dialog, which takes the
// answer as a person's typing.
void SetUpForSeam(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
}

// The dialog waits in the modal loop: the desktop's own dialog for a person.
// A queued answer is the person's deed; a dialog still up
// after it (its button was disabled, or the name was a folder, which the
// dialog opens) is cancelled and noted, and one with no answer queued is
// cancelled. The hourglass of a long job must not hide the dialog.
std::optional<QString> Ask(const OPENFILENAME& request, bool save, std::optional<std::string> answer) {
    const QPointer<QFileDialog> dialog =
        new QFileDialog(OwnerWidget(request.hwndOwner), FromWindows1252(request.lpstrTitle ? request.lpstrTitle : ""),
                        QString(), QtFilter(request.lpstrFilter));
    SetUp(*dialog, request, save);
    const bool seamAnswers = InTestMode() || answer.has_value();
    if (seamAnswers)
        SetUpForSeam(*dialog);
    StartAt(*dialog, request);
    bool finished = false;
    QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
    ModalWait wait;
    wait.widget = dialog.data();
    wait.returnTo = KeyboardReturnsTo(request.hwndOwner);
    wait.answered = [&] { return finished || dialog == nullptr; };
    wait.cancel = [&dialog] {
        if (dialog != nullptr)
            dialog->reject();
    };
    if (seamAnswers) {
        wait.act = [&dialog, &answer] {
            if (!answer || dialog == nullptr)
                return false;
            const std::string typed = *std::exchange(answer, std::nullopt);
            TypeAnswer(*dialog, typed);
            return true;
        };
        wait.leave = [&dialog, asked = answer.has_value()] {
            if (asked && dialog != nullptr)
                std::fprintf(stderr, "file dialog \"%s\": the answer could not be given; cancelled\n",
                             dialog->windowTitle().toUtf8().constData());
        };
    }
    const bool overridden = QApplication::overrideCursor() != nullptr;
    if (overridden)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    // Told once the dialog is up, inside its loop.
    QTimer::singleShot(0, dialog, [title = request.lpstrTitle] { TellShownToPerson("file", title); });
    // A copy run as a person runs it has no test's person: its queued answer
    // is posted into the loop.
    if (!InTestMode() && answer)
        QTimer::singleShot(0, dialog, [] { RunNextDeed(); });
    RunModalLoop(wait);
    if (overridden)
        QApplication::restoreOverrideCursor();
    std::optional<QString> chosen;
    if (dialog != nullptr && dialog->result() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    delete dialog.data();
    return chosen;
}

BOOL AskFileName(OPENFILENAME* request, bool save) {
    if (request == nullptr || request->lpstrFile == nullptr || request->nMaxFile == 0)
        return FALSE;
    std::optional<std::string> answer = save ? TakeSaveFileAnswer() : TakeOpenFileAnswer();
    if (SessionEnding() || QApplication::instance() == nullptr || (InConsoleMode() && !answer))
        return FALSE;
    const std::optional<QString> chosen = Ask(*request, save, std::move(answer));
    if (!chosen)
        return FALSE;
    const QByteArray path = QFile::encodeName(*chosen);
    if (static_cast<DWORD>(path.size()) >= request->nMaxFile)
        return FALSE;
    std::memcpy(request->lpstrFile, path.constData(), static_cast<std::size_t>(path.size()));
    request->lpstrFile[path.size()] = '\0';
    return TRUE;
}

} // namespace

std::optional<std::string> TakeSaveFileAnswer() {
    return Take(SaveAnswer());
}

std::optional<std::string> TakeOpenFileAnswer() {
    return Take(OpenAnswer());
}

void SetNextSaveFileName(const char* path) {
    Queue(SaveAnswer(), path);
}

void SetNextOpenFileName(const char* path) {
    Queue(OpenAnswer(), path);
}

BOOL GetOpenFileName(OPENFILENAME* request) {
    return AskFileName(request, false);
}

BOOL GetSaveFileName(OPENFILENAME* request) {
    return AskFileName(request, true);
}
