// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that WNDPROC takes for the main window's messages other than the
// editing commands: creation and the first filling, colours, hints, the size
// lock, the keys, the dialogs it starts, help, closing and destruction.
#pragma once

#include "platform/windows.h"

void CreateMainWindow(HWND window);
void FillMainWindow(HWND window);
// Viewing only: what would change a data file is disabled (Import... and
// Restore Backup... greyed on the system menu), the fields take no typing,
// and the hint line says why.
void ShowViewingOnly(HWND window);
LRESULT ColourControl(HWND window, WPARAM wParam, LPARAM lParam);
void HintUnderPointer(HWND window, HWND under);
void HintAtPoint(HWND window, LPARAM point);
void TrackShipmentAtPoint(HWND window, LPARAM point);
void TrackShipmentOfFocus(HWND window);
// FALSE while the frame may still size the window.
BOOL LockWindowSize(HWND window, MINMAXINFO* info);
// The N key on the bare window opens the settings file in the text editor.
BOOL OpenSettingsInEditor(UINT virtualKey);
void StartReports(HWND window);
void OpenHelp(HWND window);
void StartAbout(HWND window);
void SaveCurrentRecords(HWND window);
void CloseMainWindow(HWND window);
void DestroyMainWindow(HWND window);
