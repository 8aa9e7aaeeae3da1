// SPDX-License-Identifier: GPL-3.0-or-later
// At the start of a run, window or command: a write past the file size limit
// fails with EFBIG (and is told with its reason) instead of ending the program.
#pragma once

void FailWritesPastTheFileSizeLimit();
