// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file dialogs: choosing a file to open or a name to save under.
//
// Contract:
// - The dialog is the desktop's own, modal over the owner's top-level window.
//   It opens in the folder of the suggested path (lpstrFile on entry), else in
//   the user's documents folder, with the suggested name filled in.
// - lpstrFilter lists the choices of file type as pairs of zero-terminated
//   texts, a description and its patterns ("CSV files (*.csv)", "*.csv"),
//   ended by an empty text; the first pair is chosen. It may be null.
// - lpstrDefExt ("csv", without the dot) is added to a name typed without
//   one. GetSaveFileName asks before an existing file is replaced;
//   GetOpenFileName offers only files that exist.
// - On OK the chosen path (bytes as the system names the file) is copied into
//   lpstrFile, at most nMaxFile - 1 bytes and terminated, and the call
//   returns TRUE. Cancel, a path that does not fit, or a command run without a
//   window return FALSE and leave lpstrFile as it was.
// - Under a test the seams of platform/seams.h give the answer, which is
//   typed into a real dialog and its Save or Open button clicked.
#pragma once

#include "platform/types.h"

struct OPENFILENAME {
    HWND hwndOwner;
    const char* lpstrFilter;
    char* lpstrFile;
    DWORD nMaxFile;
    const char* lpstrTitle; // the dialog's caption (Windows-1252)
    const char* lpstrDefExt;
};

BOOL GetOpenFileName(OPENFILENAME* request);
BOOL GetSaveFileName(OPENFILENAME* request);
