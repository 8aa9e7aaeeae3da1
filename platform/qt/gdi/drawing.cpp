// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, rectangles, icons and bitmap copies, in the DC's logical units.
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/gdi/device_context.h"
#include "platform/qt/gdi/gdi_objects.h"
#include "platform/qt/gdi/icon_internal.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A rectangle of device pixels between two logical corners, the right and
// bottom edges excluded.
QRect DeviceRect(const DeviceContextObject* dc, int left, int top, int right, int bottom) {
    const QPointF a = dc->ToDevice(left, top);
    const QPointF b = dc->ToDevice(right, bottom);
    // Corners may come in either order, or swap when the mapping flips an axis, so the smaller
    // coordinate is taken as the start and the size is never negative.
    const int x0 = static_cast<int>(std::min(a.x(), b.x()));
    const int x1 = static_cast<int>(std::max(a.x(), b.x()));
    const int y0 = static_cast<int>(std::min(a.y(), b.y()));
    const int y1 = static_cast<int>(std::max(a.y(), b.y()));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int PenPixels(const DeviceContextObject* dc, const GdiObject* pen) {
    // A width of 0 or 1 is one pixel in every mapping. Wider pens scale with the horizontal unit
    // but never vanish: width 3 at 0.25 pixels per unit gives 0.75, rounded to 1.
    return pen->penWidth <= 1 ? 1 : std::max(1, static_cast<int>(std::lround(pen->penWidth * dc->UnitX())));
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

DWORD MoveTo(HDC dc, int x, int y) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return 0;
    }
    const POINT previous = live->position;
    live->position = POINT{x, y};
    // The previous position is returned with x in the low word and y in the high word, 16 bits
    // each.
    return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return FALSE;
    }
    const QPointF from = live->ToDevice(live->position.x, live->position.y);
    const QPointF to = live->ToDevice(x, y);
    // The position moves before the checks below, so a hollow pen or a DC that draws nothing still
    // leaves the next line starting here. The old position must be converted first.
    live->position = POINT{x, y};
    const auto* pen = static_cast<const GdiObject*>(live->pen);
    DrawScope painter(live);
    if (!painter || pen->hollow || from == to) {
        return TRUE;
    }
    // The line covers its start and stops one pixel short of its end.
    const int x0 = static_cast<int>(from.x());
    const int y0 = static_cast<int>(from.y());
    const int x1 = static_cast<int>(to.x());
    const int y1 = static_cast<int>(to.y());
    const int width = PenPixels(live, pen);
    const QColor colour = QColorOf(pen->colour);
    // Straight lines are filled as rectangles, which gives exact pixels at any width.
    if (y0 == y1 || x0 == x1) {
        // Width 3 covers one row on each side of the line; width 4 puts the extra row below, or
        // the extra column to the right.
        const int half = (width - 1) / 2;
        if (y0 == y1) {
            // From 10 to 14, last is 13 and pixels 10 to 13 are filled; from 14 to 10, last is 11
            // and 11 to 14 are filled. Equal ends leave a single dot, since Sign gives 0.
            const int last = x1 - Sign(x1 - x0);
            painter->fillRect(QRect(std::min(x0, last), y0 - half, std::abs(last - x0) + 1, width), colour);
        } else {
            const int last = y1 - Sign(y1 - y0);
            painter->fillRect(QRect(x0 - half, std::min(y0, last), width, std::abs(last - y0) + 1), colour);
        }
        return TRUE;
    }
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // drawLine paints its end point too, so the end is pulled back one step along the longer axis.
    // From (0, 0) to (4, 2) there are 4 steps, and the line ends at (3, 1.5), rounded to (3, 2).
    const QPointF last(x0 + dx * double(steps - 1) / steps, y0 + dy * double(steps - 1) / steps);
    QPen qpen(colour);
    // Qt draws a pen of width 0 one pixel wide whatever the painter's transform.
    qpen.setWidth(width == 1 ? 0 : width);
    painter->setPen(qpen);
    painter->drawLine(QPointF(x0, y0), QPointF(std::round(last.x()), std::round(last.y())));
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return FALSE;
    }
    // A recording DC takes the rectangle in logical units, before any mapping, and nothing is
    // painted.
    if (live->RecordRectangle(RECT{left, top, right, bottom}, live->brush)) {
        return TRUE;
    }
    DrawScope painter(live);
    if (!painter) {
        return TRUE;
    }
    QRect area = DeviceRect(live, left, top, right, bottom);
    const auto* pen = static_cast<const GdiObject*>(live->pen);
    if (pen->hollow) {
        // Without a frame the fill stops one pixel short on the right and bottom.
        area.setWidth(std::max(0, area.width() - 1));
        area.setHeight(std::max(0, area.height() - 1));
    }
    const QBrush fill = QBrushOf(live->brush);
    if (fill.style() != Qt::NoBrush) {
        painter->fillRect(area, fill);
    }
    if (!pen->hollow && !area.isEmpty()) {
        // The frame lies inside the area and is painted over the fill. Its width is capped by the
        // area, so a 3-pixel pen on a rectangle 2 pixels high uses 2.
        const int w = std::min({PenPixels(live, pen), area.width(), area.height()});
        const QColor colour = QColorOf(pen->colour);
        painter->fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
        // QRect::bottom() is the last row inside: for top 0, height 10 and w 2 it is 9, so the
        // strip starts at 8.
        painter->fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
        painter->fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
        painter->fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), colour);
    }
    return TRUE;
}

BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || rect == nullptr) {
        return FALSE;
    }
    if (live->RecordRectangle(*rect, brush)) {
        return TRUE;
    }
    DrawScope painter(live);
    const QBrush fill = QBrushOf(brush);
    // A brush that paints nothing leaves the target as it was, and the call still succeeds.
    if (painter && fill.style() != Qt::NoBrush) {
        painter->fillRect(DeviceRect(live, rect->left, rect->top, rect->right, rect->bottom), fill);
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || icon == nullptr) {
        return FALSE;
    }
    DrawScope painter(live);
    if (painter && !icon->image.isNull()) {
        // Only the corner goes through the mapping; the icon is not scaled by it.
        painter->drawImage(live->ToDevice(x, y), icon->image);
    }
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
    DeviceContextObject* to = LiveDC(dest);
    DeviceContextObject* from = LiveDC(source);
    if (to == nullptr || from == nullptr || rop != SRCCOPY) {
        return FALSE;
    }
    // Ends pending painting so the picture holds everything drawn so far. This has to come before
    // the DrawScope: if both handles are the same DC, flushing later would end the painter in use.
    from->Flush();
    const QImage* picture = from->Image();
    if (picture == nullptr) {
        return FALSE;
    }
    DrawScope painter(to);
    if (painter) {
        // Each rectangle is mapped by its own DC, so differing mappings stretch or shrink the
        // copy.
        const QRect target = DeviceRect(to, x, y, x + width, y + height);
        const QRect part = DeviceRect(from, sx, sy, sx + width, sy + height);
        // Replaces the target pixels, alpha included, instead of blending over them.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(target, *picture, part);
    }
    return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return CLR_INVALID;
    }
    live->Flush();
    const QImage* picture = live->Image();
    const QPointF at = live->ToDevice(x, y);
    // The point is checked in device pixels, after mapping; outside the picture, or without one,
    // the answer is CLR_INVALID.
    if (picture == nullptr || !picture->valid(static_cast<int>(at.x()), static_cast<int>(at.y()))) {
        return CLR_INVALID;
    }
    const QColor colour = picture->pixelColor(static_cast<int>(at.x()), static_cast<int>(at.y()));
    return RGB(colour.red(), colour.green(), colour.blue());
}
