// SPDX-License-Identifier: GPL-3.0-or-later
// Each window's own drawing surface. GetDC and BeginPaint draw into a picture
// of the window's client size that keeps what was drawn; the window's paint
// shows it over its background.
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/gdi/device_context.h"
#include "platform/windows.h"

#include <QImage>
#include <QPainter>

#include <unordered_map>

namespace {

std::unordered_map<HWND, QImage>& Surfaces() {
    static std::unordered_map<HWND, QImage> surfaces;
    return surfaces;
}

HWND& PaintingWindow() {
    static HWND window = nullptr;
    return window;
}

// The window's surface at its present client size; what was drawn stays put.
QImage& SurfaceOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const QSize size(std::max(1, client.right - client.left), std::max(1, client.bottom - client.top));
    QImage& surface = Surfaces()[window];
    if (surface.size() != size) {
        FlushDCsDrawingOn(&surface);
        QImage grown(size, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!surface.isNull()) {
            QPainter copy(&grown);
            copy.drawImage(0, 0, surface);
        }
        surface = grown;
    }
    return surface;
}

class WindowDC final : public DeviceContextObject {
public:
    explicit WindowDC(HWND window) : window_(window), surface_(&SurfaceOf(window)) {}
    ~WindowDC() override { Flush(); }
    QPainter* Painter() override {
        if (!painter_.isActive()) {
            // Another DC of the same window may still be drawing: one painter at a time.
            FlushDCsDrawingOn(surface_);
            painter_.begin(surface_);
        }
        return &painter_;
    }
    QPaintDevice* Device() override { return surface_; }
    QImage* Image() override { return surface_; }
    void Flush() override {
        if (painter_.isActive()) {
            painter_.end();
        }
    }
    int DeviceWidth() const override { return surface_->width(); }
    int DeviceHeight() const override { return surface_->height(); }
    HWND Window() const { return window_; }

private:
    HWND window_;
    QImage* surface_;
    QPainter painter_;
};

// Ends a window DC; outside the window's own paint the drawing is shown by
// asking for one.
int ReleaseWindowDC(HWND window, HDC dc) {
    auto* live = dynamic_cast<WindowDC*>(LiveDC(dc));
    if (live == nullptr || live->Window() != window) {
        return 0;
    }
    DeleteDC(dc);
    if (PaintingWindow() != window) {
        InvalidateRect(window, nullptr, FALSE);
    }
    return 1;
}

} // namespace

WindowPaintScope::WindowPaintScope(HWND window) : window_(window), outer_(PaintingWindow()) {
    PaintingWindow() = window_;
}

WindowPaintScope::~WindowPaintScope() {
    PaintingWindow() = outer_;
}

void DrawWindowSurface(HWND window, QPainter& painter) {
    auto found = Surfaces().find(window);
    if (found == Surfaces().end()) {
        return;
    }
    FlushDCsDrawingOn(&found->second);
    painter.drawImage(0, 0, found->second);
}

void ForgetWindowSurface(HWND window) {
    auto found = Surfaces().find(window);
    if (found != Surfaces().end()) {
        FlushDCsDrawingOn(&found->second);
        Surfaces().erase(found);
    }
}

HDC GetDC(HWND window) {
    if (!IsWindow(window)) {
        return nullptr;
    }
    return AdoptDC(new WindowDC(window));
}

int ReleaseDC(HWND window, HDC dc) {
    return ReleaseWindowDC(window, dc);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    HDC dc = GetDC(window);
    if (paint != nullptr) {
        paint->hdc = dc;
        paint->fErase = FALSE;
        paint->rcPaint = RECT{};
        GetClientRect(window, &paint->rcPaint);
    }
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint == nullptr) {
        return FALSE;
    }
    return ReleaseWindowDC(window, paint->hdc) != 0;
}
