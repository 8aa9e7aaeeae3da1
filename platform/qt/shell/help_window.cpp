// SPDX-License-Identifier: GPL-3.0-or-later
// WinHelp: the program's own help window, showing the topics of the resource
// module by keyword. HELP_QUIT closes it. In test mode the calls are recorded
// and no window opens.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/running_module.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"
#include "platform/shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <QWindow>

#include <strings.h>

namespace {

const ModuleObject* runningModule = nullptr;

std::vector<RecordedHelpCall>& HelpCalls() {
    static std::vector<RecordedHelpCall> calls;
    return calls;
}

void ForgetHelpCalls() {
    HelpCalls().clear();
}

// Paragraphs are separated by blank lines; a paragraph whose lines start with
// "- " is a list.
QString TopicHtml(const HelpTopic& topic) {
    QString html = "<h2>" + FromWindows1252(topic.title).toHtmlEscaped() + "</h2>";
    const QStringList paragraphs = FromWindows1252(topic.body).split("\n\n", Qt::SkipEmptyParts);
    for (const QString& paragraph : paragraphs) {
        const QStringList lines = paragraph.split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty() && lines.front().startsWith("- ")) {
            html += "<ul>";
            for (const QString& line : lines)
                html += "<li>" + line.mid(2).toHtmlEscaped() + "</li>";
            html += "</ul>";
        } else {
            html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
        }
    }
    return html;
}

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const ModuleObject* module) : module_(module) {
        setWindowTitle(QString::fromLatin1(module->name) + " Help");
        auto* layout = new QHBoxLayout(this);
        topics_ = new QListWidget(this);
        text_ = new QTextBrowser(this);
        topics_->setMaximumWidth(160);
        layout->addWidget(topics_);
        layout->addWidget(text_, 1);
        for (std::size_t i = 0; i < module->helpTopicCount; ++i)
            topics_->addItem(FromWindows1252(module->helpTopics[i].title));
        connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) { ShowTopic(row); });
        // Esc closes it, also where no window manager gives it a close button.
        new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
        resize(620, 460);
    }

    // The window to give the keyboard back to when the help closes.
    void ReturnTo(QWidget* window) {
        if (window != nullptr && window != this)
            returnTo_ = window;
    }

    void ShowKeyword(const char* keyword) {
        int row = 0;
        for (std::size_t i = 0; i < module_->helpTopicCount; ++i) {
            if (keyword != nullptr && strcasecmp(module_->helpTopics[i].keyword, keyword) == 0)
                row = static_cast<int>(i);
        }
        topics_->setCurrentRow(row);
        ShowTopic(row);
    }

protected:
    // Where no window manager hands the focus on, the window the help was
    // opened from would be left without the keyboard.
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (!returnTo_.isNull() && returnTo_->isVisible())
            returnTo_->activateWindow();
    }

private:
    void ShowTopic(int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < module_->helpTopicCount)
            text_->setHtml(TopicHtml(module_->helpTopics[row]));
    }

    const ModuleObject* module_;
    QListWidget* topics_;
    QTextBrowser* text_;
    QPointer<QWidget> returnTo_;
};

QPointer<HelpWindow>& OpenHelpWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

void SetRunningModule(const ModuleObject* module) {
    runningModule = module;
}
const ModuleObject* RunningModule() {
    return runningModule;
}

BOOL WinHelp(HWND window, const char* helpFile, UINT command, const char* data) {
    static const bool hooked = (AddTestResetHook(ForgetHelpCalls), true);
    (void)hooked;
    if (InTestMode()) {
        HelpCalls().push_back(
            {window, helpFile != nullptr ? helpFile : "", command, command == HELP_KEY && data ? data : ""});
        return TRUE;
    }
    QPointer<HelpWindow>& open = OpenHelpWindow();
    if (command == HELP_QUIT) {
        delete open.data();
        return TRUE;
    }
    if (command != HELP_KEY || runningModule == nullptr || runningModule->helpTopicCount == 0)
        return FALSE;
    if (open.isNull())
        open = new HelpWindow(runningModule);
    open->ReturnTo(QApplication::activeWindow());
    open->ShowKeyword(data);
    open->show();
    TellShownToPerson("help", data);
    // A dialog's Help button opens help while the dialog is modal, and a
    // modal window blocks every window but its own transients: the help
    // window becomes the dialog's, so it can be read and scrolled meanwhile.
    if (QWindow* handle = open->windowHandle())
        handle->setTransientParent(QGuiApplication::modalWindow());
    open->raise();
    open->activateWindow();
    return TRUE;
}

const std::vector<RecordedHelpCall>& RecordedHelpCalls() {
    return HelpCalls();
}
