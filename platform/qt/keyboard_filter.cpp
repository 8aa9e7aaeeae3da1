// The keyboard of our windows: accelerators and the dialog keys.
#include "platform/qt/accelerators.h"

void ListenForAccelerators(HWND, HACCEL) {}

BOOL IsDialogMessage(HWND, MSG*) {
    return FALSE;
}
