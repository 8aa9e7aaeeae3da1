// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_dialog.h"

#include "app/app_state.h"
#include "printing/default_printer.h"
#include "printing/draw_label.h"
#include "printing/layout_numbers.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/printer_list.h"
#include "resources/resource_ids.h"
#include "store/settings.h"

#include <string>

namespace {

// Shows the stored label settings in a dialog and prints one label from what the user leaves
// there. The table of controls and setting keys drives both directions: filling the fields on
// opening and storing them on printing. Printing stores the fields first, then switches to the
// chosen printer, makes its device context and draws between the start and the finish of the job.
// The default printer remembered on opening is shared by the filling of the list and the later
// print.
struct LabelField {
    int control;
    const SettingKey& key;
};

// In the order the dialog shows and stores them.
const LabelField LabelFields[] = {
    {IDC_LABELHEIGHT, Setting::LabelHeight},    {IDC_LABELWIDTH, Setting::LabelWidth},
    {IDC_LEFTMARGIN, Setting::LeftMargin},      {IDC_TOPMARGIN, Setting::TopMargin},
    {IDC_LABELFONTHEIGHT, Setting::FontHeight},
};
// Characters, without the ending null: the buffers are one longer, and a longer typed text is cut
// to 19.
constexpr int FieldLength = 19;

// The default printer as it was when the dialog opened.
SavedDefaultPrinter SavedDefault;

void ShowLabelSettings(HWND dialog) {
    for (const LabelField& field : LabelFields) {
        char text[FieldLength + 1];
        ReadSetting(field.key, text, sizeof text);
        SetDlgItemText(dialog, field.control, text);
    }
    // Any stored value other than 1 leaves the box unchecked.
    CheckDlgButton(dialog, IDC_PRINTRETURN, ReadSettingInt(Setting::PrintReturn) == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_USERMA, ReadSettingInt(Setting::UseRMA) == 1 ? BST_CHECKED : BST_UNCHECKED);
    FillPrinterList(dialog, IDC_PRINTERLIST, SavedDefault, Setting::LabelPrinter);
}

struct LabelValues {
    float height, width, leftMargin, topMargin;
    int points;
    BOOL printReturn, useRma;
};

// Stores the fields as typed and gives their numbers.
LabelValues StoreLabelSettings(HWND dialog) {
    // Lives until the function returns, so it spans every write below.
    const SettingsWriteGroup group;
    float inches[4] = {};
    int points = 0;
    for (std::size_t i = 0; i < std::size(LabelFields); ++i) {
        char text[FieldLength + 1];
        GetDlgItemText(dialog, LabelFields[i].control, text, sizeof text);
        WriteSetting(LabelFields[i].key, text);
        // Depends on the order of LabelFields: entries 0 to 3 are lengths in inches and entry 4 is
        // the font height in points. A field added or moved there needs this test and the returned
        // list changed with it.
        if (i < 4)
            inches[i] = InchesFromText(text);
        else
            points = PointsFromText(text);
    }
    const BOOL printReturn = IsDlgButtonChecked(dialog, IDC_PRINTRETURN) == BST_CHECKED;
    const BOOL useRma = IsDlgButtonChecked(dialog, IDC_USERMA) == BST_CHECKED;
    WriteSettingInt(Setting::PrintReturn, printReturn);
    WriteSettingInt(Setting::UseRMA, useRma);
    return {inches[0], inches[1], inches[2], inches[3], points, printReturn, useRma};
}

// True when the job ended, printed or abandoned; false after a printer error.
// The device context is deleted and the default printer restored on return.
bool PrintLabel(HWND dialog) {
    // Stored before the job starts, so the typed values are kept even when printing fails or is
    // declined.
    const LabelValues values = StoreLabelSettings(dialog);
    // Must come before the device context, which is made for whatever printer is the default at
    // that moment. Being declared first, it is also destroyed last, after the context is deleted.
    const ChosenPrinterScope chosen(dialog, IDC_PRINTERLIST, Setting::LabelPrinter, SavedDefault);
    const OwnedPrinterDC printer(CreateDefaultPrinterDC());
    SetWindowText(dialog, "Printing Label");
    if (!StartPrintJob(dialog, printer.get(), "Vantrel Label"))
        return false;
    // The label is drawn while the arguments are evaluated, so FinishPrintJob receives the
    // finished result: 1 for a drawn label, 0 when the user declined.
    return FinishPrintJob(dialog, printer.get(),
                          DrawLabel(printer.get(), values.height, values.width, values.leftMargin, values.topMargin,
                                    values.points, values.printReturn, values.useRma));
}

const PrintDialog LabelDialog = {ShowLabelSettings, PrintLabel, "Labels"};

} // namespace

LRESULT LABELPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PrintDialogMessage(LabelDialog, dialog, message, wParam, lParam);
}

void StartLabelDialog(HWND main) {
    DialogBox(App.AppInstance, "PRINTLABEL", main, LABELPROC);
}
