// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printer_list.h"

#include "platform/profile.h"
#include "printing/printer_list_rules.h"
#include "printing/whole_profile_text.h"

#include <vector>

namespace {

// Device strings of the listed printers, in [PrinterPorts] order; a list
// entry's item data is its index here.
std::vector<std::string> PrinterTable;

// Asks for the length first, so an entry of any length fits; the extra byte holds the terminating
// null. A negative length, as for an index outside the list, gives an empty text.
std::string ListText(HWND dialog, int listId, LRESULT index) {
    const LRESULT length = SendDlgItemMessage(dialog, listId, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return "";
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, listId, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

int AddPrinters(HWND dialog, int listId) {
    // The fallback keeps a missing entry from matching everything: an empty driver and port would
    // be contained in those of every printer, and the last one would pass for the default.
    const DefaultPrinter printer = SplitDefaultPrinter(WholeProfileString("windows", "device", "(none),(none),(none)"));
    PrinterTable.clear();
    std::vector<PrinterEntry> entries;
    for (const std::string& name : ProfileKeyNames("PrinterPorts")) {
        const PrinterEntry entry = PrinterFromPortsEntry(name, WholeProfileString("PrinterPorts", name.c_str(), ""));
        const std::string text = entry.ListText();
        const LRESULT at = SendDlgItemMessage(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // An entry the list refuses is skipped before either vector grows, so PrinterTable and
        // entries keep the same indexes and the index returned below is valid for both.
        if (at < 0)
            continue;
        // The position `at` may shift as later names are sorted in, but the item data stays with
        // its entry. The table's size is the index that the push_back below fills.
        SendDlgItemMessage(dialog, listId, CB_SETITEMDATA, static_cast<WPARAM>(at),
                           static_cast<LPARAM>(PrinterTable.size()));
        PrinterTable.push_back(entry.DeviceString());
        entries.push_back(entry);
    }
    return DefaultEntryOf(entries, printer);
}

// Reads the list back in its displayed order. If the table holds B then A, the sorted list shows
// A, B with tied values 1, 0, and a default entry of 0 stands at position 1.
void SelectInitialEntry(HWND dialog, int listId, int defaultEntry, const SettingKey& storedChoiceKey) {
    char stored[Setting::LabelPrinter.longestValue + 1];
    ReadSetting(storedChoiceKey, stored, sizeof stored);
    const LRESULT count = SendDlgItemMessage(dialog, listId, CB_GETCOUNT, 0, 0);
    std::vector<std::string> texts;
    std::vector<int> tied;
    for (LRESULT i = 0; i < count; ++i) {
        texts.push_back(ListText(dialog, listId, i));
        tied.push_back(static_cast<int>(SendDlgItemMessage(dialog, listId, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    }
    const int initial = InitialListEntry(texts, tied, defaultEntry, stored);
    if (initial >= 0)
        SendDlgItemMessage(dialog, listId, CB_SETCURSEL, static_cast<WPARAM>(initial), 0);
}

} // namespace

void FillPrinterList(HWND dialog, int listId, SavedDefaultPrinter& saved, const SettingKey& storedChoiceKey) {
    saved = SavedDefaultPrinter{};
    // The names are searched because the value read below cannot show whether the entry exists.
    // Six characters plus the prefix test amount to equality without regard to case, so a longer
    // name beginning with "device" does not count.
    for (const std::string& key : ProfileKeyNames("windows")) {
        if (key.size() == 6 && BeginsWithIgnoringCase(key, "device"))
            saved.present = true;
    }
    // The placeholder text from the fresh SavedDefaultPrinter is the fallback here, and it stays
    // in use until the call has returned its own string.
    saved.device = WholeProfileString("windows", "device", saved.device.c_str());
    SendDlgItemMessage(dialog, listId, CB_RESETCONTENT, 0, 0);
    const int defaultEntry = AddPrinters(dialog, listId);
    SelectInitialEntry(dialog, listId, defaultEntry, storedChoiceKey);
}

void UseChosenPrinter(HWND dialog, int listId, const SettingKey& storedChoiceKey) {
    const LRESULT chosen = SendDlgItemMessage(dialog, listId, CB_GETCURSEL, 0, 0);
    if (chosen < 0) {
        WriteSetting(storedChoiceKey, "");
        return;
    }
    // The item data, not the list position, leads to the device string, as the list is sorted and
    // the table is not. An index outside the table leaves the default printer unchanged, while the
    // list text is still stored.
    const LRESULT entry = SendDlgItemMessage(dialog, listId, CB_GETITEMDATA, static_cast<WPARAM>(chosen), 0);
    if (entry >= 0 && static_cast<std::size_t>(entry) < PrinterTable.size())
        WriteProfileString("windows", "device", PrinterTable[static_cast<std::size_t>(entry)].c_str());
    WriteSetting(storedChoiceKey, ListText(dialog, listId, chosen).c_str());
}

void RestoreDefaultPrinter(const SavedDefaultPrinter& saved) {
    // WriteProfileString deletes the key when the value is null.
    WriteProfileString("windows", "device", saved.present ? saved.device.c_str() : nullptr);
}

// Only a reference to `saved` is kept, so that object has to outlive the scope. A device context
// meant for the chosen printer is to be created after this constructor has run.
ChosenPrinterScope::ChosenPrinterScope(HWND dialog, int listId, const SettingKey& storedChoiceKey,
                                       const SavedDefaultPrinter& saved)
    : saved_(saved) {
    UseChosenPrinter(dialog, listId, storedChoiceKey);
}

ChosenPrinterScope::~ChosenPrinterScope() {
    RestoreDefaultPrinter(saved_);
}
