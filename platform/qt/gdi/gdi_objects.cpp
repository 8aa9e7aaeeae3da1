// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gdi/gdi_objects.h"

#include "platform/qt/gdi/dc_internal.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

// Keeps pens, brushes, fonts and bitmaps in one table keyed by the object's own address, which is
// also the handle the program holds. NewGdiObject is the only way in, and a handle is looked up
// here before it is used, so an unknown one is never dereferenced. The selection count and the
// deleted mark decide when an entry leaves: DeleteObject frees an unselected object at once,
// otherwise the last NoteDeselected does. Nothing locks the table, so calls belong on one thread.
std::unordered_map<GdiObject*, std::unique_ptr<GdiObject>>& Objects() {
    static std::unordered_map<GdiObject*, std::unique_ptr<GdiObject>> objects;
    return objects;
}

// Builds a stock object on first request and returns the same handle from then on. An index
// outside the table, or inside it without a case below, gives null.
GdiObject* Stock(int index) {
    static GdiObject* table[SYSTEM_FONT + 1] = {};
    if (index < 0 || index > SYSTEM_FONT) {
        return nullptr;
    }
    if (table[index] != nullptr) {
        return table[index];
    }
    GdiObject object;
    object.stock = true;
    switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH: {
        static const COLORREF Greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                         RGB(0, 0, 0)};
        object.kind = GdiKind::Brush;
        // The index doubles as the position in Greys, so the five brush constants must stay 0 to 4
        // in this order: 2 gives the 128 grey.
        object.colour = Greys[index];
        break;
    }
    case NULL_BRUSH:
        object.kind = GdiKind::Brush;
        object.hollow = true;
        break;
    case WHITE_PEN:
        object.kind = GdiKind::Pen;
        object.colour = RGB(255, 255, 255);
        break;
    case BLACK_PEN:
        // The colour keeps its default of 0, which is black.
        object.kind = GdiKind::Pen;
        break;
    case NULL_PEN:
        object.kind = GdiKind::Pen;
        object.hollow = true;
        break;
    case SYSTEM_FONT:
        // The system font: a bold sans-serif face 16 pixels high.
        object.kind = GdiKind::Font;
        // A positive height asks for the cell height, ascent plus descent, not the em.
        object.font.lfHeight = 16;
        object.font.lfWeight = FW_BOLD;
        object.font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        std::strcpy(object.font.lfFaceName, "System");
        break;
    default:
        return nullptr;
    }
    table[index] = static_cast<GdiObject*>(NewGdiObject(std::move(object)));
    return table[index];
}

} // namespace

GdiObject* LiveGdiObject(HGDIOBJ object) {
    auto found = Objects().find(object);
    // A deleted object that a DC still holds stays in the table, but to lookups it is already
    // gone.
    if (found == Objects().end() || found->second->deleted) {
        return nullptr;
    }
    return found->second.get();
}

GdiObject* LiveGdiObject(HGDIOBJ object, GdiKind kind) {
    GdiObject* live = LiveGdiObject(object);
    return live != nullptr && live->kind == kind ? live : nullptr;
}

HGDIOBJ NewGdiObject(GdiObject object) {
    auto owned = std::make_unique<GdiObject>(std::move(object));
    // The address is taken before ownership moves into the table. The object itself stays put on
    // the heap, so the handle survives a rehash.
    GdiObject* handle = owned.get();
    Objects().emplace(handle, std::move(owned));
    return handle;
}

void NoteSelected(HGDIOBJ object) {
    auto found = Objects().find(object);
    if (found != Objects().end()) {
        ++found->second->selectedIn;
    }
}

// Searches the table directly, because LiveGdiObject would hide the deleted objects this has to
// free. For an object selected in two DCs and then deleted, the first call lowers the count from 2
// to 1 and keeps it, the second reaches 0 and erases it.
void NoteDeselected(HGDIOBJ object) {
    auto found = Objects().find(object);
    if (found == Objects().end()) {
        return;
    }
    GdiObject& held = *found->second;
    if (held.selectedIn > 0) {
        --held.selectedIn;
    }
    if (held.deleted && held.selectedIn == 0) {
        Objects().erase(found);
    }
}

