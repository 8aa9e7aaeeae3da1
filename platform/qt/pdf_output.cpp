// SPDX-License-Identifier: GPL-3.0-or-later
// Where the PDF printer writes a job that names no file: the user chooses in a
// save dialog; under a test the seam answers.
#include "platform/qt/file_answers.h"
#include "platform/qt/printer_drivers.h"
#include "platform/qt/test_mode.h"
#include "platform/seams.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <optional>

std::string AskPdfFileName(const std::string& suggested) {
    if (std::optional<std::string> answer = TakeSaveFileAnswer()) {
        return *answer;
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
