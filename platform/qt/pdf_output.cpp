// Where the PDF printer writes a job that names no file: the user chooses in a
// save dialog; under a test the seam answers.
#include "platform/qt/printer_drivers.h"
#include "platform/qt/test_mode.h"
#include "platform/seams.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <optional>

namespace {

std::optional<std::string>& QueuedAnswer() {
    static std::optional<std::string> answer;
    return answer;
}

void ForgetQueuedAnswer() {
    QueuedAnswer().reset();
}

} // namespace

void SetNextSaveFileName(const char* path) {
    static const bool hooked = (AddTestResetHook(ForgetQueuedAnswer), true);
    (void)hooked;
    QueuedAnswer() = path != nullptr ? path : "";
}

std::string AskPdfFileName(const std::string& suggested) {
    if (QueuedAnswer()) {
        std::string answer = *QueuedAnswer();
        QueuedAnswer().reset();
        return answer;
    }
    if (InTestMode() || QApplication::instance() == nullptr) {
        // Nobody to ask: the same as Cancel.
        return std::string();
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QStringLiteral("Save PDF File As"),
        QDir(folder).filePath(QString::fromLatin1(suggested.c_str())), QStringLiteral("PDF files (*.pdf)"));
    return chosen.toLocal8Bit().toStdString();
}
