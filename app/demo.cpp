// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo.h"

#include "app/app_state.h"
#include "app/sample_data.h"
#include "app/winmain.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "resources/module.h"
#include "store/command_output.h"
#include "store/data_file_location.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const CommandEntry* demoCommand = nullptr;
std::string demoFolder;

// The temporary windows folder of the demo, made the windows folder for the
// run and removed with this object.
class DemoFolder {
public:
    DemoFolder() {
        // What earlier demos that were killed left goes first.
        RemoveAbandonedTemporaryFolders("vantrel-demo");
        demoFolder = MakeTemporaryFolder("vantrel-demo");
        if (!demoFolder.empty())
            UseWindowsFolder(demoFolder.c_str());
    }
    ~DemoFolder() { RemoveDemoFolder(); }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;
    bool Made() const { return !demoFolder.empty(); }

    static void RemoveDemoFolder() {
        if (!demoFolder.empty())
            RemoveTemporaryFolder(demoFolder);
    }
};

// The data files of the new windows folder, made and filled with the sample.
bool FillWindowsFolder() {
    std::strcpy(Store.SettingsFileName, "VANTREL.INI");
    LocateDataFiles();
    return WriteSampleData(Today());
}

int DemoWinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showState) {
    if (!FillWindowsFolder())
        return 1;
    const int result = WinMain(instance, previous, commandLine, showState);
    // Now, as the platform may end the program without returning (a print
    // server that never answers).
    DemoFolder::RemoveDemoFolder();
    return result;
}

int DemoCommandMain(int argc, const char* const* argv) {
    if (!FillWindowsFolder())
        return 1;
    return demoCommand->run(argc, argv);
}

} // namespace

int RunDemo(int argc, char** argv, const CommandEntry* command, int commandAt) {
    const DemoFolder folder;
    if (!folder.Made()) {
        TellFailure(stderr, "no temporary folder could be made for the sample data in " + TemporaryFolderParent() +
                                ": " + FileErrorText(FileError()));
        return 1;
    }
    if (command == nullptr)
        return RunWinMain(argc, argv, &VantrelModule, DemoWinMain);
    demoCommand = command;
    std::vector<char*> arguments = {argv[0]};
    arguments.insert(arguments.end(), argv + commandAt, argv + argc);
    arguments.push_back(nullptr);
    return RunConsoleMain(static_cast<int>(arguments.size()) - 1, arguments.data(), &VantrelModule, DemoCommandMain);
}
