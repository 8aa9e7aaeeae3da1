// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gdi/font_faces.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

#include <cmath>
#include <future>
#include <strings.h>
#include <system_error>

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

namespace {

QSize MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

// The standard dialog font measured beside the start-up.
struct PreparedFont {
    QString key;
    std::future<QSize> baseUnits;
};

PreparedFont& Prepared() {
    static PreparedFont prepared;
    return prepared;
}

} // namespace

QSize BaseUnitsOf(const QFont& font) {
    // Window's thread only: each dialog of a run asks again.
    static QHash<QString, QSize> measured;
    const QString key = font.key();
    if (const auto found = measured.constFind(key); found != measured.constEnd()) {
        return *found;
    }
    PreparedFont& prepared = Prepared();
    const QSize base =
        prepared.baseUnits.valid() && prepared.key == key ? prepared.baseUnits.get() : MeasureBaseUnits(font);
    measured.insert(key, base);
    return base;
}

void PrepareDialogFonts() {
    PreparedFont& prepared = Prepared();
    if (prepared.baseUnits.valid()) {
        return;
    }
    const QFont dialogFont = DialogFont("MS Sans Serif", 8);
    const QFont systemFont = QGuiApplication::font();
    prepared.key = dialogFont.key();
    try {
        prepared.baseUnits = std::async(std::launch::async, [dialogFont, systemFont] {
            // The system font's fallbacks come with its first measure; an
            // edit lays out its (empty) text in it before it takes the dialog's.
            QFontMetrics(systemFont).horizontalAdvance(QLatin1Char('x'));
            return MeasureBaseUnits(dialogFont);
        });
    } catch (const std::system_error&) {
        prepared.key.clear(); // no thread to be had: the window measures it itself
    }
}

void FinishPreparingDialogFonts() {
    PreparedFont& prepared = Prepared();
    if (prepared.baseUnits.valid()) {
        prepared.baseUnits.wait();
    }
}

// With a horizontal base of 6, 50 units become 50 * 6 / 4 = 75 pixels. Halves round away from
// zero.
int DialogUnitsToPixels(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}
