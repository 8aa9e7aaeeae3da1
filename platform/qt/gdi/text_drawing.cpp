// SPDX-License-Identifier: GPL-3.0-or-later
// Text output and text extents, measured with the metrics of the DC's device.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/gdi/device_context.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The drawn form of the program's Windows-1252 bytes, or of UTF-8 where the
// text names a file or a user as the system does (a byte that is no UTF-8
// drawn as U+FFFD).
QString Drawn(const std::string& bytes, bool utf8 = false) {
    // The size is passed along, so a zero byte inside the text does not cut it short.
    return utf8 ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())) : FromWindows1252(bytes);
}

// A null text or a length of zero or less gives an empty string. A negative length therefore does
// not mean "up to the terminating zero" here; DrawTextLines works that out before it calls.
std::string Bytes(const char* text, int length) {
    if (text == nullptr || length <= 0) {
        return std::string();
    }
    return std::string(text, static_cast<std::size_t>(length));
}

SIZE MeasureText(DeviceContextObject* dc, const std::string& bytes, bool utf8 = false) {
    // A DC with fixed extents answers first and needs no font. It is given Windows-1252 in either
    // case, so a UTF-8 "é" of two bytes reaches it as one.
    if (auto fixed = dc->FixedExtent(utf8 ? ToWindows1252(Drawn(bytes, true)) : bytes)) {
        return *fixed;
    }
    const QFontMetricsF metrics(dc->RealisedFont(), dc->Device());
    SIZE size;
    size.cx = dc->ToLogicalX(metrics.horizontalAdvance(Drawn(bytes, utf8)));
    // Ascent and descent are rounded up separately, as in DrawLine, so that measured and drawn
    // cells agree: 10.2 and 2.3 give 11 + 3 = 14, not 13. The height does not depend on the text,
    // so an empty string measures a whole line.
    size.cy = dc->ToLogicalY(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    return size;
}

// Draws one line with its cell's top left corner at the device point.
void DrawLine(DeviceContextObject* dc, QPainter* painter, QPointF top, const QString& text, int underlined = -1) {
    const QFont font = dc->RealisedFont();
    const QFontMetricsF metrics(font, dc->Device());
    const double ascent = std::ceil(metrics.ascent());
    // The background has to be filled before the text, which it would otherwise cover.
    if (dc->bkMode == OPAQUE) {
        painter->fillRect(QRectF(top, QSizeF(metrics.horizontalAdvance(text), ascent + std::ceil(metrics.descent()))),
                          QColorOf(dc->bkColour));
    }
    painter->setFont(font);
    painter->setPen(QColorOf(dc->textColour));
    // drawText takes the baseline, so the ascent is added to the cell's top.
    painter->drawText(QPointF(top.x(), top.y() + ascent), text);
    // The index counts QString characters, not bytes; -1 means no underline.
    if (underlined >= 0 && underlined < text.size()) {
        const double x0 = top.x() + metrics.horizontalAdvance(text.left(underlined));
        const double x1 = x0 + metrics.horizontalAdvance(text.at(underlined));
        // At least one device pixel below the baseline and one pixel thick, so the line still
        // shows with small fonts.
        const double y = top.y() + ascent + std::max(1.0, metrics.underlinePos());
        painter->fillRect(QRectF(x0, y, x1 - x0, std::max(1.0, metrics.lineWidth())), QColorOf(dc->textColour));
    }
}

} // namespace

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return FALSE;
    }
    const std::string bytes = Bytes(text, length);
    // A recording DC takes the text at its logical point, even an empty one, and nothing is drawn.
    if (live->RecordText(x, y, bytes)) {
        return TRUE;
    }
    DrawScope painter(live);
    if (painter && !bytes.empty()) {
        DrawLine(live, painter.operator->(), live->ToDevice(x, y), Drawn(bytes));
    }
    return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || size == nullptr) {
        return FALSE;
    }
    *size = MeasureText(live, Bytes(text, length));
    return TRUE;
}

DWORD GetTextExtent(HDC dc, const char* text, int length) {
    SIZE size;
    if (!GetTextExtentPoint(dc, text, length, &size)) {
        return 0;
    }
    // Each extent has to fit in 16 bits, width in the low word and height in the high one. A width
    // of 70000 becomes 65535, where a plain cast would wrap it to 4464.
    const auto clip = [](int v) { return static_cast<WORD>(std::clamp(v, 0, 0xFFFF)); };
    return static_cast<DWORD>(MAKELPARAM(clip(size.cx), clip(size.cy)));
}

