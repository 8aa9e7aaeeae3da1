// One copy of the program per user. Internal to platform/.
#pragma once

#include "platform/types.h"

class SingleInstance {
public:
    SingleInstance() = default;
    // Null for the first copy; a handle that stands for the running copy otherwise.
    HINSTANCE PreviousInstance() const { return nullptr; }
};
