// SPDX-License-Identifier: GPL-3.0-or-later
// What stands behind an HGDIOBJ: a pen, a brush, a font description or a
// bitmap's picture. Objects are counted while a DC has them selected, so that
// deleting a selected object only marks it and it goes when the last DC lets
// it go. Internal to platform/.
#pragma once

#include "platform/gdi.h"

#include <QImage>

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct GdiObject {
    GdiKind kind = GdiKind::Pen;
    bool stock = false;
    // Pens and solid brushes.
    COLORREF colour = 0;
    bool hollow = false; // NULL_PEN, NULL_BRUSH
    int penWidth = 0;    // logical units; 0 is one device pixel
    // Pattern brushes (a copy of the bitmap) and bitmaps.
    QImage image;
    // Fonts, as asked for.
    LOGFONT font{};
    int selectedIn = 0;
    bool deleted = false;
};

// The object behind a handle that may still be selected, or null for a null,
// unknown or deleted handle.
GdiObject* LiveGdiObject(HGDIOBJ object);
// An object of that kind, or null.
GdiObject* LiveGdiObject(HGDIOBJ object, GdiKind kind);
HGDIOBJ NewGdiObject(GdiObject object);
// A DC took or let go of an object; the last let-go of a deleted object frees it.
void NoteSelected(HGDIOBJ object);
void NoteDeselected(HGDIOBJ object);

// The 1 x 1 bitmap a fresh memory DC has selected.
HBITMAP DefaultBitmap();
// A bitmap object holding the picture.
HBITMAP NewBitmap(QImage image);
