// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/transit_dialog.h"

#include "app/app_state.h"
#include "late/transit_settings.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "setup/transit_rows.h"
#include "store/store_messages.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <memory>
#include <optional>

namespace {

constexpr int DaysLimit = 3;
constexpr int ShipViaLimit = 30; // as the order's Ship Via holds
constexpr const char* Caption = "Transit Times";
constexpr const char* DaysProblem = "Type the days as a whole number from 0 to 999.";

// The rows of the open dialog, and the row picked before the list's last change.
std::unique_ptr<TransitRows> rows;
int pickedRow = 0;

int PickedRow(HWND dialog) {
    return static_cast<int>(SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_GETCURSEL, 0, 0));
}

std::optional<int> TypedDays(HWND dialog) {
    char text[16] = "";
    GetDlgItemText(dialog, IDC_TRANSITDAYS, text, sizeof text);
    return TransitDaysFromText(text);
}

// The picked row's days in the field, what they stand for beside it, and
// Remove only for a Ship Via text.
void ShowPicked(HWND dialog, int row) {
    SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SetDlgItemText(dialog, IDC_TRANSITDAYS, std::to_string(rows->DaysOf(row)).c_str());
    SetDlgItemText(dialog, IDC_TRANSITMEANING, TransitMeaning(rows->KindOf(row)));
    EnableWindow(GetDlgItem(dialog, IDC_TRANSITREMOVE), rows->KindOf(row) == TransitRowKind::ShipVia);
}

void FillList(HWND dialog) {
    SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rows->Count(); ++row)
        SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(rows->TextOf(row).c_str()));
}

void StartTransit(HWND dialog) {
    rows = std::make_unique<TransitRows>(ReadTransitTimes(TransitDefaults::WriteWhenMissing));
    SendDlgItemMessage(dialog, IDC_TRANSITDAYS, EM_LIMITTEXT, DaysLimit, 0);
    SendDlgItemMessage(dialog, IDC_TRANSITNEWNAME, EM_LIMITTEXT, ShipViaLimit, 0);
    FillList(dialog);
    ShowPicked(dialog, 0);
    pickedRow = 0;
}

// The days as typed go into the picked row at once, and its line in the
// list follows; a text that is no number of days waits for the next change.
void TakeTypedDays(HWND dialog) {
    const int row = PickedRow(dialog);
    const std::optional<int> days = TypedDays(dialog);
    if (row < 0 || !days || *days == rows->DaysOf(row))
        return;
    rows->SetDays(row, *days);
    SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
    SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_INSERTSTRING, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(rows->TextOf(row).c_str()));
    SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

// False, with the reason said and the field ready for typing, while it
// holds no number of days.
bool DaysFieldUsable(HWND dialog) {
    if (TypedDays(dialog))
        return true;
    MessageBox(dialog, DaysProblem, Caption, MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, IDC_TRANSITDAYS));
    SendDlgItemMessage(dialog, IDC_TRANSITDAYS, EM_SETSEL, 0, -1);
    return false;
}

// Another row picked: the field shows its days, unless the one left holds
// no number, which keeps that row picked until it does.
void PickRow(HWND dialog, int previous) {
    const int row = PickedRow(dialog);
    if (row < 0)
        return;
    if (previous >= 0 && previous != row && !TypedDays(dialog)) {
        SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_SETCURSEL, static_cast<WPARAM>(previous), 0);
        DaysFieldUsable(dialog);
        return;
    }
    ShowPicked(dialog, row);
}

void AddShipVia(HWND dialog) {
    char name[ShipViaLimit + 1] = "";
    GetDlgItemText(dialog, IDC_TRANSITNEWNAME, name, sizeof name);
    if (const char* problem = ShipViaKeyProblem(name)) {
        MessageBox(dialog, problem, Caption, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, IDC_TRANSITNEWNAME));
        return;
    }
    if (!DaysFieldUsable(dialog))
        return;
    const int count = rows->Count();
    const int row = rows->RowFor(name);
    if (rows->Count() != count)
        FillList(dialog);
    ShowPicked(dialog, row);
    SetDlgItemText(dialog, IDC_TRANSITNEWNAME, "");
    SetFocus(GetDlgItem(dialog, IDC_TRANSITDAYS));
    SendDlgItemMessage(dialog, IDC_TRANSITDAYS, EM_SETSEL, 0, -1);
}

void RemoveShipVia(HWND dialog) {
    const int row = PickedRow(dialog);
    if (row < 0 || rows->KindOf(row) != TransitRowKind::ShipVia)
        return;
    rows->Remove(row);
    FillList(dialog);
    ShowPicked(dialog, row < rows->Count() - 2 ? row : rows->Count() - 2);
}

// Every row into the section, the Ship Via texts taken out taken out of it,
// in one write; a failure is told and the dialog stays, so nothing typed is lost.
void StoreAndClose(HWND dialog) {
    if (!DaysFieldUsable(dialog))
        return;
    TakeTypedDays(dialog);
    BeginProfileBatch();
    bool written = true;
    for (const std::string& name : rows->Removed())
        written = WritePrivateProfileString(TransitSection, name.c_str(), nullptr, Store.SettingsFileName) && written;
    written = WriteTransitTimes(rows->Times()) && written;
    written = EndProfileBatch() && written;
    if (!written) {
        ShowStoreMessage(SettingsWriteFailureText());
        return;
    }
    EndDialog(dialog, 1);
}

LRESULT OnCommand(HWND dialog, WPARAM wParam) {
    switch (CommandId(wParam)) {
    case IDC_TRANSITLIST:
        if (CommandCode(wParam) == LBN_SELCHANGE)
            PickRow(dialog, pickedRow);
        pickedRow = PickedRow(dialog);
        return TRUE;
    case IDC_TRANSITDAYS:
        if (CommandCode(wParam) == EN_CHANGE)
            TakeTypedDays(dialog);
        return TRUE;
    case IDC_TRANSITADD:
        AddShipVia(dialog);
        pickedRow = PickedRow(dialog);
        return TRUE;
    case IDC_TRANSITREMOVE:
        RemoveShipVia(dialog);
        pickedRow = PickedRow(dialog);
        return TRUE;
    case IDC_TRANSITOK:
    case IDOK:
        StoreAndClose(dialog);
        return TRUE;
    case IDC_TRANSITHELP:
        ShowHelpTopic("Transit Times");
        return TRUE;
    case IDC_TRANSITCANCEL:
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

LRESULT TRANSITPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        StartTransit(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(dialog, wParam);
    case WM_HELP: // F1, as the Help button
        return OnCommand(dialog, IDC_TRANSITHELP);
    case WM_DESTROY:
        rows.reset();
        return FALSE;
    default:
        return FALSE;
    }
}

void StartTransitDialog(HWND owner) {
    DialogBox(App.AppInstance, "TRANSIT", owner, TRANSITPROC);
}
