// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store_state.h"

StoreState Store;
