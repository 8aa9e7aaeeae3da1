// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"

ApplicationState App;

void ResetApplicationState() {
    App = ApplicationState{};
}
