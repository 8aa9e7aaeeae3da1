// SPDX-License-Identifier: GPL-3.0-or-later
// What the window side of platform/ needs from the drawing side: device
// contexts over a painter it already holds (an owner-drawn button's paint),
// each window's own drawing surface (GetDC, BeginPaint), the colours a
// WM_CTLCOLOR answer leaves in its DC, and the Qt form of fonts and brushes.
// Internal to platform/.
#pragma once

#include "platform/gdi.h"

#include <QBrush>
#include <QColor>
#include <QFont>

class QPainter;

// A DC that draws with `painter` in its current coordinates (pixels, MM_TEXT),
// for the length of one paint, e.g. WM_DRAWITEM. HORZRES/VERTRES are the
// painter device's size; LOGPIXELS is 96. The painter stays the caller's: the
// DC saves and restores its state around every call and never ends it.
HDC CreatePainterDC(QPainter* painter);
// Deselects what the program left selected and frees the DC (not the painter).
void DeletePainterDC(HDC dc);

// A window's own surface: GetDC and BeginPaint draw into it, and it keeps what
// was drawn. The window's paint handler shows it over the background, under
// the child controls:
//
//     WindowPaintScope scope(window);   // GetDC/ReleaseDC inside do not repaint
//     ... paint the background, send WM_PAINT ...
//     DrawWindowSurface(window, painter);
//
// Outside a paint scope ReleaseDC and EndPaint ask for a repaint
// (InvalidateRect) so the drawing shows.
class WindowPaintScope {
public:
    explicit WindowPaintScope(HWND window);
    ~WindowPaintScope();
    WindowPaintScope(const WindowPaintScope&) = delete;
    WindowPaintScope& operator=(const WindowPaintScope&) = delete;

private:
    HWND window_;
    HWND outer_;
};
void DrawWindowSurface(HWND window, QPainter& painter);
// Drops a destroyed window's surface.
void ForgetWindowSurface(HWND window);

// The text colour, background colour and background mode a DC holds.
COLORREF TextColorOf(HDC dc);
COLORREF BkColorOf(HDC dc);
int BkModeOf(HDC dc);

QColor QColorOf(COLORREF colour);
// The brush as Qt paints it: a solid colour, a pattern, or Qt::NoBrush for
// NULL_BRUSH and for a null or deleted handle.
QBrush QBrushOf(HBRUSH brush);
// The font a control shows for WM_SETFONT: the stand-in face at the font's
// height in screen pixels. A null or unknown handle gives the system font.
QFont QFontOf(HFONT font);
