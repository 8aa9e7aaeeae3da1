// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications: a short message the desktop shows beside the
// program's windows, through the freedesktop notification service
// (org.freedesktop.Notifications on the session's D-Bus).
//
// Contract:
// - ShowDesktopNotification asks the service to show `title` and `text`
//   (Windows-1252) and returns at once: the program never waits for the
//   service. A click on the notification (its default action) brings the
//   top-level window of `owner` to the front and posts WM_COMMAND with
//   `command` (and lParam 0) to `owner`, once; a notification whose owner is
//   gone does nothing.
// - Nothing is shown and nothing is said when there is no session bus (none
//   is started for the purpose), no notification service on it, or a service
//   that does not answer within a second.
// - Returns FALSE at once when there is no session bus to ask, TRUE when the
//   request went out.
// - Under a test (seams.h) nothing reaches a bus: the notification is
//   recorded, and the test may click it.
#pragma once

#include "platform/types.h"

BOOL ShowDesktopNotification(HWND owner, const char* title, const char* text, UINT command);
