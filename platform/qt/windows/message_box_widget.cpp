// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/message_box_widget.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Builds a modal message box from the bits of its type: the lowest hex digit picks the buttons,
// the next the icon, the third the default button. A click on a button ends in Finish, which keeps
// the first answer and closes the dialog with it. Esc and the close box arrive there by way of
// reject(). In a style whose Esc answer is 0 both are refused and the box stays up.
constexpr UINT ButtonsMask = 0x000F;
constexpr UINT IconMask = 0x00F0;
constexpr UINT DefaultMask = 0x0F00;
constexpr int WidestText = 480; // pixels; longer lines wrap

struct Style {
    std::vector<std::pair<int, const char*>> buttons;
    int escapeAnswer;
};

// The buttons of each style, left to right, and what Esc and the close box give:
// Cancel where there is one, OK for a box with only OK, and nothing for Yes/No
// and Abort/Retry/Ignore, which must be answered.
Style StyleOf(UINT type) {
    switch (type & ButtonsMask) {
    case MB_OKCANCEL:
        return {{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {{{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}, 0};
    case MB_YESNOCANCEL:
        return {{{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    case MB_YESNO:
        return {{{IDYES, "&Yes"}, {IDNO, "&No"}}, 0};
    case MB_RETRYCANCEL:
        return {{{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
    default:
        return {{{IDOK, "OK"}}, IDOK};
    }
}

QStyle::StandardPixmap IconOf(UINT type) {
    switch (type & IconMask) {
    case MB_ICONHAND:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    case MB_ICONINFORMATION:
        return QStyle::SP_MessageBoxInformation;
    default:
        // Stands for "no icon": the constructor then leaves the picture out of the row.
        return QStyle::SP_CustomBase;
    }
}

// The letter after '&' in a caption, or none.
QChar MnemonicOf(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

} // namespace

MessageBoxWidget::MessageBoxWidget(QWidget* parent, const QString& text, const QString& caption, UINT type)
    : QDialog(parent), type_(type) {
    setWindowTitle(caption);
    setModal(true);
    setSizeGripEnabled(false);

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    const QStyle::StandardPixmap icon = IconOf(type);
    if (icon != QStyle::SP_CustomBase) {
        auto* picture = new QLabel(this);
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(extent, extent));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    QString shown = text;
    // The pair goes first; the other way round, "\r\n" would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* words = new QLabel(shown, this);
    // Without this the label could take a message that looks like markup for rich text.
    words->setTextFormat(Qt::PlainText);
    words->setTextInteractionFlags(Qt::NoTextInteraction);
    int widest = 0;
    const QFontMetrics metrics(words->font());
    for (const QString& line : shown.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    if (widest > WidestText) {
        words->setWordWrap(true);
        words->setFixedWidth(WidestText);
    }
    row->addWidget(words, 1);
    column->addLayout(row);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    const Style style = StyleOf(type);
    for (const auto& [id, buttonCaption] : style.buttons) {
        AddButton(id, buttonCaption);
        buttonRow->addWidget(buttons_.back().second);
    }
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    escapeAnswer_ = style.escapeAnswer;
    if (escapeAnswer_ == 0) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

    // The digit counts buttons from the left, starting at 0: 0x0100 gives 1, which is No in a
    // Yes/No box. A number past the last button, such as 3 there, falls back to the first.
    const std::size_t chosen = (type & DefaultMask) >> 8;
    default_ = buttons_[chosen < buttons_.size() ? chosen : 0].second;
    default_->setDefault(true);
    default_->setFocus();
    // Fixed before the window exists: a message box is not resized.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(sizeHint());
}

void MessageBoxWidget::AddButton(int id, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, id] { Finish(id); });
    buttons_.emplace_back(id, button);
}

// Null when the style has no button with this ID, so callers must check.
QPushButton* MessageBoxWidget::ButtonOf(int id) const {
    for (const auto& [buttonId, button] : buttons_) {
        if (buttonId == id) {
            return button;
        }
    }
    return nullptr;
}

// Takes the first of Cancel, No and Abort that the style offers: Cancel for Yes/No/Cancel, No for
// Yes/No, Abort for Abort/Retry/Ignore. A box with only OK gives IDOK.
int MessageBoxWidget::SafeAnswerOf(UINT type) {
    const Style style = StyleOf(type);
    for (const int safe : {IDCANCEL, IDNO, IDABORT}) {
        for (const auto& button : style.buttons) {
            if (button.first == safe) {
                return safe;
            }
        }
    }
    return IDOK;
}

std::vector<std::string> MessageBoxWidget::ButtonCaptions() const {
    std::vector<std::string> captions;
    for (const auto& entry : buttons_) {
        captions.push_back(entry.second->text().toStdString());
    }
    return captions;
}

void MessageBoxWidget::Finish(int id) {
    // 0 means not answered yet, so no button may have the ID 0. A second click or a late close
    // leaves the first answer as it was.
    if (answer_ != 0) {
        return;
    }
    answer_ = id;
    done(id);
}

void MessageBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // A button's underlined letter presses it, with or without Alt.
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
    // Both sides are compared in lower case, so "y" and "Y" both press "&Yes". With Ctrl or Meta
    // held, the key goes on to QDialog.
    if (plain && !event->text().isEmpty()) {
        const QChar letter = event->text().at(0).toLower();
        for (const auto& [id, button] : buttons_) {
            if (MnemonicOf(button->text()) == letter) {
                button->setFocus();
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

// QDialog's own reject() is not called, as it would close the box without setting answer_.
void MessageBoxWidget::reject() {
    if (escapeAnswer_ != 0) {
        Finish(escapeAnswer_);
    }
}

void MessageBoxWidget::closeEvent(QCloseEvent* event) {
    // Hiding the close button does not stop a close() from code, so it is refused here too while
    // the box is unanswered.
    if (answer_ == 0 && escapeAnswer_ == 0) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event); // by way of reject(): the close box answers as Esc does
}