namespace {

// DrawText of either kind of text: the line ends and the "&" are the same
// bytes in both.
int DrawTextLines(HDC dc, const char* text, int length, RECT* rect, UINT format, bool utf8) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || rect == nullptr) {
        return 0;
    }
    // A negative length means the text ends at its zero byte.
    if (text != nullptr && length < 0) {
        length = static_cast<int>(std::strlen(text));
    }
    const std::string bytes = Bytes(text, length);
    std::vector<std::string> lines;
    if ((format & DT_SINGLELINE) != 0) {
        std::string line = bytes;
        // Each control character becomes its own space, so a "\r\n" pair widens the line by two.
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        lines.push_back(line);
    } else {
        std::size_t start = 0;
        while (true) {
            // Splits at "\n" and drops one "\r" before it. "a\r\nb\n" gives "a", "b" and an empty
            // last line, and an empty text gives one empty line, so there is always at least one.
            const std::size_t end = bytes.find('\n', start);
            std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
    }
    // Measured on an empty string, so a test's extent function must return the line height for
    // empty text too.
    const int lineHeight = MeasureText(live, std::string()).cy;
    DrawScope painter(live);
    // Mapping to the device can swap the corners, so the rectangle is normalized to a positive
    // width and height before it clips.
    const QRectF clip =
        QRectF(live->ToDevice(rect->left, rect->top), live->ToDevice(rect->right, rect->bottom)).normalized();
    if (painter) {
        painter->setClipRect(clip, Qt::IntersectClip);
    }
    int y = rect->top;
    if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0) {
        y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    }
    const int step = live->mapMode == MM_LOENGLISH ? -lineHeight : lineHeight;
    for (const std::string& raw : lines) {
        // The "&" prefix: the character after it is underlined, "&&" is one "&".
        std::string shown;
        int underlined = -1;
        if ((format & DT_NOPREFIX) != 0) {
            shown = raw;
        } else {
            // "&Save && E&xit" becomes "Save & Exit" with underlined 0: only the first prefix sets
            // the underline, and later ones are just dropped. An "&" at the very end has nothing
            // to mark and is kept as it is.
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '&' && i + 1 < raw.size()) {
                    ++i;
                    if (raw[i] != '&' && underlined < 0) {
                        underlined = static_cast<int>(shown.size());
                    }
                }
                shown.push_back(raw[i]);
            }
        }
        // Measured after the prefixes are gone, so they do not shift centred or right-aligned
        // text.
        const int width = MeasureText(live, shown, utf8).cx;
        int x = rect->left;
        if ((format & DT_CENTER) != 0) {
            x = rect->left + (rect->right - rect->left - width) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            x = rect->right - width;
        }
        // The record gets the aligned position and the text without prefixes; the underline is not
        // passed on.
        if (live->RecordText(x, y, utf8 ? ToWindows1252(Drawn(shown, true)) : shown)) {
            // recorded, not drawn
        } else if (painter && !shown.empty()) {
            // The underline was found as a byte offset, which in UTF-8 can run ahead of the
            // character index. For "é&x" the offset is 2 but the index is 1, so the bytes before
            // it are decoded and their characters counted.
            const QString drawn = Drawn(shown, utf8);
            // The underline goes under the character that the byte begins.
            if (utf8 && underlined >= 0)
                underlined =
                    static_cast<int>(Drawn(shown.substr(0, static_cast<std::size_t>(underlined)), true).size());
            DrawLine(live, painter.operator->(), live->ToDevice(x, y), drawn, underlined);
        }
        // Empty lines move on as well, so blank lines keep their height.
        y += step;
    }
    // The height of all lines in logical units, positive in every map mode, including lines the
    // rectangle clips away. The rectangle itself is only read.
    return lineHeight * static_cast<int>(lines.size());
}

} // namespace

int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    return DrawTextLines(dc, text, length, rect, format, false);
}

int DrawTextUtf8(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    return DrawTextLines(dc, text, length, rect, format, true);
}
