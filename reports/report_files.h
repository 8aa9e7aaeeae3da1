// SPDX-License-Identifier: GPL-3.0-or-later
// A report built from the data files: the order file read once from its
// start, the company file read once, at the first listed order, for the
// company names. A file that cannot be read gives the record store's message
// to `failure` and the report goes on without its records, as the record
// store's count and search leave it.
#pragma once

#include "reports/report_text.h"

#include <functional>
#include <string>
#include <string_view>

enum class ReportChoice { Orders = 1, Payment = 2 };

using ReportFailure = std::function<void(const std::string& message)>;

struct ReportFromFiles {
    std::string text;
    bool filesRead = true; // false when a failure was reported
};

ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure);

// The same report handed to `blocks` as it is made, a block at a time, so
// that no more than a few blocks are held; false when a failure was reported.
// The failures of the files come before the first block, but one of reading
// that comes part-way ends the report there.
bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks);
