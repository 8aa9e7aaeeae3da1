// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Lays out the restore dialog as constant data: the shared styles go into the control table, and
// the template at the end points to that table. The "&Backups" label has to stay directly before
// the list, because Alt+B moves on from a label to the next control that takes the focus.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// WS_GROUP here and on the list and the Restore button starts a new group at each, so Restore,
// Help and Cancel form one group for the arrow keys.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
// LBS_NOTIFY is what makes the list report selections and double clicks to the dialog.
constexpr DWORD List = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY;

// Restore Backup: the backup sets, newest first, each with its date, time and
// counts; the folder they are kept in below.
const ControlTemplate Controls[] = {
    {IDC_STATIC, ControlClass::Static, "&Backups of your companies and orders, newest first:", Label, 6, 5, 188, 8},
    {IDC_BACKUPLIST, ControlClass::ListBox, "", List, 6, 15, 188, 82},
    {IDC_BACKUPFOLDER, ControlClass::Static, "", Label, 6, 100, 188, 17},
    {IDC_RESTORE, ControlClass::Button, "&Restore", Button | BS_DEFPUSHBUTTON | WS_GROUP, 6, 121, 58, 14},
    {IDC_RESTOREHELP, ControlClass::Button, "&Help", Button, 71, 121, 58, 14},
    {IDC_RESTORECANCEL, ControlClass::Button, "Cancel", Button, 136, 121, 58, 14},
};

} // namespace

// The width of 200 leaves a margin of 6 on both sides: the last button ends at 136 + 58 = 194.
const DialogTemplate RestoreBackupTemplate = {"RESTOREBACKUP",
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                              30,
                                              30,
                                              200,
                                              140,
                                              "Restore Backup",
                                              "",
                                              "MS Sans Serif",
                                              8,
                                              Controls,
                                              sizeof Controls / sizeof Controls[0]};
