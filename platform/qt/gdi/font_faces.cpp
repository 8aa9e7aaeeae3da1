// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gdi/font_faces.h"

#include <QFontMetrics>

#include <cmath>
#include <strings.h>

// A null or empty name gets the sans-serif face.
QString StandInFace(const char* face) {
    if (face == nullptr || face[0] == '\0') {
        return QStringLiteral("Liberation Sans");
    }
    static const struct {
        const char* asked;
        const char* standIn;
    } Faces[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},     {"Helv", "Liberation Sans"},
        {"MS Shell Dlg", "Liberation Sans"},  {"System", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"},
        {"Tms Rmn", "Liberation Serif"},      {"MS Serif", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    for (const auto& f : Faces) {
        // The whole name must match, in any case: "ARIAL" is replaced, while a longer name that
        // merely begins with it is passed on.
        if (strcasecmp(face, f.asked) == 0) {
            return QString::fromLatin1(f.standIn);
        }
    }
    return QString::fromLatin1(face);
}

QFont DialogFont(const char* face, int pointSize) {
    QFont font(StandInFace(face));
    // 8 points give 8 * 96 / 72 = 10.67, so 11 pixels. The lower bound is there because Qt rejects
    // a pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    font.setStyleHint(QFont::SansSerif);
    // Screen text as the program was drawn: crisp, without grey fringes.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QSize BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The string has 52 letters, so dividing by 26 gives twice the average width; adding 1 and
    // halving then rounds it. A total of 338 gives 13, then 14 / 2 = 7.
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

// With a horizontal base of 6, 50 units become 50 * 6 / 4 = 75 pixels. Halves round away from
// zero.
int DialogUnitsToPixels(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}
