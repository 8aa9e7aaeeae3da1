// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of the program's module: XPM text turned into pictures.
#include "platform/gdi.h"
#include "platform/qt/gdi/gdi_objects.h"
#include "platform/resource_format.h"

#include <cstdint>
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
