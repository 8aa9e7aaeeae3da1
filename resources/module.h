// The program's resource module: what the instance handle points at.
#pragma once

#include "platform/resource_format.h"

extern const ModuleObject VantrelModule;
