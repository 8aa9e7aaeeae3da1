// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_commands.h"

#include "app/app_state.h"
#include "app/control_groups.h"
#include "app/dialog_instances.h"
#include "app/editing_flow.h"
#include "app/form_mapping.h"
#include "app/main_window_messages.h"
#include "app/record_lists.h"
#include "backups/restore_dialog.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "transfer/transfer_window.h"

#include <cstring>
#include <string>

namespace {

// Carries out restore, export and import from the main window. Restore and import first ask
// RefusedWhileViewingOnly, before anything is saved; then the shown records are saved and the
// dialog runs. A restore replaces the files, so ShowFilesAfresh forgets every remembered record
// and position, while an import goes through RelistRecords, which picks the shown records again.
constexpr WPARAM NoSelection = static_cast<WPARAM>(-1);

// The window as FillMainWindow leaves it, over the files as they are now.
void ShowFilesAfresh(HWND window) {
    std::memset(&App.CurrentCompany, 0, sizeof App.CurrentCompany);
    // Zeroing leaves Position at 0, but -1 is what stands for no current company, so this has to
    // follow the memset.
    App.CurrentCompany.Position = -1;
    App.CurrentOrder = OrderInMemory();
    // These bytes came from the files before the restore and would no longer match what a later
    // write finds there.
    App.CompanyAsRead.reset();
    App.OrderAsRead.reset();
    App.NextOutstandingPos = -1;
    App.NextLatePos = -1;
    App.LastFoundPosition = -1;
    App.EditMode = ModeNormal;
    ShowCompany(window, App.CurrentCompany.record);
    ListCompanies(window);
    SendDlgItemMessage(window, IDC_COMPANYLIST, LB_SETCURSEL, NoSelection, 0);
    EnableOrderControls(window, TRUE);
    ClearOrderFields(window);
    SendDlgItemMessage(window, IDC_ORDERLIST, LB_RESETCONTENT, 0, 0);
    EnableOrderControls(window, FALSE);
    // Going back to ModeNormal also takes away the Done button that StartNewCompany or
    // StartNewOrder had shown.
    for (const int done : {IDC_DONECOMPANY, IDC_DONEORDER}) {
        EnableWindow(GetDlgItem(window, done), FALSE);
        ShowWindow(GetDlgItem(window, done), SW_HIDE);
    }
    EnableCompanyControls(window, TRUE);
    EnableControls(window, {IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY}, TRUE);
    // Must come last: the calls above enable the order list and, as part of the company group, the
    // envelope, label and memo buttons. SelectCompany enables these five once a company is picked.
    EnableControls(window, {IDC_NEWORDER, IDC_ORDERLIST, IDC_ENVELOPE, IDC_LABEL, IDC_MEMO}, FALSE);
}

// Restoring and importing change the data files, which viewing only leaves
// alone: the user is told why the command does nothing.
bool RefusedWhileViewingOnly(HWND window, const char* refusal) {
    if (!Store.ViewOnly)
        return false;
    // The hint may name a user in UTF-8, so the text needs the UTF-8 message box.
    const std::string text = Store.ViewOnlyHint + "\n" + refusal;
    MessageBoxUtf8(window, text.c_str(), "Vantrel", MB_OK);
    return true;
}

} // namespace

void StartRestoreBackup(HWND window) {
    if (RefusedWhileViewingOnly(window, "A backup cannot be restored while viewing only."))
        return;
    SaveCurrentRecords(window);
    if (DialogBox(App.AppInstance, "RESTOREBACKUP", window, Instances.RestoreBackup) == BackupRestored)
        ShowFilesAfresh(window);
}

void StartExport(HWND window) {
    SaveCurrentRecords(window);
    ExportFromWindow(window, Instances.Transfer);
}

void StartImport(HWND window) {
    if (RefusedWhileViewingOnly(window, "Nothing can be imported while viewing only."))
        return;
    SaveCurrentRecords(window);
    if (ImportFromWindow(window, Instances.Transfer))
        RelistRecords(window);
}
