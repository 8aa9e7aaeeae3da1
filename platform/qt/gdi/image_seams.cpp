// SPDX-License-Identifier: GPL-3.0-or-later
// Images for tests: a DC over a QImage, and a window painted into a PNG file.
#include "platform/qt/controls/list_fills.h"
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <memory>

namespace {

// A picture and the painter open on it. The image is declared first so that the painter is
// destroyed before it, since a QPainter must not outlive its device.
struct ImageSurface {
    QImage image;
    std::unique_ptr<QPainter> painter;
};

// The map holds pointers, so an entry's image keeps its address for the painter that draws on it.
std::map<HDC, std::unique_ptr<ImageSurface>>& Surfaces() {
    static std::map<HDC, std::unique_ptr<ImageSurface>> surfaces;
    return surfaces;
}

} // namespace

HDC CreateImageDC(int width, int height, COLORREF ground) {
    auto surface = std::make_unique<ImageSurface>();
    surface->image = QImage(width, height, QImage::Format_RGB32);
    surface->image.fill(QColorOf(ground));
    surface->painter = std::make_unique<QPainter>(&surface->image);
    HDC dc = CreatePainterDC(surface->painter.get());
    Surfaces()[dc] = std::move(surface);
    return dc;
}

HDC CreateWindowImageDC(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return nullptr;
    }
    // Both calls come before the grab, so whatever they change in the window is in the picture.
    FinishListFills();
    QCoreApplication::processEvents();
    auto surface = std::make_unique<ImageSurface>();
    // The grab is a copy: drawing on the DC does not reach the window, nor do later paints reach
    // the DC.
    surface->image = w->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    surface->painter = std::make_unique<QPainter>(&surface->image);
    HDC dc = CreatePainterDC(surface->painter.get());
    Surfaces()[dc] = std::move(surface);
    return dc;
}

COLORREF ImagePixel(HDC imageDC, int x, int y) {
    const auto found = Surfaces().find(imageDC);
    // A handle with no surface or a point outside the image gives 0xFF000000, which no real pixel
    // can equal because RGB leaves the top byte zero.
    if (found == Surfaces().end() || !found->second->image.valid(x, y))
        return RGB(0, 0, 0) | 0xFF000000u;
    const QRgb pixel = found->second->image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

bool SaveImageDC(HDC imageDC, const char* pngPath) {
    const auto found = Surfaces().find(imageDC);
    return found != Surfaces().end() && found->second->image.save(QString::fromLocal8Bit(pngPath), "PNG");
}

void DeleteImageDC(HDC imageDC) {
    const auto found = Surfaces().find(imageDC);
    if (found == Surfaces().end())
        return;
    // The DC goes first because it was made on this painter; then the painter ends, and only then
    // does erasing the entry free the image.
    DeletePainterDC(imageDC);
    found->second->painter->end();
    Surfaces().erase(found);
}
