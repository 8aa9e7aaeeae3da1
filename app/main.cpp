#include "app/winmain.h"
#include "reports/report_command.h"
#include "resources/module.h"

#include <cstring>

// "vantrel report ..." prints a report for a script; anything else starts the
// program's window.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        return RunConsoleMain(argc, argv, &VantrelModule, RunReportCommand);
    return RunWinMain(argc, argv, &VantrelModule, WinMain);
}
