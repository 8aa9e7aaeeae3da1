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

// Carries an export or import from the first choice to the closing message box. One dialog
// template serves both directions, and shownDirection tells its procedure which of them to set up.
// The dialog's result packs the records chosen and the update flag into one int, which
// ChooseRecords checks before anyone acts on it. The file dialog then supplies each path, and the
// CSV work starts only once every path needed is there. Cancel at any step ends the run with no
// message.
enum class Direction { Export, Import };

// What the open dialog is for; set by the step that starts it.
Direction shownDirection = Direction::Export;

// Pairs of label and pattern, each ended by a NUL; the literal's own terminator adds the second
// NUL that ends the list.
constexpr char CsvFilter[] = "CSV files (*.csv)\0*.csv\0All files\0*\0";

// DialogBox's result for each choice; 0 is Cancel. Update is added as a flag.
constexpr int ChoseCompanies = 1;
constexpr int ChoseOrders = 2;
constexpr int ChoseBoth = 3;
// A bit clear of the values 1 to 3, so it can be added and masked off again: both files with
// update is 0x13, and 0x13 & ~0x10 gives 3.
constexpr int ChoseUpdate = 0x10;

void ShowDirection(HWND dialog) {
    if (shownDirection == Direction::Export) {
        SetWindowText(dialog, "Export");
        SetDlgItemText(dialog, IDC_TRANSFERTEXT,
                       "Write your companies or your orders into a CSV file, for a spreadsheet or another program. "
                       "In a spreadsheet, open the Zip, phone, ContactExt and number columns as text, or their "
                       "leading zeros are lost.");
        // The template is shared, so Export hides the two controls that only Import uses.
        ShowWindow(GetDlgItem(dialog, IDC_TRANSFERBOTH), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, IDC_TRANSFERUPDATE), SW_HIDE);
    } else {
        SetWindowText(dialog, "Import");
        SetDlgItemText(dialog, IDC_TRANSFERTEXT,
                       "Take the rows of CSV files (with commas, semicolons or tabs) as companies or orders. "
                       "Both files: a companies file, then its orders file, in one step. Update: rows already "
                       "there (by CompanyID; orders by company and OrderNumber) get the fields they change.");
    }
}

int ChoiceWithUpdate(HWND dialog, int choice) {
    return choice | (IsDlgButtonChecked(dialog, IDC_TRANSFERUPDATE) == BST_CHECKED ? ChoseUpdate : 0);
}

