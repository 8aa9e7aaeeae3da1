// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_instances.h"

#include "app/app_state.h"
#include "backups/restore_dialog.h"
#include "reports/date_dialog.h"
#include "reports/report_dialog.h"
#include "reports/spending_dialog.h"
#include "search/find_company.h"
#include "search/find_order.h"
#include "transfer/transfer_window.h"
#include "ui/splash.h"

// Holds the one set of dialog procedure pointers that the main window's commands pass to DialogBox
// or to the transfer functions. MakeDialogInstances fills it and FreeDialogInstances empties it,
// so a dialog can be started only between the two.
DialogInstances Instances;

// App.AppInstance must be set before this runs, as each instance is made for it. A new dialog
// needs a line here and one in FreeDialogInstances.
void MakeDialogInstances() {
    Instances.Splash = MakeProcInstance(SPLASHPROC, App.AppInstance);
    Instances.Find = MakeProcInstance(FINDCOMPANYPROC, App.AppInstance);
    Instances.FindOrder = MakeProcInstance(FINDORDERPROC, App.AppInstance);
    Instances.About = MakeProcInstance(ABOUTPROC, App.AppInstance);
    Instances.Date = MakeProcInstance(DATEPROC, App.AppInstance);
    Instances.Report = MakeProcInstance(REPORTPROC, App.AppInstance);
    Instances.Spending = MakeProcInstance(SPENDINGPROC, App.AppInstance);
    Instances.RestoreBackup = MakeProcInstance(RESTOREBACKUPPROC, App.AppInstance);
    Instances.Transfer = MakeProcInstance(TRANSFERPROC, App.AppInstance);
}

void FreeDialogInstances() {
    FreeProcInstance(Instances.Splash);
    FreeProcInstance(Instances.Find);
    FreeProcInstance(Instances.FindOrder);
    FreeProcInstance(Instances.About);
    FreeProcInstance(Instances.Date);
    FreeProcInstance(Instances.Report);
    FreeProcInstance(Instances.Spending);
    FreeProcInstance(Instances.RestoreBackup);
    FreeProcInstance(Instances.Transfer);
    // Back to null pointers, so that no freed procedure can be reached through Instances.
    Instances = DialogInstances{};
}
