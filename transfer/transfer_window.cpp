// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_window.h"

#include "app/app_state.h"
#include "platform/file_dialogs.h"
#include "resources/resource_ids.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <string>

namespace {

enum class Direction { Export, Import };

// What the open dialog is for; set by the step that starts it.
Direction shownDirection = Direction::Export;

constexpr char CsvFilter[] = "CSV files (*.csv)\0*.csv\0All files\0*\0";

// DialogBox's result for each choice; 0 is Cancel.
constexpr int ChoseCompanies = 1;
constexpr int ChoseOrders = 2;

void ShowDirection(HWND dialog) {
    if (shownDirection == Direction::Export) {
        SetWindowText(dialog, "Export");
        SetDlgItemText(dialog, IDC_TRANSFERTEXT,
                       "Write your companies or your orders into a CSV file, for a spreadsheet or another program.");
    } else {
        SetWindowText(dialog, "Import");
        SetDlgItemText(dialog, IDC_TRANSFERTEXT,
                       "Add the rows of a CSV file as new companies or new orders. Import the companies first: "
                       "orders find their company by its name.");
    }
}

LRESULT OnTransferCommand(HWND dialog, int id) {
    switch (id) {
    case IDC_TRANSFERCOMPANIES:
    case IDOK:
        EndDialog(dialog, ChoseCompanies);
        return TRUE;
    case IDC_TRANSFERORDERS:
        EndDialog(dialog, ChoseOrders);
        return TRUE;
    case IDC_TRANSFERHELP:
        ShowHelpTopic("Export and Import");
        return TRUE;
    case IDC_TRANSFERCANCEL:
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

// The kind of records chosen, or none after Cancel.
bool ChooseKind(HWND window, DLGPROC procedure, Direction direction, TableKind& kind) {
    shownDirection = direction;
    const int chosen = DialogBox(App.AppInstance, "TRANSFER", window, procedure);
    if (chosen != ChoseCompanies && chosen != ChoseOrders)
        return false;
    kind = chosen == ChoseCompanies ? TableKind::Companies : TableKind::Orders;
    return true;
}

std::string Title(Direction direction, TableKind kind) {
    return std::string(direction == Direction::Export ? "Export " : "Import ") +
           (kind == TableKind::Companies ? "Companies" : "Orders");
}

// The path chosen in the desktop's file dialog, or an empty text for Cancel.
std::string ChooseFile(HWND window, Direction direction, TableKind kind) {
    std::string path(4096, '\0');
    const std::string suggested = direction == Direction::Export ? std::string(TableWord(kind)) + ".csv" : "";
    path.replace(0, suggested.size(), suggested);
    const std::string title = Title(direction, kind);
    OPENFILENAME request{window, CsvFilter, path.data(), static_cast<DWORD>(path.size()), title.c_str(), "csv"};
    const BOOL chosen = direction == Direction::Export ? GetSaveFileName(&request) : GetOpenFileName(&request);
    return chosen ? std::string(path.c_str()) : std::string();
}

class Hourglass {
public:
    Hourglass() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~Hourglass() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

void Tell(HWND window, const std::string& text, bool failed) {
    MessageBox(window, text.c_str(), "Vantrel", MB_OK | (failed ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
}

// The refused rows a message box names; the command line names them all.
constexpr std::size_t RowsShown = 10;

} // namespace

LRESULT TRANSFERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        ShowDirection(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogColours(wParam, lParam);
    case WM_COMMAND:
        return OnTransferCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1, as the Help button
        return OnTransferCommand(dialog, IDC_TRANSFERHELP);
    default:
        return FALSE;
    }
}

void ExportFromWindow(HWND window, DLGPROC procedure) {
    TableKind kind{};
    if (!ChooseKind(window, procedure, Direction::Export, kind))
        return;
    const std::string path = ChooseFile(window, Direction::Export, kind);
    if (path.empty())
        return;
    std::string failure;
    std::int64_t records = -1;
    {
        Hourglass wait;
        records = ExportCsvFile(
            kind, path, [&failure](const std::string& message) { failure += (failure.empty() ? "" : "\n") + message; });
    }
    if (records < 0)
        Tell(window, failure + "\nNothing was exported.", true);
    else
        Tell(window, "Exported " + CountedRecords(kind, records) + " to\n" + path + ".", false);
}

bool ImportFromWindow(HWND window, DLGPROC procedure) {
    TableKind kind{};
    if (!ChooseKind(window, procedure, Direction::Import, kind))
        return false;
    const std::string path = ChooseFile(window, Direction::Import, kind);
    if (path.empty())
        return false;
    ImportResult result;
    {
        Hourglass wait;
        result = ImportCsvFile(kind, path);
    }
    Tell(window, ImportReport(kind, result, RowsShown), !result.imported);
    return result.imported && result.added > 0;
}
