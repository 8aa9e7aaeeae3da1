// SPDX-License-Identifier: GPL-3.0-or-later
// The paper the system prefers, for the built-in PDF printer's own settings.
// Internal to platform/.
#pragma once

#include <QPageSize>

// libpaper's choice ($PAPERSIZE, else the file $PAPERCONF or /etc/papersize),
// else the locale's LC_PAPER, else letter.
QPageSize SystemPaperSize();
