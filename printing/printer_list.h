// SPDX-License-Identifier: GPL-3.0-or-later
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

// [windows] `device` as it was when the dialog opened. A missing entry is
// written back as missing, so that the next start sets the system's default
// printer again rather than finding a device that names no printer.
struct SavedDefaultPrinter {
    bool present = false;
    std::string device = "No printers are setup!";
};

// Lists every printer of [PrinterPorts] as "name on port" in the sorted list
// control, each entry tied to its device string by its item data; saves the
// current default (whole) in `saved`; selects the stored choice under
// `storedChoiceKey`, else the default printer's entry, else the first.
void FillPrinterList(HWND dialog, int listId, SavedDefaultPrinter& saved, const SettingKey& storedChoiceKey);
// Makes the chosen entry's printer the default and stores its list text under
// the key; with nothing chosen the default stays and an empty choice is stored.
void UseChosenPrinter(HWND dialog, int listId, const SettingKey& storedChoiceKey);
// Writes the saved default back as [windows] `device` (removes the entry when
// there was none).
void RestoreDefaultPrinter(const SavedDefaultPrinter& saved);

// The chosen printer is the default for as long as this lives, and the saved
// default is written back when it ends, whatever became of the job.
class ChosenPrinterScope {
public:
    ChosenPrinterScope(HWND dialog, int listId, const SettingKey& storedChoiceKey, const SavedDefaultPrinter& saved);
    ~ChosenPrinterScope();
    ChosenPrinterScope(const ChosenPrinterScope&) = delete;
    ChosenPrinterScope& operator=(const ChosenPrinterScope&) = delete;

private:
    const SavedDefaultPrinter& saved_;
};
