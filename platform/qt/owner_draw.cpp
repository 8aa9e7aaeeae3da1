/*
 * Supplies a button that takes its clicks and state from QAbstractButton and paints only its own
 * face.
 */
#include "platform/qt/owner_draw.h"

#include <QPainter>

namespace {

// Until the parent draws it, an owner-drawn button shows a plain face with
// its caption.
class OwnerDrawButton : public QAbstractButton {
public:
    OwnerDrawButton(const QString& text, QWidget* parent) : QAbstractButton(parent) { setText(text); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past its rectangle, so 40 x 30 is drawn as 39 x 29
        // to keep the right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(isEnabled() ? Qt::black : QColor(128, 128, 128));
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, text());
    }
    QSize sizeHint() const override { return QSize(40, 30); }
};

} // namespace

QAbstractButton* MakeOwnerDrawButton(const QString& text, QWidget* parent) {
    return new OwnerDrawButton(text, parent);
}
