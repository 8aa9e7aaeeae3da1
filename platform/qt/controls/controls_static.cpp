// SPDX-License-Identifier: GPL-3.0-or-later
// Static controls: texts (left, centred, right) and frames and rectangles.
// What each deed of a person tells the parent: static_contract.cpp.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

DWORD StaticType(DWORD style) {
    return style & 0x1F;
}

class FrameControl : public QWidget {
public:
    FrameControl(QWidget* parent, DWORD type) : QWidget(parent), type_(type) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool black = type_ == SS_BLACKFRAME || type_ == SS_BLACKRECT;
        const QColor colour = black ? QColor(0, 0, 0) : QColor(128, 128, 128);
        if (type_ == SS_BLACKRECT || type_ == SS_GRAYRECT) {
            painter.fillRect(rect(), colour);
            return;
        }
        painter.setPen(colour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    DWORD type_;
};

// A screen reader passes over frames and lines: they draw, they say nothing.
// A frame is a grouping, not a border, which readers take for a window.
QAccessibleInterface* FrameAccessible(const QString& className, QObject* object) {
    auto* frame = dynamic_cast<FrameControl*>(object);
    if (frame == nullptr || className != QLatin1String("QWidget")) {
        return nullptr;
    }
    const bool line = frame->height() <= 2 || frame->width() <= 2;
    return new QAccessibleWidget(frame, line ? QAccessible::Separator : QAccessible::Grouping);
}

class TextControl : public QLabel {
public:
    TextControl(QWidget* parent, bool mnemonic) : QLabel(parent), mnemonic_(mnemonic) {}
    void SetProgramText(const QString& text, bool asItIs = false) {
        programText_ = text;
        setText(mnemonic_ && !asItIs ? WithoutMnemonic(text) : text);
    }
    const QString& ProgramText() const { return programText_; }

private:
    bool mnemonic_;
    QString programText_;
};

} // namespace

bool SetStaticTextUtf8(QWidget* widget, const char* text) {
    auto* label = dynamic_cast<TextControl*>(widget);
    if (label == nullptr || text == nullptr)
        return false;
    // A path is no caption: an "&" in it is shown.
    label->SetProgramText(QString::fromUtf8(text), true);
    return true;
}

namespace {

LRESULT StaticMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = dynamic_cast<TextControl*>(control->widget.data());
    switch (message) {
    case WM_SETTEXT:
        if (label != nullptr) {
            label->SetProgramText(FromWindows1252(reinterpret_cast<const char*>(lParam)));
        }
        return TRUE;
    case WM_GETTEXT:
        return CopyOut(label != nullptr ? ToWindows1252(label->ProgramText()) : std::string(),
                       reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return label != nullptr ? label->ProgramText().size() : 0;
    default:
        return 0;
    }
}

// A label one line high does not wrap its words. The stand-in font runs a
// little wider than the original's, so a left-aligned text that would not fit
// may take a few more pixels to its right rather than lose its last letters.
void FitOneLineLabel(QLabel* label, const QRect& pixels, DWORD type) {
    const QFontMetrics metrics(label->font());
    const bool oneLine = pixels.height() < 2 * metrics.height();
    label->setWordWrap(!oneLine);
    if (!oneLine || type != SS_LEFT) {
        return;
    }
    const int needed = metrics.horizontalAdvance(label->text());
    const int room = pixels.width() + pixels.width() / 4;
    if (needed > pixels.width()) {
        label->resize(std::min(needed, room), pixels.height());
    }
}

} // namespace

QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                shown.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        shown.append(text.at(i));
    }
    return shown;
}

HWND CreateStaticControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    const DWORD type = StaticType(c.style);
    QWidget* widget = nullptr;
    if (type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_BLACKRECT || type == SS_GRAYRECT) {
        static const bool factoryInstalled = (QAccessible::installFactory(FrameAccessible), true);
        (void)factoryInstalled;
        widget = new FrameControl(dialog->widget, type);
    } else {
        auto* label = new TextControl(dialog->widget, (c.style & SS_NOPREFIX) == 0);
        label->SetProgramText(FromWindows1252(c.text));
        label->setAlignment(type == SS_CENTER  ? Qt::AlignHCenter | Qt::AlignTop
                            : type == SS_RIGHT ? Qt::AlignRight | Qt::AlignTop
                                               : Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setMargin(0);
        label->setIndent(0);
        widget = label;
    }
    widget->setGeometry(pixels);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        FitOneLineLabel(label, pixels, type);
    }
    widget->setFocusPolicy(Qt::NoFocus);
    // Statics let the pointer through to what lies under them: a frame drawn
    // around buttons must not take their clicks.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    HWND window = RegisterWindow(widget, WindowKind::Static);
    window->control = StaticMessage;
    return window;
}