LRESULT OnTransferCommand(HWND dialog, int id) {
    switch (id) {
    case IDC_TRANSFERCOMPANIES:
    // IDOK, the dialog manager's Enter key command, counts as the Companies button.
    case IDOK:
        EndDialog(dialog, ChoiceWithUpdate(dialog, ChoseCompanies));
        return TRUE;
    case IDC_TRANSFERORDERS:
        EndDialog(dialog, ChoiceWithUpdate(dialog, ChoseOrders));
        return TRUE;
    case IDC_TRANSFERBOTH:
        EndDialog(dialog, ChoiceWithUpdate(dialog, ChoseBoth));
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

// The choice of the dialog: ChoseCompanies, ChoseOrders or (Import only)
// ChoseBoth, with ChoseUpdate; 0 after Cancel.
int ChooseRecords(HWND window, DLGPROC procedure, Direction direction) {
    // Must be set before DialogBox, which sends WM_INITDIALOG, and so runs ShowDirection, before
    // it returns.
    shownDirection = direction;
    const int chosen = DialogBox(App.AppInstance, "TRANSFER", window, procedure);
    const int records = chosen & ~ChoseUpdate;
    // Also catches a dialog that could not be opened: DialogBox's -1 masks to -17, which matches
    // no choice and ends as Cancel does.
    if (records != ChoseCompanies && records != ChoseOrders && (records != ChoseBoth || direction == Direction::Export))
        return 0;
    return chosen;
}

// The kind of records chosen, or none after Cancel.
bool ChooseKind(HWND window, DLGPROC procedure, Direction direction, TableKind& kind) {
    const int chosen = ChooseRecords(window, procedure, direction);
    if (chosen == 0)
        return false;
    // Compares the whole value, so it relies on ChoseUpdate being absent: 0x11 would come out as
    // Orders. Import therefore uses ChooseRecords and masks the flag itself.
    kind = chosen == ChoseCompanies ? TableKind::Companies : TableKind::Orders;
    return true;
}

std::string Title(Direction direction, TableKind kind) {
    return std::string(direction == Direction::Export ? "Export " : "Import ") +
           (kind == TableKind::Companies ? "Companies" : "Orders");
}

// The path chosen in the desktop's file dialog, or an empty text for Cancel.
std::string ChooseFile(HWND window, Direction direction, TableKind kind) {
    // Both the suggested name and the buffer for the answer. The replace below swaps equal
    // lengths, so the size stays 4096 and the NULs after the name end it; for Import the text
    // starts empty.
    std::string path(4096, '\0');
    const std::string suggested = direction == Direction::Export ? std::string(TableWord(kind)) + ".csv" : "";
    path.replace(0, suggested.size(), suggested);
    const std::string title = Title(direction, kind);
    OPENFILENAME request{window, CsvFilter, path.data(), static_cast<DWORD>(path.size()), title.c_str(), "csv"};
    const BOOL chosen = direction == Direction::Export ? GetSaveFileName(&request) : GetOpenFileName(&request);
    // Copies up to the first NUL only. Returning path itself would keep all 4096 characters, and
    // the callers' empty() test would not work.
    return chosen ? std::string(path.c_str()) : std::string();
}

// Shows the wait cursor for the length of a scope and sets the arrow on every way out, an
// exception included. It is not copyable, as a copy's end would bring the arrow back early.
class Hourglass {
public:
    Hourglass() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~Hourglass() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The text names files (UTF-8, as csv_import.h and the store give it).
void Tell(HWND window, const std::string& text, bool failed) {
    MessageBoxUtf8(window, text.c_str(), "Vantrel", MB_OK | (failed ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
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
        // The inner block ends before Tell, so the arrow is back when the message box opens.
        Hourglass wait;
        // Messages are joined by line breaks, with none before the first: "a" and "b" become
        // "a\nb".
        records = ExportCsvFile(
            kind, path, [&failure](const std::string& message) { failure += (failure.empty() ? "" : "\n") + message; });
    }
    if (records < 0)
        Tell(window, failure + "\nNothing was exported.", true);
    else
        Tell(window, "Exported " + CountedRecords(kind, records) + " to\n" + path + ".", false);
}

bool ImportFromWindow(HWND window, DLGPROC procedure) {
    const int chosen = ChooseRecords(window, procedure, Direction::Import);
    if (chosen == 0)
        return false;
    const int records = chosen & ~ChoseUpdate;
    ImportFiles files;
    files.update = (chosen & ChoseUpdate) != 0;
    // Both files: the companies first, as their orders name them.
    if (records == ChoseCompanies || records == ChoseBoth) {
        const std::string path = ChooseFile(window, Direction::Import, TableKind::Companies);
        // Cancel at either file dialog drops the whole import, a companies file already chosen
        // included, since nothing has been read yet.
        if (path.empty())
            return false;
        files.companies = path;
    }
    if (records == ChoseOrders || records == ChoseBoth) {
        const std::string path = ChooseFile(window, Direction::Import, TableKind::Orders);
        if (path.empty())
            return false;
        files.orders = path;
    }
    ImportResult result;
    {
        Hourglass wait;
        result = ImportCsvFiles(files);
    }
    Tell(window, ImportReport(result, RowsShown), !result.imported);
    // Updated rows count as well as added ones; an import that found every row unchanged returns
    // false, so the caller need not refill its lists.
    const auto changed = [](const ImportResult::Counts& counts) { return counts.added + counts.updated > 0; };
    return result.imported && (changed(result.companies) || changed(result.orders));
}
