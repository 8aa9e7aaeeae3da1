// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/control_colours.h"

#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/event_filters.h"
#include "platform/qt/windows/window_object.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Asks window procedures for colours through WM_CTLCOLOR and carries the answers into widget
// palettes. A control's paint event passes the application-wide filter first, which has
// ApplyControlColours send the message to the control's parent by way of Ask and store the result
// before the widget draws. DialogBackground uses the same Ask, with a dialog asked about itself. A
// returned brush of 0 means no answer, and the text colour and background then stay unset.
struct Answer {
    bool given = false;
    QColor text;
    QBrush background;
};

// The procedure gets a DC over a one-pixel image, so it can set a text colour as for real painting
// while nothing it draws is seen. That colour is held by the DC and has to be read before
// DeletePainterDC. The returned brush is only read, not deleted here.
Answer Ask(HWND asked, HWND about) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    HDC dc = CreatePainterDC(&painter);
    const LRESULT brush =
        SendMessage(asked, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(about));
    Answer answer;
    if (brush != 0) {
        answer.given = true;
        answer.text = QColorOf(TextColorOf(dc));
        answer.background = QBrushOf(reinterpret_cast<HBRUSH>(brush));
    }
    DeletePainterDC(dc);
    return answer;
}

// Push buttons and owner-drawn buttons draw their own faces; frames are
// always black or gray.
bool TakesColours(HWND control) {
    const DWORD low = control->style & 0x1F;
    if (control->kind == WindowKind::Button) {
        return low == BS_CHECKBOX || low == BS_AUTOCHECKBOX || low == BS_RADIOBUTTON || low == BS_AUTORADIOBUTTON ||
               low == BS_GROUPBOX;
    }
    if (control->kind == WindowKind::Static) {
        return low != SS_BLACKFRAME && low != SS_GRAYFRAME && low != SS_BLACKRECT && low != SS_GRAYRECT;
    }
    return control->kind == WindowKind::Edit || control->kind == WindowKind::ListBox ||
           control->kind == WindowKind::ComboBox;
}

// True when the widget's colours changed.
bool SetPaletteIfChanged(QWidget* widget, const QPalette& palette, bool fill) {
    bool changed = false;
    // Comparing two palettes looks at their brushes alone, so the resolve mask, which tells the
    // roles set explicitly, is compared as well. setPalette schedules a repaint, and as this runs
    // during paints it is skipped when nothing differs.
    if (widget->palette() != palette || widget->palette().resolveMask() != palette.resolveMask()) {
        widget->setPalette(palette);
        changed = true;
    }
    if (widget->autoFillBackground() != fill) {
        widget->setAutoFillBackground(fill);
        changed = true;
    }
    return changed;
}

class ColourFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            HWND window = WindowOfWidget(watched);
            if (window != nullptr && window->kind != WindowKind::TopLevel && !asking_) {
                // The message sent below runs the program's own code, which may make other
                // controls paint; such nested paints go ahead without asking again.
                asking_ = true;
                auto* widget = static_cast<QWidget*>(watched);
                // The background of this paint was filled before the answer
                // came: a new one is filled now, under what the widget draws.
                if (ApplyControlColours(window) && widget->autoFillBackground()) {
                    QPainter painter(widget);
                    painter.fillRect(static_cast<QPaintEvent*>(event)->rect(),
                                     widget->palette().brush(widget->backgroundRole()));
                }
                asking_ = false;
            }
        }
        return false;
    }

private:
    bool asking_ = false;
};

} // namespace

bool ApplyControlColours(HWND control) {
    WindowObject* c = LiveWindow(control);
    if (c == nullptr || c->widget == nullptr || LiveWindow(c->parent) == nullptr || !TakesColours(c)) {
        return false;
    }
    const Answer answer = Ask(c->parent, control);
    QWidget* widget = c->widget;
    if (!answer.given) {
        return SetPaletteIfChanged(widget, QPalette(), false);
    }
    QPalette palette;
    const bool field = c->kind == WindowKind::Edit || c->kind == WindowKind::ListBox || c->kind == WindowKind::ComboBox;
    // Fields fill their inside from Base and write with Text, so auto-fill stays off for them.
    // Labels, check boxes and group boxes use Window and WindowText, and need auto-fill for the
    // background to show.
    if (field) {
        palette.setBrush(QPalette::Base, answer.background);
        palette.setColor(QPalette::Text, answer.text);
        return SetPaletteIfChanged(widget, palette, false);
    }
    palette.setBrush(QPalette::Window, answer.background);
    palette.setColor(QPalette::WindowText, answer.text);
    return SetPaletteIfChanged(widget, palette, true);
}

QBrush DialogBackground(HWND dialog) {
    WindowObject* d = LiveWindow(dialog);
    if (d == nullptr) {
        return QBrush();
    }
    const Answer answer = Ask(dialog, dialog);
    return answer.given ? answer.background : QBrush();
}

void InstallColourFilter() {
    static ColourFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new ColourFilter(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
    }
}
