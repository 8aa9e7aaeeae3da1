// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resource module: what the instance handle points at.
#pragma once

#include "platform/resource_format.h"

extern const ModuleObject VantrelModule;
