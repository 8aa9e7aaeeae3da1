// SPDX-License-Identifier: GPL-3.0-or-later
// The standard headers most of the program's files include, parsed once for
// each program library instead of once for every file (cmake/Layers.cmake).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
