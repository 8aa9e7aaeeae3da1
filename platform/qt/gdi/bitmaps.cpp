// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of the program's module (XPM text turned into pictures), bitmaps
// for memory DCs, and their pictures as PNG files.
#include "platform/gdi.h"
#include "platform/qt/gdi/device_context.h"
#include "platform/qt/gdi/gdi_objects.h"
#include "platform/resource_format.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>
#include <strings.h>

namespace {

// The name is either a string or a resource number below 0x10000 carried in the pointer itself.
const PictureResource* FindBitmap(HINSTANCE instance, const char* name) {
    if (instance == nullptr || name == nullptr) {
        return nullptr;
    }
    const auto number = reinterpret_cast<std::uintptr_t>(name);
    for (std::size_t i = 0; i < instance->bitmapCount; ++i) {
        const PictureResource& picture = instance->bitmaps[i];
        // The range test comes first, so a number is never read as a string address. Names compare
        // without regard to case, and the first match wins.
        if (number < 0x10000 ? picture.id == number : picture.name != nullptr && strcasecmp(picture.name, name) == 0) {
            return &picture;
        }
    }
    return nullptr;
}

// The colours of a picture, when it has no more than a palette holds.
std::optional<QList<QRgb>> PaletteOf(const QImage& picture) {
    constexpr qsizetype PaletteSize = 256;
    QList<QRgb> colours;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Runs of one colour are most of a chart: the list is searched only
        // where the colour changes.
        for (int x = 0; x < width; ++x) {
            if ((x > 0 && line[x] == line[x - 1]) || colours.contains(line[x])) {
                continue;
            }
            if (colours.size() == PaletteSize) {
                return std::nullopt;
            }
            colours.push_back(line[x]);
        }
    }
    return colours;
}

} // namespace

HBITMAP LoadBitmap(HINSTANCE instance, const char* name) {
    const PictureResource* picture = FindBitmap(instance, name);
    if (picture == nullptr || picture->xpm == nullptr) {
        return nullptr;
    }
    QImage image(picture->xpm);
    if (image.isNull()) {
        return nullptr;
    }
    // The same pixel format as CreateCompatibleBitmap uses, and one that QPainter can draw on.
    return NewBitmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The DC is ignored: each bitmap made here has 32 bits per pixel, whatever the DC draws on.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return nullptr;
    }
    // A new QImage has undefined contents until it is filled.
    image.fill(Qt::white);
    return NewBitmap(std::move(image));
}

std::string BitmapPngBytes(HBITMAP bitmap) {
    GdiObject* object = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (object == nullptr || object->image.isNull()) {
        return {};
    }
    // A memory DC may still be drawing on it.
    FlushDCsDrawingOn(&object->image);
    QImage picture = object->image.convertToFormat(QImage::Format_RGB32);
    // A picture of a few flat colours, as a chart is, is written with a
    // palette: the same pixels, in a third of the time a full-colour PNG
    // takes to filter and compress, and a smaller file.
    if (const std::optional<QList<QRgb>> palette = PaletteOf(picture)) {
        picture = picture.convertToFormat(QImage::Format_Indexed8, *palette, Qt::ThresholdDither | Qt::AvoidDither);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A middle compression: a picture of a few flat colours compresses well
    // at it in two thirds of the time the default takes.
    constexpr int Quality = 60;
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG", Quality)) {
        return {};
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
