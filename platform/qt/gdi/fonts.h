// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts as the program asks for them (LOGFONT) and as Qt draws them. Internal
// to platform/.
#pragma once

#include "platform/gdi.h"

#include <QFont>

class QPaintDevice;

// The metric-compatible stand-in of a face: Arial and MS Sans Serif are
// Liberation Sans, Times New Roman Liberation Serif, Courier New Liberation
// Mono. An empty face picks by pitch and family.
QString FontStandIn(const LOGFONT& font);

// The Qt font of a description on a device whose logical units are
// `unitX` x `unitY` device pixels: a negative height is the character height
// (the em), a positive one the cell height (ascent + descent), 0 twelve points
// of the device; a width > 0 stretches the face to that average width.
QFont RealizeFont(const LOGFONT& font, double unitX, double unitY, QPaintDevice* device);
