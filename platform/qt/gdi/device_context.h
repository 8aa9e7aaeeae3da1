// SPDX-License-Identifier: GPL-3.0-or-later
// What stands behind an HDC: the drawing state the program sets (objects,
// colours, modes, mapping, current position) over one of several targets: a
// painter the window side holds, a memory bitmap, a window's surface, a
// printer page, or nothing at all (the recording DC of the tests). Drawing
// calls convert logical units to device pixels themselves and draw with the
// painter's own coordinates, so fonts are realised at device size.
// Internal to platform/.
#pragma once

#include "platform/gdi.h"

#include <QFont>
#include <QPointF>

#include <optional>
#include <string>

class QPainter;
class QPaintDevice;
class QImage;

struct DeviceContextObject {
    DeviceContextObject();
    virtual ~DeviceContextObject();
    DeviceContextObject(const DeviceContextObject&) = delete;
    DeviceContextObject& operator=(const DeviceContextObject&) = delete;

    // The painter for the next drawing call, begun on demand; null for a DC
    // that draws nothing.
    virtual QPainter* Painter() = 0;
    // The device whose metrics the DC's fonts have; null when there is none.
    virtual QPaintDevice* Device() = 0;
    // The picture a memory DC or a window DC draws on (BitBlt's source).
    virtual QImage* Image() { return nullptr; }
    // Ends painting so the target can be read or shown.
    virtual void Flush() {}
    // HORZRES and VERTRES: the drawable area in device pixels.
    virtual int DeviceWidth() const = 0;
    virtual int DeviceHeight() const = 0;
    // A DC that records text instead of drawing it (platform/seams.h).
    virtual bool RecordText(int, int, const std::string&) { return false; }
    virtual std::optional<SIZE> FixedExtent(const std::string&) { return std::nullopt; }
    // The same DC keeps the rectangles filled (Rectangle, FillRect) with the
    // brush they were filled with, null for none.
    virtual bool RecordRectangle(const RECT&, HBRUSH) { return false; }
    // The calls of a print job; -1 for a DC that is not a printer.
    virtual int StartDocument(const DOCINFO&) { return -1; }
    virtual int StartPage() { return -1; }
    virtual int EndPage() { return -1; }
    virtual int EndDocument() { return -1; }
    virtual int AbortDocument() { return -1; }
    // A memory DC draws on the bitmap it has selected.
    virtual bool TakesBitmaps() const { return false; }
    virtual void BitmapChanged() {}

    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap = nullptr;
    COLORREF textColour = 0;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE
    int mapMode = 1; // MM_TEXT
    POINT position{};
    int dpiX = 96;
    int dpiY = 96;

    // Device pixels per logical unit.
    double UnitX() const;
    double UnitY() const;
    QPointF ToDevice(int x, int y) const;
    // Logical units of a device length.
    int ToLogicalX(double pixels) const;
    int ToLogicalY(double pixels) const;
    // The selected font at device size, realised once per selection or mapping.
    QFont RealisedFont();
    void ForgetRealisedFont() { realised_.reset(); }

private:
    std::optional<QFont> realised_;
};

// The DC behind a handle, or null for a null or deleted one.
DeviceContextObject* LiveDC(HDC dc);
HDC AdoptDC(DeviceContextObject* dc);
// Ends painting of every DC that draws on the device.
void FlushDCsDrawingOn(const QPaintDevice* device);

// A painter prepared for one drawing call: the DC's painter with its state
// saved, restored at the end. Empty when the DC draws nothing.
class DrawScope {
public:
    explicit DrawScope(DeviceContextObject* dc);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;
    QPainter* operator->() const { return painter_; }
    explicit operator bool() const { return painter_ != nullptr; }

private:
    QPainter* painter_;
};
