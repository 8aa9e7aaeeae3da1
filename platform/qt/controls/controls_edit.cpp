// SPDX-License-Identifier: GPL-3.0-or-later
// Edit controls: QLineEdit for a single line, QPlainTextEdit for ES_MULTILINE.
// Lines of a multi-line edit end in CR LF at the program's side; a text the
// user has not edited comes back as the program set it, lone CR and LF and all.
// What each deed of a person tells the parent: edit_contract.cpp.
#include "platform/qt/controls/closest_letters.h"
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/controls/typing_limit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <cstring>

namespace {

class LineEditControl : public QLineEdit {
public:
    LineEditControl(QWidget* parent) : QLineEdit(parent), validator_(new TypingValidator(this)) {
        setValidator(validator_);
        validator_->OnRefused([this] { TellCharacterRefused(OwnWindow(this), EN_CHARREFUSED); });
        setMaxLength(32767);
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            validator_->Accepted(text.size());
            // Qt also reports a change when a refused character leaves the text as it was.
            if (text != shown_) {
                shown_ = text;
                NotifyParent(OwnWindow(this), EN_CHANGE);
            }
        });
    }
    TypingValidator* validator_;

private:
    QString shown_;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        NotifyParent(OwnWindow(this), EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        NotifyParent(OwnWindow(this), EN_KILLFOCUS);
    }
};

// The length of a text as the program counts it: a line break is CR LF.
qsizetype ProgramLength(const QString& text) {
    // Qt holds a break as one LF, so each LF counts once more: "a\nb" gives 3 + 1 = 4, the size of
    // a, CR, LF, b.
    return text.size() + text.count(QLatin1Char('\n'));
}

class TextEditControl : public QPlainTextEdit {
public:
    TextEditControl(QWidget* parent, bool enterMakesNewLine)
        : QPlainTextEdit(parent), enterNewLine_(enterMakesNewLine) {
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            // Qt may tell of one new line twice; the parent hears of each change once.
            const QString now = document()->toRawText();
            if (now != shown_) {
                shown_ = now;
                NotifyParent(OwnWindow(this), EN_CHANGE);
            }
        });
    }
    int limit_ = DefaultTextLimit;

    void SetProgramText(const char* bytes);
    // The program's text: as it was set while what is shown is what it showed.
    std::string ProgramText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (isEnter && !enterNewLine_) {
            // An ignored key event travels on to the parent widget, so the dialog can act on
            // Enter.
            event->ignore();
            return;
        }
        const QString typed = isEnter ? QStringLiteral("\n") : event->text();
        // Arrows, Backspace and Ctrl combinations carry no text or a control character; they skip
        // the checks and reach the base class. Looking at the first UCS-4 code point keeps a
        // surrogate pair in one piece.
        const bool insertsText = isEnter || (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front()));
        if (insertsText) {
            // A letter the code page lacks goes in as its closest letter.
            const QString storable = Storable(typed);
            // An empty result must stop here: inserting it further down would still delete the
            // selected text. Accepting the event keeps the refused key from travelling to the
            // parent.
            if (storable.isEmpty() || !Fits(storable)) {
                event->accept();
                return;
            }
            // The base class would insert the event's own text, so a substituted letter has to be
            // inserted here and the event ended.
            if (storable != typed) {
                insertPlainText(storable);
                event->accept();
                return;
            }
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        const QString storable = Storable(event->commitString());
        // A commit that does not fit is dropped whole, not cut to the room left.
        if (!Fits(storable)) {
            event->accept();
            return;
        }
        if (storable != event->commitString()) {
            // The event is rebuilt with the substituted commit text; the preedit text, attributes
            // and replacement range are carried over so that the composition goes on as before.
            QInputMethodEvent kept(event->preeditString(), event->attributes());
            kept.setCommitString(storable, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&kept);
            return;
        }
        QPlainTextEdit::inputMethodEvent(event);
    }
    // Qt calls this for pasted and for dropped content. As with a commit, text over the limit is
    // refused whole.
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr || !source->hasText()) {
            return;
        }
        const QString storable = Storable(source->text());
        if (!Fits(storable)) {
            return;
        }
        QMimeData kept;
        kept.setText(storable);
        QPlainTextEdit::insertFromMimeData(&kept);
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        NotifyParent(OwnWindow(this), EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        NotifyParent(OwnWindow(this), EN_KILLFOCUS);
    }

