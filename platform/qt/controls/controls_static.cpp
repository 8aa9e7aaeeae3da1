// SPDX-License-Identifier: GPL-3.0-or-later
// Static controls: texts (left, centred, right) and frames and rectangles.
// What each deed of a person tells the parent: static_contract.cpp.
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace {

// Creates the controls that only display: text labels, and frames or filled rectangles painted by
// hand. CreateStaticControl reads the kind from the low five style bits, builds a TextControl or a
// FrameControl, and attaches StaticMessage, which serves both. A label keeps the program's text
// apart from the text on show, so that reading it back returns the ampersands. Statics take
// neither focus nor mouse clicks.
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
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size.
        // Shrinking by 1 keeps them inside: a widget 100 wide is outlined on columns 0 to 99.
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

// Whether the text has a mnemonic: an '&' before anything but another '&'.
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&')) {
                return true;
            }
            ++i;
        }
    }
    return false;
}

// A text's mnemonic ('&' before a letter) is shown underlined, and Alt with
// that letter gives the focus to the control that follows the text in the
// template, as a person reaches a field by its label; the focus comes as the
// dialog's own, so an edit's whole text is selected. It never presses a
// button: a label only leads the way.
class TextControl : public QLabel {
public:
    TextControl(QWidget* parent, bool mnemonic) : QLabel(parent), mnemonic_(mnemonic) {}
    void SetProgramText(const QString& text, bool asItIs = false) {
        programText_ = text;
        asItIs_ = asItIs;
        ShowText();
    }
    const QString& ProgramText() const { return programText_; }
    // The label's mnemonic leads to the controls after it; without one to
    // lead to, its letter is shown plain.
    void LeadsTo(QWidget* next) {
        next_ = next;
        ShowText();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            GiveFocusOnward();
            return true;
        }
        return QLabel::event(event);
    }

private:
    void ShowText() {
        const bool marks = mnemonic_ && !asItIs_;
        const bool leads = marks && next_ != nullptr && HasMnemonic(programText_);
        setBuddy(nullptr);
        setText(leads ? programText_ : marks ? WithoutMnemonic(programText_) : programText_);
        if (leads) {
            setBuddy(next_);
        }
    }
    // The first control after the label that can take the focus now: an
    // enabled, shown control that is no text or frame, in template order.
    void GiveFocusOnward() {
        HWND label = OwnWindow(this);
        HWND dialog = label != nullptr ? label->parent : nullptr;
        if (dialog == nullptr) {
            return;
        }
        const auto self = std::find(dialog->children.begin(), dialog->children.end(), label);
        for (auto at = self; at != dialog->children.end(); ++at) {
            HWND control = *at;
            QWidget* widget = LiveWindow(control) != nullptr ? control->widget.data() : nullptr;
            if (control == label || control->kind == WindowKind::Static || widget == nullptr || !widget->isEnabled() ||
                widget->isHidden() || widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }

    bool mnemonic_;
    bool asItIs_ = false; // a path or a name, whose '&' is no mnemonic
    QString programText_;
    QPointer<QWidget> next_;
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
    // Null for a frame, which has no text: setting one is ignored yet answered TRUE, and reading
    // gives an empty string.
    auto* label = dynamic_cast<TextControl*>(control->widget.data());
    switch (message) {
    case WM_SETTEXT:
        if (label != nullptr) {
            // The label keeps the size and wrapping it got at creation; FitOneLineLabel is not run
            // again for a new text.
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
    // With a font 16 pixels high, a box of 20 is one line and a box of 32 wraps.
    const bool oneLine = pixels.height() < 2 * metrics.height();
    label->setWordWrap(!oneLine);
    // Centred and right-aligned texts are left alone, since widening the box to the right would
    // shift them.
    if (!oneLine || type != SS_LEFT) {
        return;
    }
    const int needed = metrics.horizontalAdvance(label->text());
    // Growth stops at a quarter of the width. In a box 100 wide, a text needing 110 gets 110, one
    // needing 140 gets 125, and one needing 90 changes nothing.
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
            // A doubled ampersand stands for a real one and a single one is dropped, even at the
            // end of the text: "Save && &Exit" becomes "Save & Exit".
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
        // A static local is initialised once, so the factory is installed with the first frame and
        // not again for later ones.
        static const bool factoryInstalled = (QAccessible::installFactory(FrameAccessible), true);
        (void)factoryInstalled;
        widget = new FrameControl(dialog->widget, type);
    } else {
        auto* label = new TextControl(dialog->widget, (c.style & SS_NOPREFIX) == 0);
        label->SetProgramText(FromWindows1252(c.text));
        label->setAlignment(type == SS_CENTER  ? Qt::AlignHCenter | Qt::AlignTop
                            : type == SS_RIGHT ? Qt::AlignRight | Qt::AlignTop
                                               : Qt::AlignLeft | Qt::AlignTop);
        // Without this QLabel guesses the format, and a text that looks like HTML would be
        // rendered as markup.
        label->setTextFormat(Qt::PlainText);
        label->setMargin(0);
        label->setIndent(0);
        widget = label;
    }
    widget->setGeometry(pixels);
    // Has to follow setGeometry, which would otherwise undo the widening. For a frame the cast
    // gives null and the step is skipped.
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

void LinkLabelsToFollowers(HWND dialog) {
    for (auto at = dialog->children.begin(); at != dialog->children.end(); ++at) {
        auto* label = dynamic_cast<TextControl*>((*at)->widget.data());
        if (label == nullptr) {
            continue;
        }
        const auto follower = std::find_if(std::next(at), dialog->children.end(), [](HWND control) {
            return control->kind != WindowKind::Static && control->widget != nullptr;
        });
        label->LeadsTo(follower != dialog->children.end() ? (*follower)->widget.data() : nullptr);
    }
}
