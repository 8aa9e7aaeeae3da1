// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"

#include "platform/output_file.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "store/store_voice.h"

// Defines the shared state with its reset, and the table of control ids that ChangesDataFiles
// searches.
ApplicationState App;

namespace {

// The store's voice: the main window's message boxes, their texts UTF-8 for
// they name files (store/store_messages.h). The lock's question comes before
// there is a main window, and so has no owner.
void TellInABox(const std::string& text) {
    MessageBoxUtf8(App.MainWindow, text.c_str(), "Vantrel", MB_OK);
}

// A box gives the store's own text, as the window always has.
void TellFailureInABox(const std::string& text, int /*error*/) {
    TellInABox(text);
}

bool AskInABox(const std::string& question) {
    return MessageBoxUtf8(App.MainWindow, question.c_str(), "Vantrel", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The window greys what would change a data file and says why on its hint line.
void TellTheWindowOfViewingOnly() {
    if (App.MainWindow != nullptr)
        PostMessage(App.MainWindow, ViewOnlyMessage, 0, 0);
}

std::string Resolved(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

// An export, a picture or a PDF written over a data file or the settings
// would take their place: their records and settings would be lost.
bool IsProgramFile(const std::string& resolvedPath) {
    for (const std::string& own :
         {Store.CompanyFilePath, Store.OrderFilePath, PrivateProfilePath(Store.SettingsFileName)})
        if (!own.empty() && Resolved(own) == resolvedPath)
            return true;
    return false;
}

// What is written for a person holds the data files' records.
std::vector<std::string> DataFilePaths() {
    return {Store.CompanyFilePath, Store.OrderFilePath};
}

// Given as the program starts, wherever the application state is linked.
[[maybe_unused]] const bool storeVoiceGiven =
    (GiveStoreVoice({TellInABox, AskInABox, TellTheWindowOfViewingOnly, TellFailureInABox}),
     GuardOutputFiles(IsProgramFile), NarrowOutputFilesTo(DataFilePaths), true);

} // namespace

void ResetApplicationState() {
    App = ApplicationState{};
    Store = StoreState{};
}

const int DataFileControls[] = {
    IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_DONECOMPANY, IDC_NEWORDER, IDC_DELETEORDER,
    IDC_DONEORDER,  IDC_SHIPVIA,       IDC_STATUS,      IDC_PAYBY,    IDC_TAXGUESS,
};
const int DataFileControlCount = sizeof DataFileControls / sizeof DataFileControls[0];

bool ChangesDataFiles(int controlId) {
    for (int i = 0; i < DataFileControlCount; ++i)
        if (DataFileControls[i] == controlId)
            return true;
    return false;
}
