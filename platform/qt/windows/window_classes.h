// SPDX-License-Identifier: GPL-3.0-or-later
// Registered window classes. Internal to platform/.
#pragma once

#include "platform/windows.h"

// The class of that name (without regard to case), or null.
const WNDCLASS* RegisteredClass(const char* className);
// True when the name is a resource number (MAKEINTRESOURCE) and not a text.
bool IsResourceNumber(const char* name);
bool SameName(const char* a, const char* b);
// Forgets every registered class (a test starts without any).
void ForgetAllClasses();
