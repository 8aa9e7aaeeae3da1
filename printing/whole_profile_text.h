// SPDX-License-Identifier: GPL-3.0-or-later
// WIN.INI values read whole: printer names, drivers and ports of today's
// systems are longer than the fixed buffers the profile calls were once read
// with, and a cut device string would name another printer.
#pragma once

#include <string>
#include <vector>

std::string WholeProfileString(const char* section, const char* key, const char* defaultValue);
// Every key name of the section, in file order.
std::vector<std::string> ProfileKeyNames(const char* section);