HBITMAP DefaultBitmap() {
    static HBITMAP bitmap = [] {
        GdiObject object;
        object.kind = GdiKind::Bitmap;
        // The stock mark makes DeleteObject leave this shared bitmap alone, so the static handle
        // stays valid.
        object.stock = true;
        object.image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        object.image.fill(Qt::white);
        return NewGdiObject(std::move(object));
    }();
    return bitmap;
}

HBITMAP NewBitmap(QImage image) {
    GdiObject object;
    object.kind = GdiKind::Bitmap;
    object.image = std::move(image);
    return NewGdiObject(std::move(object));
}

HGDIOBJ GetStockObject(int index) {
    return Stock(index);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    GdiObject object;
    object.kind = GdiKind::Pen;
    object.colour = colour;
    // A negative width is treated as 0, the one-pixel pen.
    object.penWidth = width < 0 ? 0 : width;
    object.hollow = style == PS_NULL;
    return NewGdiObject(std::move(object));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    GdiObject object;
    object.kind = GdiKind::Brush;
    object.colour = colour;
    return NewGdiObject(std::move(object));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const GdiObject* source = LiveGdiObject(bitmap, GdiKind::Bitmap);
    if (source == nullptr) {
        return nullptr;
    }
    // The brush keeps its own copy: the program may delete the bitmap at once.
    GdiObject object;
    object.kind = GdiKind::Brush;
    object.image = source->image.copy();
    return NewGdiObject(std::move(object));
}

BOOL DeleteObject(HGDIOBJ object) {
    auto found = Objects().find(object);
    if (found == Objects().end() || found->second->deleted) {
        return FALSE;
    }
    // Deleting a stock object reports success and does nothing; Stock and DefaultBitmap go on
    // handing out the same pointers.
    if (found->second->stock) {
        return TRUE;
    }
    found->second->deleted = true;
    if (found->second->selectedIn == 0) {
        Objects().erase(found);
    }
    return TRUE;
}

// Returns the number of bytes written. Pens, brushes, dead handles and buffers too small for the
// whole structure give 0 and leave the buffer untouched.
int GetObject(HGDIOBJ object, int size, void* buffer) {
    const GdiObject* live = LiveGdiObject(object);
    if (live == nullptr || buffer == nullptr) {
        return 0;
    }
    if (live->kind == GdiKind::Font && size >= static_cast<int>(sizeof(LOGFONT))) {
        std::memcpy(buffer, &live->font, sizeof(LOGFONT));
        return sizeof(LOGFONT);
    }
    if (live->kind == GdiKind::Bitmap && size >= static_cast<int>(sizeof(BITMAP))) {
        BITMAP description{};
        description.bmType = 0;
        description.bmWidth = live->image.width();
        description.bmHeight = live->image.height();
        // Four bytes for each 32-bit pixel: a bitmap 10 pixels wide reports 40.
        description.bmWidthBytes = live->image.width() * 4;
        description.bmPlanes = 1;
        description.bmBitsPixel = 32;
        std::memcpy(buffer, &description, sizeof(BITMAP));
        return sizeof(BITMAP);
    }
    return 0;
}

QColor QColorOf(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QBrush QBrushOf(HBRUSH brush) {
    const GdiObject* live = LiveGdiObject(brush, GdiKind::Brush);
    if (live == nullptr || live->hollow) {
        return QBrush(Qt::NoBrush);
    }
    // A picture wins over the colour, since a pattern brush leaves its colour at the default.
    if (!live->image.isNull()) {
        return QBrush(live->image);
    }
    return QBrush(QColorOf(live->colour));
}

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_SCROLLBAR:
    case COLOR_BTNFACE:
        return RGB(192, 192, 192);
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    default:
        return RGB(192, 192, 192);
    }
}
