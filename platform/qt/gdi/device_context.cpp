// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/gdi/device_context.h"
#include "platform/qt/windows/console_mode.h"

#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/gdi/fonts.h"
#include "platform/qt/gdi/gdi_objects.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <unordered_set>

namespace {

// The register of DCs that exist. LiveDC looks a handle up here by address before anything reads
// through it, so each DC must enter through AdoptDC and leave through DeleteDC.
std::unordered_set<DeviceContextObject*>& LiveDCs() {
    static std::unordered_set<DeviceContextObject*> dcs;
    return dcs;
}

// A DC over a painter the caller holds for the length of one paint.
class PainterDC final : public DeviceContextObject {
public:
    // The painter is borrowed. Flush is not overridden, so flushing or deleting this DC does not
    // end the caller's paint.
    explicit PainterDC(QPainter* painter) : painter_(painter) {}
    QPainter* Painter() override { return painter_; }
    QPaintDevice* Device() override { return painter_ != nullptr ? painter_->device() : nullptr; }
    int DeviceWidth() const override { return painter_ != nullptr ? painter_->device()->width() : 0; }
    int DeviceHeight() const override { return painter_ != nullptr ? painter_->device()->height() : 0; }

private:
    QPainter* painter_;
};

// A memory DC: draws on the bitmap it has selected.
class MemoryDC final : public DeviceContextObject {
public:
    ~MemoryDC() override { Flush(); }
    // Painting begins with the first drawing call and stays active across later ones. Whoever
    // reads the image must call Flush first, as BitBlt and GetPixel do.
    QPainter* Painter() override {
        QImage* image = Target();
        // The 1 x 1 bitmap of a fresh memory DC is shared and takes no drawing.
        if (image == nullptr || image->isNull() || bitmap == DefaultBitmap()) {
            return nullptr;
        }
        if (!painter_.isActive()) {
            painter_.begin(image);
        }
        return &painter_;
    }
    QPaintDevice* Device() override { return Target(); }
    QImage* Image() override { return Target(); }
    void Flush() override {
        if (painter_.isActive()) {
            painter_.end();
        }
    }
    int DeviceWidth() const override { return Target() != nullptr ? Target()->width() : 0; }
    int DeviceHeight() const override { return Target() != nullptr ? Target()->height() : 0; }
    bool TakesBitmaps() const override { return true; }
    // Runs before SelectObject changes the slot, so the painter is ended while its old image is
    // still the selected one.
    void BitmapChanged() override { Flush(); }

private:
    // A selected bitmap stays alive while selected, even once deleted.
    QImage* Target() const { return bitmap != nullptr ? &static_cast<GdiObject*>(bitmap)->image : nullptr; }
    QPainter painter_;
};

// A null slot makes SelectObject fail, which is how a bitmap is refused by a DC that does not draw
// on bitmaps.
HGDIOBJ* SlotFor(DeviceContextObject* dc, GdiKind kind) {
    switch (kind) {
    case GdiKind::Pen:
        return &dc->pen;
    case GdiKind::Brush:
        return &dc->brush;
    case GdiKind::Font:
        return &dc->font;
    case GdiKind::Bitmap:
        return dc->TakesBitmaps() ? &dc->bitmap : nullptr;
    }
    return nullptr;
}

} // namespace

// A fresh DC starts with stock objects, so the drawing calls can read its pen, brush and font
// without testing for null.
DeviceContextObject::DeviceContextObject()
    : pen(GetStockObject(BLACK_PEN)), brush(GetStockObject(WHITE_BRUSH)), font(GetStockObject(SYSTEM_FONT)) {}

DeviceContextObject::~DeviceContextObject() = default;

// An MM_LOENGLISH unit is a hundredth of an inch: at 96 dpi it is 0.96 pixels, so 100 units cover
// 96 pixels. In MM_TEXT a unit is one pixel.
double DeviceContextObject::UnitX() const {
    return mapMode == MM_LOENGLISH ? dpiX / 100.0 : 1.0;
}

