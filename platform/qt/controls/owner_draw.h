// SPDX-License-Identifier: GPL-3.0-or-later
// Owner-drawn buttons: the parent draws them on WM_DRAWITEM. Internal to platform/.
#pragma once

#include <QAbstractButton>

QAbstractButton* MakeOwnerDrawButton(const QString& text, QWidget* parent);
