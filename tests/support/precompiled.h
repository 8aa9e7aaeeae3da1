// SPDX-License-Identifier: GPL-3.0-or-later
// Parsed once for every test executable: gtest and the standard headers the tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
