// SPDX-License-Identifier: GPL-3.0-or-later
// A device-mode record turned into a QPrinter's page: paper, orientation and
// margins. Internal to platform/.
#pragma once

#include "platform/qt/printing/printer_drivers.h"

#include <QMarginsF>
#include <QPageSize>

#include <optional>

class QPrinter;

// The page size a record asks for: a paper number, or the record's length and
// width (tenths of a millimetre) for DMPAPER_USER and numbers we do not know.
QPageSize PageSizeOf(const DEVMODE& dm);
// The paper number and size of a page size, for a driver's defaults.
void SetPaperOf(DEVMODE& dm, const QPageSize& size);
// Sets the printer's page from the record; margins in inches when given,
// else the printer's own printable margins.
void ApplySettings(QPrinter& printer, const DEVMODE& dm, std::optional<QMarginsF> marginsInches);
