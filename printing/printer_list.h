// The printer list of the label and envelope dialogs, and the switch of the
// system's default printer (WIN.INI [windows] `device`) for one print job:
//
//   FillPrinterList (dialog opens) ... UseChosenPrinter -> device context ->
//   print -> DeleteDC -> RestoreDefaultPrinter
//
// The printer table behind the list lives from FillPrinterList until the
// dialog closes; the dialogs are modal, so one table serves both.
#pragma once

#include "platform/windows.h"
#include "store/settings.h"

#include <string>

// Lists every printer of [PrinterPorts] as "name on port" in the sorted list
// control, each entry tied to its device string by its item data; saves the
// current default (whole) in `savedDefault`; selects the stored choice under
// `storedChoiceKey`, else the default printer's entry, else the first.
void FillPrinterList(HWND dialog, int listId, std::string& savedDefault, const SettingKey& storedChoiceKey);
// Makes the chosen entry's printer the default and stores its list text under
// the key; with nothing chosen the default stays and an empty choice is stored.
void UseChosenPrinter(HWND dialog, int listId, const SettingKey& storedChoiceKey);
// Writes the saved default back as [windows] `device`.
void RestoreDefaultPrinter(const std::string& savedDefault);

// The chosen printer is the default for as long as this lives, and the saved
// default is written back when it ends, whatever became of the job.
class ChosenPrinterScope {
public:
    ChosenPrinterScope(HWND dialog, int listId, const SettingKey& storedChoiceKey, const std::string& savedDefault);
    ~ChosenPrinterScope();
    ChosenPrinterScope(const ChosenPrinterScope&) = delete;
    ChosenPrinterScope& operator=(const ChosenPrinterScope&) = delete;

private:
    const std::string& savedDefault_;
};
