// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of platform/windows1252.h on Qt's text, for the controls and for
// the UTF-8 entry point. Internal to platform/.
#pragma once

#include <QString>

struct StorableText {
    QString text; // only characters Windows-1252 has
    int replaced = 0;
    int refused = 0;
};

StorableText ClosestWindows1252(const QString& text);
