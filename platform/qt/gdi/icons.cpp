// SPDX-License-Identifier: GPL-3.0-or-later
// LoadIcon and DestroyIcon over the module's XPM pictures.
#include "platform/qt/gdi/icon_internal.h"
#include "platform/qt/windows/window_classes.h"

#include "platform/windows.h"

#include <QImage>

#include <cstdint>

// Finds a module's icon by number or by name, builds its picture from the XPM text and returns it
// as a new heap object. Nothing is cached or shared, so each successful LoadIcon needs its own
// DestroyIcon.
HICON LoadIcon(HINSTANCE instance, const char* name) {
    if (instance == nullptr || name == nullptr) {
        return nullptr;
    }
    const bool byNumber = IsResourceNumber(name);
    for (std::size_t i = 0; i < instance->iconCount; ++i) {
        const PictureResource& p = instance->icons[i];
        // An id of 0 marks an entry without a number, so it never matches by number.
        const bool matches = byNumber ? (p.id != 0 && p.id == static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)))
                                      : (p.name != nullptr && SameName(p.name, name));
        if (!matches || p.xpm == nullptr) {
            continue;
        }
        QImage image(p.xpm);
        // A matching entry whose XPM cannot be read ends the search; later entries are not tried.
        if (image.isNull()) {
            return nullptr;
        }
        return new IconObject{image.convertToFormat(QImage::Format_ARGB32)};
    }
    return nullptr;
}

BOOL DestroyIcon(HICON icon) {
    if (icon == nullptr) {
        return FALSE;
    }
    delete icon;
    return TRUE;
}