private:
    // The text as it can be stored; a character refused is told of.
    QString Storable(const QString& typed) {
        const StorableText storable = ClosestWindows1252(typed);
        if (storable.refused > 0) {
            TellCharacterRefused(OwnWindow(this), EN_CHARREFUSED);
        }
        return storable.text;
    }
    // Whether typing the text in place of the selection stays within the limit.
    bool Fits(const QString& typed) const {
        if (!FitsWindows1252(typed)) {
            return false;
        }
        const qsizetype now = ProgramLength(toPlainText());
        const qsizetype replaced = ProgramLength(textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
        const qsizetype after = now - replaced + ProgramLength(typed);
        return after <= limit_ || after <= now;
    }
    bool enterNewLine_;
    std::string set_;
    QString shownForSet_;
    QString shown_;
};

// Every kind of line end (CR LF, a lone LF, a lone CR) is shown as a line break.
QString FromProgramLines(const char* text) {
    QString s = FromWindows1252(text);
    // CR LF has to go first; replacing lone CRs before it would turn each pair into two breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Expects LF as the only line end, as ShownLines delivers it; a CR already before an LF would be
// doubled.
std::string ToProgramLines(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToWindows1252(text);
}

// The text as shown, its paragraphs joined by LF. Unlike toPlainText, it
// keeps a no-break space as it is.
QString ShownLines(const QTextDocument* document) {
    // Raw text marks paragraphs with U+2029 and breaks within a paragraph, such as Shift+Enter
    // makes, with U+2028. Both become LF.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TextEditControl::SetProgramText(const char* bytes) {
    // Null counts as an empty text.
    set_ = bytes != nullptr ? bytes : "";
    setPlainText(FromProgramLines(set_.c_str()));
    // Read back from the document, not taken from the converted string, so that the later
    // comparison is between two results of ShownLines.
    shownForSet_ = ShownLines(document());
}

std::string TextEditControl::ProgramText() const {
    const QString shown = ShownLines(document());
    // If the program set "a\nb" and nothing changed, those 3 bytes come back. After a "c" is typed
    // at the end the result is "a\r\nbc", 6 bytes. Undoing the edit by hand brings the set bytes
    // back.
    return shown == shownForSet_ ? set_ : ToProgramLines(shown);
}

LRESULT LineEditMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast relies on CreateEditControl attaching this handler to LineEditControl widgets
    // alone.
    auto* edit = static_cast<LineEditControl*>(control->widget.data());
    if (edit == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT: {
        // The program's text counts as accepted before the edit validates it,
        // so a text longer than the limit can still be shortened by typing.
        const QString text = FromWindows1252(reinterpret_cast<const char*>(lParam));
        edit->validator_->Accepted(text.size());
        edit->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        edit->setCursorPosition(0);
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(ToWindows1252(edit->text()), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return edit->text().size();
    case EM_LIMITTEXT:
        edit->validator_->SetLimit(LimitFromMessage(wParam));
        return 0;
    case EM_SETSEL: {
        // The narrowing to int turns a -1 passed in wParam back into a negative number.
        const int start = static_cast<int>(wParam);
        const int end = static_cast<int>(lParam);
        if (start < 0) {
            edit->deselect();
        } else {
            // A negative or too large end means the end of the text: (0, -1) on "hello" selects 5
            // characters, (1, 3) selects 2.
            const int last = (end < 0 || end > edit->text().size()) ? static_cast<int>(edit->text().size()) : end;
            edit->setSelection(start, last - start);
        }
        return 0;
    }
    case EM_SETREADONLY:
        edit->setReadOnly(wParam != 0);
        return TRUE;
    case EM_GETLINECOUNT:
        return 1;
    case EM_GETLINE: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr) {
            return 0;
        }
        // On entry the buffer's first WORD holds its capacity, which must be read before the text
        // overwrites it. With room 4, "hello" is copied as "hell" and 4 is returned; no
        // terminating zero is written.
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof room);
        const std::string text = ToWindows1252(edit->text());
        const std::size_t count = std::min<std::size_t>(room, text.size());
        std::memcpy(buffer, text.data(), count);
        return static_cast<LRESULT>(count);
    }
    default:
        return 0;
    }
}

