// SPDX-License-Identifier: GPL-3.0-or-later
// What stands behind an HICON: its picture. LoadIcon makes one from the XPM
// text of the module's icons; DrawIcon draws the picture at its own size.
// Internal to platform/.
#pragma once

#include "platform/types.h"

#include <QImage>

struct IconObject {
    QImage image; // 32 x 32, transparent where the icon is
};
