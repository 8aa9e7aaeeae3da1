#include "app/winmain.h"
#include "resources/module.h"

int main(int argc, char** argv) {
    return RunWinMain(argc, argv, &VantrelModule, WinMain);
}
