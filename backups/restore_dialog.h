// SPDX-License-Identifier: GPL-3.0-or-later
// Restore Backup... of the main window's system menu: the dialog
// "RESTOREBACKUP" lists the backup sets with their date, time and counts, and
// restores the one picked after a question, the files as they are now backed
// up first.
#pragma once

#include "platform/windows.h"

#include <string>

LRESULT RESTOREBACKUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// DialogBox's result when a set was restored.
constexpr int BackupRestored = 1;

// "03/07/2026 14:22:05   12 companies, 40 orders"
struct BackupSet;
std::string BackupListText(const BackupSet& set);
