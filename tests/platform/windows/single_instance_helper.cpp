// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny program for the single-instance test, run as a separate process.
//   first:  takes the place of the running copy, reports "ready", and ends
//           with "raised" once a later copy has asked for its window.
//   second: reports what a later copy sees of the running one.
#include "platform/windows.h"

#include <cstdio>
#include <cstring>

namespace {

const DialogTemplate MainTemplate = {"MAIN",    WS_CAPTION | WS_SYSMENU, 0, 0,       80, 40, "Helper",
                                     "HELPERC", "MS Sans Serif",         8, nullptr, 0};
const DialogTemplate* const Templates[] = {&MainTemplate};
const ModuleObject HelperModule = {"Helper", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

const char* mode = "";
HWND mainWindow = nullptr;

LRESULT HELPERPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && IsWindowVisible(window)) {
        std::printf("raised\n");
        std::fflush(stdout);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int First(HINSTANCE instance, HINSTANCE previous) {
    WNDCLASS c{};
    c.lpfnWndProc = HELPERPROC;
    c.hInstance = instance;
    c.lpszClassName = "HELPERC";
    RegisterClass(&c);
    mainWindow = CreateDialog(instance, "MAIN", nullptr, nullptr);
    // Hidden until the later copy asks for it.
    SetTimer(mainWindow, 1, 20, nullptr);
    std::printf("ready previous=%d\n", previous != nullptr ? 1 : 0);
    std::fflush(stdout);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int Second(HINSTANCE previous) {
    HWND running = FindWindow("HELPERC", nullptr);
    const BOOL raised = running != nullptr ? BringWindowToTop(running) : FALSE;
    std::printf("previous=%d found=%d asked=%d\n", previous != nullptr ? 1 : 0, running != nullptr ? 1 : 0,
                raised ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

int HelperMain(HINSTANCE instance, HINSTANCE previous, const char*, int) {
    if (std::strcmp(mode, "first") == 0) {
        return previous != nullptr ? Second(previous) : First(instance, previous);
    }
    return Second(previous);
}

} // namespace

int main(int argc, char** argv) {
    mode = argc > 1 ? argv[1] : "";
    return RunWinMain(argc, argv, &HelperModule, HelperMain);
}
