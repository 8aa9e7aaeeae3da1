// SPDX-License-Identifier: GPL-3.0-or-later
// How many processors the program may run on: those the system lets this
// process use now (a process started under taskset, or in a container given
// two processors, gets that many), at least one. Work spread over threads
// takes no more threads than this.
#pragma once

unsigned ProcessorsToUse();
