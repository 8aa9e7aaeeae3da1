#include "resources/resource_ids.h"
#include "resources/tables.h"

// Not yet laid out.
const DialogTemplate SplashTemplate = {
    "SPLASH", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 100, 50, "", "", "MS Sans Serif", 8, nullptr, 0};
