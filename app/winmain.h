// The program's entry: start-up and the message loop.
#pragma once

#include "platform/windows.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showState);