LRESULT TextEditMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit = static_cast<TextEditControl*>(control->widget.data());
    if (edit == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT:
        edit->SetProgramText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyOut(edit->ProgramText(), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(edit->ProgramText().size());
    case EM_LIMITTEXT:
        edit->limit_ = LimitFromMessage(wParam);
        return 0;
    case EM_SETSEL: {
        QTextCursor cursor = edit->textCursor();
        // characterCount includes the final paragraph separator, so the last valid cursor position
        // is one less.
        const int length = edit->document()->characterCount() - 1;
        const int start = static_cast<int>(wParam);
        const int end = static_cast<int>(lParam);
        if (start < 0) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(std::min(start, length));
            cursor.setPosition((end < 0 || end > length) ? length : end, QTextCursor::KeepAnchor);
        }
        // textCursor returned a copy; the selection takes effect only once it is handed back.
        edit->setTextCursor(cursor);
        return 0;
    }
    case EM_SETREADONLY:
        edit->setReadOnly(wParam != 0);
        return TRUE;
    case EM_GETLINECOUNT:
        // Lines here are paragraphs, the same unit EM_GETLINE looks up, so word wrap alters
        // neither the count nor the numbering.
        return edit->document()->blockCount();
    case EM_GETLINE: {
        char* buffer = reinterpret_cast<char*>(lParam);
        // A line number outside the document gives an invalid block, answered with 0.
        const QTextBlock block = edit->document()->findBlockByNumber(static_cast<int>(wParam));
        if (buffer == nullptr || !block.isValid()) {
            return 0;
        }
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof room);
        const std::string text = ToWindows1252(block.text());
        const std::size_t count = std::min<std::size_t>(room, text.size());
        std::memcpy(buffer, text.data(), count);
        return static_cast<LRESULT>(count);
    }
    default:
        return 0;
    }
}

} // namespace

HWND CreateEditControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    QWidget* parent = dialog->widget;
    QWidget* widget = nullptr;
    ControlHandler handler = nullptr;
    // Widget class and handler must be chosen together, because each handler casts the widget
    // without checking its type.
    if ((c.style & ES_MULTILINE) != 0) {
        auto* edit = new TextEditControl(parent, (c.style & ES_WANTRETURN) != 0);
        edit->setLineWrapMode((c.style & ES_AUTOHSCROLL) != 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((c.style & WS_HSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
        edit->setReadOnly((c.style & ES_READONLY) != 0);
        edit->SetProgramText(c.text);
        if ((c.style & WS_BORDER) == 0) {
            edit->setFrameShape(QFrame::NoFrame);
        }
        widget = edit;
        handler = TextEditMessage;
    } else {
        auto* edit = new LineEditControl(parent);
        edit->setReadOnly((c.style & ES_READONLY) != 0);
        edit->setFrame((c.style & WS_BORDER) != 0);
        edit->setText(FromWindows1252(c.text));
        edit->setTextMargins(0, 0, 0, 0);
        widget = edit;
        handler = LineEditMessage;
    }
    // The program has no edit menu: a right click asks for the control's hint.
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    widget->setGeometry(pixels);
    // StrongFocus takes focus by Tab and click, ClickFocus by click alone.
    widget->setFocusPolicy((c.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    HWND window = RegisterWindow(widget, WindowKind::Edit);
    window->control = handler;
    return window;
}

void SelectWholeText(QWidget* control) {
    auto* line = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr) {
        line = combo->lineEdit();
    }
    if (line != nullptr) {
        line->selectAll();
    }
}
