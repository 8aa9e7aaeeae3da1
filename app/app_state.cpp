#include "app/app_state.h"

ApplicationState App;

void ResetApplicationState() {
    App = ApplicationState{};
}