double DeviceContextObject::UnitY() const {
    return mapMode == MM_LOENGLISH ? dpiY / 100.0 : 1.0;
}

// The y axis of MM_LOENGLISH points up while device rows count down, hence the minus sign: at 96
// dpi, y = -50 lands on row 48. Results are rounded to whole pixels, which lets the drawing code
// cast them to int.
QPointF DeviceContextObject::ToDevice(int x, int y) const {
    if (mapMode == MM_LOENGLISH) {
        return QPointF(std::round(x * UnitX()), std::round(-y * UnitY()));
    }
    return QPointF(x, y);
}

int DeviceContextObject::ToLogicalX(double pixels) const {
    return static_cast<int>(std::lround(pixels / UnitX()));
}

// Converts a length, not a position, so the sign is kept and the axis is not turned: 48 pixels at
// 96 dpi give 50 units.
int DeviceContextObject::ToLogicalY(double pixels) const {
    return static_cast<int>(std::lround(pixels / UnitY()));
}

// The cached font depends on the selected font and on the mapping units. Code that changes either
// must call ForgetRealisedFont, as SelectObject and SetMapMode do, or text keeps its old size.
QFont DeviceContextObject::RealisedFont() {
    if (!realised_) {
        const GdiObject* selected = static_cast<GdiObject*>(font);
        realised_ = RealizeFont(selected->font, UnitX(), UnitY(), Device());
    }
    return *realised_;
}

DeviceContextObject* LiveDC(HDC dc) {
    return LiveDCs().count(dc) != 0 ? dc : nullptr;
}

// Takes over the DC, which DeleteDC later frees. The objects already in its slots are counted as
// selected here, to balance the deselection in DeleteDC; a bitmap must therefore be set before
// this call.
HDC AdoptDC(DeviceContextObject* dc) {
    LiveDCs().insert(dc);
    NoteSelected(dc->pen);
    NoteSelected(dc->brush);
    NoteSelected(dc->font);
    if (dc->bitmap != nullptr) {
        NoteSelected(dc->bitmap);
    }
    return dc;
}

// Several DCs may draw on one device, so the loop does not stop at the first match. A null device
// matches nothing, although DCs without a device also report null.
void FlushDCsDrawingOn(const QPaintDevice* device) {
    for (DeviceContextObject* dc : LiveDCs()) {
        if (device != nullptr && dc->Device() == device) {
            dc->Flush();
        }
    }
}

BOOL DeleteDC(HDC dc) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return FALSE;
    }
    // The order matters. Painting ends while the bitmap is still held, the handles are copied
    // before the DC is freed, and the objects are released last, because releasing one that was
    // already deleted can free it.
    live->Flush();
    LiveDCs().erase(live);
    HGDIOBJ selected[] = {live->pen, live->brush, live->font, live->bitmap};
    delete live;
    for (HGDIOBJ object : selected) {
        if (object != nullptr) {
            NoteDeselected(object);
        }
    }
    return TRUE;
}

// Only the resolution is taken from the given DC. A null or deleted handle leaves the default of
// 96 dpi.
HDC CreateCompatibleDC(HDC dc) {
    NeedApplication();
    auto* memory = new MemoryDC;
    if (const DeviceContextObject* like = LiveDC(dc)) {
        memory->dpiX = like->dpiX;
        memory->dpiY = like->dpiY;
    }
    // Set before AdoptDC so that its selection is counted. Until another bitmap is selected,
    // Painter() returns null and drawing has no effect.
    memory->bitmap = DefaultBitmap();
    return AdoptDC(memory);
}

HDC CreatePainterDC(QPainter* painter) {
    return AdoptDC(new PainterDC(painter));
}

void DeletePainterDC(HDC dc) {
    DeleteDC(dc);
}

