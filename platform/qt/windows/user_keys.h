// SPDX-License-Identifier: GPL-3.0-or-later
// A person's keys as the seams deliver them: a virtual key of windows.h as Qt
// knows it, sent to a widget as a press and a release. Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <QString>

class QWidget;

// Qt's key for a virtual key, or 0 for one the seams do not press.
int QtKeyOf(UINT virtualKey);
// The text a key types, or an empty text.
QString TextOfKey(UINT virtualKey, bool shift);
// Sends the press to `target` and the release where the window system sends
// it after that press (SendKeyRelease).
void SendKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers);
// Sends the release to the widget that has the focus, else to the active
// window, else to `pressed` (when not null).
void SendKeyRelease(QWidget* pressed, int key, const QString& text, Qt::KeyboardModifiers modifiers);
