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
// letters A-Z a-z (rounded as Windows does) and the font's height; measured
// once for each font in a run.
QSize BaseUnitsOf(const QFont& font);
// Reads the font database and measures the standard dialog font (8-point
// "MS Sans Serif") on a thread of its own, while the program starts: the
// first window's dialog font is then ready without a search of the database
// on the way to its first paint. The system font's fallbacks, which only a
// control's first text needs, are looked up there too. The application
// object must outlive the thread: FinishPreparingDialogFonts waits for it.
void PrepareDialogFonts();
void FinishPreparingDialogFonts();
// Dialog units to pixels: x uses base / 4, y uses base / 8; rounded.
int DialogUnitsToPixels(int units, int base, int divisor);