// The kind of the object picks the slot. The result is the object that was there before, or null
// when nothing was changed.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContextObject* live = LiveDC(dc);
    GdiObject* chosen = LiveGdiObject(object);
    if (live == nullptr || chosen == nullptr) {
        return nullptr;
    }
    HGDIOBJ* slot = SlotFor(live, chosen->kind);
    if (slot == nullptr) {
        return nullptr;
    }
    if (chosen->kind == GdiKind::Bitmap) {
        // A bitmap is drawn on by one memory DC at a time.
        if (!chosen->stock && chosen->selectedIn > 0 && *slot != object) {
            // The stock bitmap is exempt because many DCs hold it at once, and so is choosing
            // again the bitmap this DC already has.
            return nullptr;
        }
        live->BitmapChanged();
    }
    HGDIOBJ previous = *slot;
    *slot = object;
    // The new object is counted before the old one is released. When both are the same, its count
    // never falls to zero in between, which could free it while it sits in the slot.
    NoteSelected(object);
    if (chosen->kind == GdiKind::Font) {
        live->ForgetRealisedFont();
    }
    // The caller gets the previous object back even if it was deleted meanwhile
    // and now goes: selecting it again then fails, as with any deleted handle.
    NoteDeselected(previous);
    return previous;
}

// Returns the previous mode, or 0 on failure. No mode accepted here is 0, so the two cannot be
// confused.
int SetMapMode(HDC dc, int mode) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || (mode != MM_TEXT && mode != MM_LOENGLISH)) {
        return 0;
    }
    const int previous = live->mapMode;
    live->mapMode = mode;
    // The units have changed, so the same LOGFONT now needs another pixel size.
    live->ForgetRealisedFont();
    return previous;
}

int SetBkMode(HDC dc, int mode) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    const int previous = live->bkMode;
    live->bkMode = mode;
    return previous;
}

namespace {

// Sets one colour of the DC and returns the one it replaced (0 for no DC).
COLORREF ReplaceColour(HDC dc, COLORREF DeviceContextObject::*field, COLORREF colour) {
    DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return 0;
    }
    const COLORREF previous = live->*field;
    live->*field = colour;
    return previous;
}

} // namespace

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return ReplaceColour(dc, &DeviceContextObject::bkColour, colour);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return ReplaceColour(dc, &DeviceContextObject::textColour, colour);
}

COLORREF TextColorOf(HDC dc) {
    const DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->textColour : 0;
}

// Without a live DC the colour and mode getters answer with what a new DC holds: black text, white
// background, OPAQUE.
COLORREF BkColorOf(HDC dc) {
    const DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->bkColour : RGB(255, 255, 255);
}

int BkModeOf(HDC dc) {
    const DeviceContextObject* live = LiveDC(dc);
    return live != nullptr ? live->bkMode : OPAQUE;
}

// An index that is not handled gives 0, the same answer as for a dead handle.
int GetDeviceCaps(HDC dc, int index) {
    const DeviceContextObject* live = LiveDC(dc);
    if (live == nullptr) {
        return 0;
    }
    switch (index) {
    case HORZRES:
        return live->DeviceWidth();
    case VERTRES:
        return live->DeviceHeight();
    case LOGPIXELSX:
        return live->dpiX;
    case LOGPIXELSY:
        return live->dpiY;
    default:
        return 0;
    }
}

// Saving the state keeps a pen or composition mode set by one call out of the next one, and out of
// the caller's own painting in a PainterDC. Do not flush the DC while a scope is open: restore()
// needs the painter still active.
DrawScope::DrawScope(DeviceContextObject* dc) : painter_(dc != nullptr ? dc->Painter() : nullptr) {
    if (painter_ != nullptr) {
        painter_->save();
        // Edges fall on whole pixels; smoothing would blur them into their neighbours.
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
}

DrawScope::~DrawScope() {
    if (painter_ != nullptr) {
        painter_->restore();
    }
}
