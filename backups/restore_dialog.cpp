// SPDX-License-Identifier: GPL-3.0-or-later
#include "backups/restore_dialog.h"

#include "resources/resource_ids.h"
#include "store/backup_names.h"
#include "store/backups.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <vector>

namespace {

// The sets the open dialog lists; an entry's item data is its index here.
std::vector<BackupSet> listed;
// What the backups folder holds under a set's name that is not offered.
std::vector<std::string> notOffered;

// A negative count stands for one that is not known: -1 gives "? companies", 0 "0 companies" and 1
// "1 company".
std::string Counted(std::int64_t count, const char* one, const char* many) {
    return count < 0 ? std::string("? ") + many : std::to_string(count) + " " + (count == 1 ? one : many);
}

// Runs while the dialog is being initialised, and fills both vectors afresh from the backups
// folder.
void FillList(HWND dialog) {
    notOffered.clear();
    listed = ListBackupSets(&notOffered);
    // Posted rather than shown at once, so that the message box does not hold up WM_INITDIALOG
    // before the dialog is on the screen.
    if (!notOffered.empty())
        PostMessage(dialog, NotOfferedMessage, 0, 0);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const auto index = SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_ADDSTRING, 0,
                                              reinterpret_cast<LPARAM>(BackupListText(listed[i]).c_str()));
        // The row is the one LB_ADDSTRING returned, which need not equal i if the list box sorts;
        // the item data keeps the link to the set.
        SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(i));
    }
    const std::string folder = listed.empty()
                                   ? "No backups have been made yet. They will be kept in " + BackupsFolder() + "."
                                   : "Kept in " + BackupsFolder() + ".";
    // The folder as the system names it.
    SetDlgItemTextUtf8(dialog, IDC_BACKUPFOLDER, folder.c_str());
    if (listed.empty()) {
        // Enter can still arrive as IDOK with the button disabled; RestorePicked then finds no
        // selection and returns.
        EnableWindow(GetDlgItem(dialog, IDC_RESTORE), FALSE);
        return;
    }
    SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_SETCURSEL, 0, 0);
}

// Reached from the button, Enter and a double click. The dialog stays open when nothing is
// selected or the question is not answered with Yes.
void RestorePicked(HWND dialog) {
    const auto index = static_cast<int>(SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(
        SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    // Also catches a failed LB_GETITEMDATA: its -1 becomes the largest size_t, beyond any index.
    if (at >= listed.size())
        return;
    // A reference into listed, which must not be refilled or cleared until the restore is over;
    // WM_DESTROY empties it later.
    const BackupSet& set = listed[at];
    const std::string question = "Restore the backup of " + BackupTimeText(set.made) + "?\n\nIt holds " +
                                 Counted(set.companies, "company", "companies") + " and " +
                                 Counted(set.orders, "order", "orders") +
                                 ". Your companies and orders as they are now are backed up first.";
    if (MessageBox(dialog, question.c_str(), "Vantrel", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool restored = RestoreBackupSet(set);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // The dialog closes whether or not the restore worked. A failed one gives 0, the same result
    // as Cancel, so the caller cannot tell those two apart.
    EndDialog(dialog, restored ? BackupRestored : 0);
}

// Once the dialog is up: what is there but not offered, and why.
void TellNotOffered(HWND dialog) {
    std::string text = "These are not offered, as they are not whole backups made by Vantrel:";
    for (const std::string& entry : notOffered)
        text += "\n" + entry;
    MessageBoxUtf8(dialog, text.c_str(), "Restore Backup", MB_OK | MB_ICONINFORMATION);
}

LRESULT OnCommand(HWND dialog, WPARAM wParam) {
    switch (CommandId(wParam)) {
    case IDC_BACKUPLIST:
        // Other notifications of the list, such as a changed selection, count as handled but do
        // nothing.
        if (CommandCode(wParam) == LBN_DBLCLK)
            RestorePicked(dialog);
        return TRUE;
    case IDC_RESTORE:
    case IDOK:
        RestorePicked(dialog);
        return TRUE;
    case IDC_RESTOREHELP:
        ShowHelpTopic("Backups");
        return TRUE;
    case IDC_RESTORECANCEL:
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

std::string BackupListText(const BackupSet& set) {
    return BackupTimeText(set.made) + "   " + Counted(set.companies, "company", "companies") + ", " +
           Counted(set.orders, "order", "orders");
}

LRESULT RESTOREBACKUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        FillList(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogColours(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(dialog, wParam);
    case WM_HELP: // F1, as the Help button
        // The bare id serves as wParam with no notification code, so F1 takes the same path as a
        // click on Help.
        return OnCommand(dialog, IDC_RESTOREHELP);
    case NotOfferedMessage:
        TellNotOffered(dialog);
        return TRUE;
    case WM_DESTROY:
        // The vectors outlive the dialog, so they are emptied here instead of keeping the last
        // listing until the next opening.
        listed.clear();
        notOffered.clear();
        return FALSE;
    default:
        return FALSE;
    }
}
