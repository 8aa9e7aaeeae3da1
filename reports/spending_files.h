// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart of the data files: the order file read once, on a few
// threads at once, each reading its own blocks of the one open file and
// keeping its own tally, the tallies added up at the end; the company file
// read once, for the names, when some order is listed. A file that cannot be
// read gives the record store's message to `failure`, and the chart goes on
// without its records, as the reports do.
#pragma once

#include "reports/report_files.h"
#include "reports/spending_chart.h"

struct SpendingFromFiles {
    SpendingChart chart;
    bool filesRead = true; // false when a failure was reported
};

// `threads` 0: a reader for each processor, up to a few.
SpendingFromFiles BuildSpendingFromFiles(const char* fromText, const char* toText, const ReportFailure& failure,
                                         unsigned threads = 0);
