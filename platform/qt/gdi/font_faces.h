// SPDX-License-Identifier: GPL-3.0-or-later
// The metric-compatible stand-ins for the faces the program asks for, and the
// dialog units of a dialog font. Internal to platform/; the drawing code uses
// the same stand-ins.
#pragma once

#include <QFont>
#include <QSize>

// "MS Sans Serif", "Arial", "Helv" -> Liberation Sans; "Times New Roman",
// "Tms Rmn" -> Liberation Serif; "Courier New", "Courier" -> Liberation Mono;
// any other face is passed on as it is.
QString StandInFace(const char* face);
// The font of a dialog template: the stand-in face at the pixel height the
// point size has on a 96-dpi screen, as Windows sizes dialog fonts.
QFont DialogFont(const char* face, int pointSize);
// Horizontal and vertical base units of a font: the average width of the
// letters A-Z a-z (rounded as Windows does) and the font's height.
QSize BaseUnitsOf(const QFont& font);
// Dialog units to pixels: x uses base / 4, y uses base / 8; rounded.
int DialogUnitsToPixels(int units, int base, int divisor);
