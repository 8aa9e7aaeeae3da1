// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/envelope_dialog.h"

#include "app/app_state.h"
#include "printing/draw_envelope.h"
#include "printing/envelope_printer.h"
#include "printing/layout_numbers.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/printer_list.h"
#include "resources/resource_ids.h"
#include "store/settings.h"

#include <string>

namespace {

struct EnvelopeField {
    int control;
    const SettingKey& key;
};

// In the order the dialog shows and stores them.
const EnvelopeField EnvelopeFields[] = {
    {IDC_ENVELOPEHEIGHT, Setting::EnvelopeHeight},
    {IDC_ENVELOPEWIDTH, Setting::EnvelopeWidth},
    {IDC_ENVELOPEFONTHEIGHT, Setting::EnvelopeFontHeight},
};
constexpr int FieldLength = 19;

// The default printer as it was when the dialog opened.
SavedDefaultPrinter SavedDefault;

void ShowEnvelopeSettings(HWND dialog) {
    for (const EnvelopeField& field : EnvelopeFields) {
        char text[FieldLength + 1];
        ReadSetting(field.key, text, sizeof text);
        SetDlgItemText(dialog, field.control, text);
    }
    CheckDlgButton(dialog, IDC_PRINTRETURN,
                   ReadSettingInt(Setting::EnvelopePrintReturn) == 1 ? BST_CHECKED : BST_UNCHECKED);
    // A stored orientation other than 0 or 1 leaves both buttons unchecked.
    CheckRadioButton(dialog, IDC_PORTRAIT, IDC_LANDSCAPE, IDC_PORTRAIT + ReadSettingInt(Setting::EnvelopeOrient));
    FillPrinterList(dialog, IDC_PRINTERLIST, SavedDefault, Setting::EnvelopePrinter);
}

struct EnvelopeValues {
    float height, width;
    int points;
    BOOL printReturn, landscape;
};

// Stores the fields as typed and gives their numbers.
EnvelopeValues StoreEnvelopeSettings(HWND dialog) {
    const SettingsWriteGroup group;
    char text[std::size(EnvelopeFields)][FieldLength + 1];
    for (std::size_t i = 0; i < std::size(EnvelopeFields); ++i) {
        GetDlgItemText(dialog, EnvelopeFields[i].control, text[i], sizeof text[i]);
        WriteSetting(EnvelopeFields[i].key, text[i]);
    }
    const BOOL printReturn = IsDlgButtonChecked(dialog, IDC_PRINTRETURN) == BST_CHECKED;
    const BOOL landscape = IsDlgButtonChecked(dialog, IDC_LANDSCAPE) == BST_CHECKED;
    WriteSettingInt(Setting::EnvelopePrintReturn, printReturn);
    WriteSettingInt(Setting::EnvelopeOrient, landscape);
    return {InchesFromText(text[0]), InchesFromText(text[1]), PointsFromText(text[2]), printReturn, landscape};
}

// True when the job ended, printed or abandoned; false after a printer error.
// The device context is deleted and the default printer restored on return.
bool PrintEnvelope(HWND dialog) {
    const EnvelopeValues values = StoreEnvelopeSettings(dialog);
    const ChosenPrinterScope chosen(dialog, IDC_PRINTERLIST, Setting::EnvelopePrinter, SavedDefault);
    const OwnedPrinterDC printer(CreateEnvelopePrinterDC(values.landscape));
    SetWindowText(dialog, "Printing Envelope");
    if (!StartPrintJob(dialog, printer.get(), "Vantrel Envelope"))
        return false;
    return FinishPrintJob(
        dialog, printer.get(),
        DrawEnvelope(printer.get(), values.height, values.width, values.points, values.printReturn, values.landscape));
}

const PrintDialog EnvelopeDialog = {ShowEnvelopeSettings, PrintEnvelope, "Envelopes"};

} // namespace

LRESULT ENVELOPEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PrintDialogMessage(EnvelopeDialog, dialog, message, wParam, lParam);
}

void StartEnvelopeDialog(HWND main) {
    DialogBox(App.AppInstance, "PRINTENVELOPE", main, ENVELOPEPROC);
}
