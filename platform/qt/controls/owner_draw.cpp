// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/owner_draw.h"

#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/window_object.h"

#include <QPainter>

namespace {

// The parent draws the button on WM_DRAWITEM, with a DC over the button's
// painter. The action says what changed since the last drawing.
class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(const QString& text, QWidget* parent) : QAbstractButton(parent) { setText(text); }

protected:
    // Hands the drawing to the parent: works out what changed, wraps the painter in a DC and sends
    // WM_DRAWITEM. Nothing is drawn or recorded when the button's window or its parent is gone.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        HWND self = OwnWindow(this);
        if (self == nullptr || LiveWindow(self->parent) == nullptr) {
            return;
        }
        const bool down = isDown();
        const bool focus = hasFocus();
        // The first drawing is always a full one, and so is a repaint with nothing changed. If the
        // pressed state and the focus both changed, the press decides the action; the state bits
        // still carry both.
        UINT action = ODA_DRAWENTIRE;
        if (drawn_ && down != lastDown_) {
            action = ODA_SELECT;
        } else if (drawn_ && focus != lastFocus_) {
            action = ODA_FOCUS;
        }
        UINT state = 0;
        state |= down ? ODS_SELECTED : 0;
        state |= focus ? ODS_FOCUS : 0;
        state |= isEnabled() ? 0 : ODS_DISABLED;
        HDC dc = CreatePainterDC(&painter);
        DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(self->id),   0, action, state, self,
                            dc,         RECT{0, 0, width(), height()}, 0};
        // The send returns after the parent has handled the message, so the item on the stack and
        // the DC outlive their use. The DC goes before the painter it draws on.
        SendMessage(self->parent, WM_DRAWITEM, static_cast<WPARAM>(self->id), reinterpret_cast<LPARAM>(&item));
        DeletePainterDC(dc);
        drawn_ = true;
        lastDown_ = down;
        lastFocus_ = focus;
    }
    QSize sizeHint() const override { return QSize(40, 30); }

private:
    bool drawn_ = false;
    bool lastDown_ = false;
    bool lastFocus_ = false;
};

} // namespace

QAbstractButton* MakeOwnerDrawButton(const QString& text, QWidget* parent) {
    return new OwnerDrawButton(text, parent);
}
