// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gdi/fonts.h"
#include "platform/qt/windows/console_mode.h"

#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/gdi/gdi_objects.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace {

// The trial size at which ascent and descent are measured; it is large so that rounding in the
// metrics hardly affects the ratio.
constexpr int ReferencePixels = 1000;
constexpr double MaxPixels = 20000;

// Sets all that does not depend on size; RealizeFont adds the height and width. The style hints
// guide Qt's choice when the family is not installed.
QFont BaseFont(const LOGFONT& font) {
    const QString family = FontStandIn(font);
    QFont qfont(family);
    if (family == QLatin1String("Liberation Mono")) {
        qfont.setStyleHint(QFont::Monospace);
    } else if (family == QLatin1String("Liberation Serif")) {
        qfont.setStyleHint(QFont::Serif);
    } else {
        qfont.setStyleHint(QFont::SansSerif);
    }
    // A weight of 0 means no preference and becomes normal. Others are held to 100 to 900 before
    // the cast to Qt's weight.
    const int weight = font.lfWeight == 0 ? FW_NORMAL : std::clamp(font.lfWeight, 100, 900);
    qfont.setWeight(static_cast<QFont::Weight>(weight));
    qfont.setItalic(font.lfItalic != 0);
    qfont.setUnderline(font.lfUnderline != 0);
    qfont.setStrikeOut(font.lfStrikeOut != 0);
    // GDI places glyphs by their advances alone.
    qfont.setKerning(false);
    return qfont;
}

} // namespace

QString FontStandIn(const LOGFONT& font) {
    static const struct {
        const char* asked;
        const char* standIn;
    } Faces[] = {
        {"Arial", "Liberation Sans"},    {"MS Sans Serif", "Liberation Sans"}, {"Helv", "Liberation Sans"},
        {"System", "Liberation Sans"},   {"MS Shell Dlg", "Liberation Sans"},  {"Times New Roman", "Liberation Serif"},
        {"Tms Rmn", "Liberation Serif"}, {"MS Serif", "Liberation Serif"},     {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    // One byte longer than the field and zeroed, so the copy ends in a zero even when the name
    // fills all LF_FACESIZE bytes.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, font.lfFaceName, LF_FACESIZE);
    for (const auto& f : Faces) {
        if (strcasecmp(face, f.asked) == 0) {
            return QString::fromLatin1(f.standIn);
        }
    }
    if (face[0] != '\0') {
        return QString::fromLatin1(face);
    }
    // Without a name the pitch and family bits decide: the low two bits are the pitch, the high
    // four the family. Pitch is tested first, so a fixed-pitch roman font still gets the
    // monospaced face.
    if ((font.lfPitchAndFamily & 0x03) == FIXED_PITCH || (font.lfPitchAndFamily & 0xF0) == FF_MODERN) {
        return QStringLiteral("Liberation Mono");
    }
    if ((font.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
        return QStringLiteral("Liberation Serif");
    }
    return QStringLiteral("Liberation Sans");
}

// The sign of lfHeight selects the measure: negative is the height of the em, positive that of the
// whole cell, and zero asks for a default size.
QFont RealizeFont(const LOGFONT& font, double unitX, double unitY, QPaintDevice* device) {
    QFont qfont = BaseFont(font);
    double pixels = 0;
    const double height = font.lfHeight;
    if (height < 0) {
        pixels = -height * unitY;
    } else if (height > 0) {
        // A cell height: scale the em so that ascent + descent make the cell.
        QFont reference = qfont;
        reference.setPixelSize(ReferencePixels);
        const QFontMetricsF metrics(reference, device);
        // If ascent and descent add up to 1150 at the trial size of 1000, a cell of 23 pixels
        // needs an em of 23 * 1000 / 1150 = 20 pixels.
        pixels = height * unitY * ReferencePixels / (metrics.ascent() + metrics.descent());
    } else {
        const int dpi = device != nullptr ? device->logicalDpiY() : 96;
        // The default is 12 points, which is 16 pixels at 96 dpi.
        pixels = 12.0 * dpi / 72.0;
    }
    // Heights beyond any page are held to one that Qt can still draw.
    qfont.setPixelSize(static_cast<int>(std::lround(std::clamp(pixels, 1.0, MaxPixels))));
    // A width of 0 keeps the natural proportions of the face.
    if (font.lfWidth > 0) {
        const QFontMetricsF metrics(qfont, device);
        const double natural = metrics.averageCharWidth();
        if (natural > 0) {
            const double wanted = static_cast<double>(font.lfWidth) * unitX;
            // With a natural average of 8 pixels and 10 wanted, the stretch is 125 percent. The
            // limits keep the value within the range Qt accepts.
            qfont.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * wanted / natural)), 1, 4000));
            // The stretch is a whole percentage; the spacing makes up the rest,
            // so that a fixed-pitch face advances by exactly the width asked for.
            const QFontMetricsF stretched(qfont, device);
            const double advance = QFontInfo(qfont).fixedPitch() ? stretched.horizontalAdvance(QLatin1Char('M'))
                                                                 : stretched.averageCharWidth();
            // Measured again after stretching, because the spacing must cover only what the
            // rounded percentage left over; it is negative when the glyphs came out too wide.
            qfont.setLetterSpacing(QFont::AbsoluteSpacing, wanted - advance);
        }
    }
    // On the screen text is drawn crisp, as the program was; pages keep their outlines.
    if (device != nullptr && (device->devType() == QInternal::Widget || device->devType() == QInternal::Pixmap ||
                              device->devType() == QInternal::Image)) {
        qfont.setStyleStrategy(QFont::NoAntialias);
    }
    return qfont;
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    NeedApplication();
    if (font == nullptr) {
        return nullptr;
    }
    GdiObject object;
    object.kind = GdiKind::Font;
    // The request is stored as it came. Its pixel size is worked out later by RealizeFont, since
    // it depends on the DC that uses the font.
    object.font = *font;
    // The caller's name may fill the whole field, so its last byte is forced to zero.
    object.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return NewGdiObject(std::move(object));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                 const char* face) {
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    if (face != nullptr) {
        // The structure starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name
        // stays terminated. A null face leaves it empty, and FontStandIn then goes by pitch and
        // family.
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&font);
}

QFont QFontOf(HFONT font) {
    const GdiObject* live = LiveGdiObject(font, GdiKind::Font);
    if (live == nullptr) {
        live = LiveGdiObject(GetStockObject(SYSTEM_FONT), GdiKind::Font);
    }
    // A one-pixel image stands for the screen: it supplies the metrics and, being an image, makes
    // RealizeFont turn smoothing off. Units of 1.0 mean that lfHeight counts pixels.
    static QImage screen(1, 1, QImage::Format_ARGB32_Premultiplied);
    return RealizeFont(live->font, 1.0, 1.0, &screen);
}
