// SPDX-License-Identifier: GPL-3.0-or-later
// Parsed once for the whole platform library: the Qt headers its files share.
#include <QtGui>
#include <QtPrintSupport>
#include <QtWidgets>

#include <string>
#include <vector>
