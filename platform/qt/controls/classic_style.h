// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' look: Qt's classic "Windows" style, beveled and gray, the
// closest Qt has to the program's own. Internal to platform/.
#pragma once

void UseClassicStyle();
