// SPDX-License-Identifier: GPL-3.0-or-later
// A report built from the data files: the order file read once from its
// start, the company file read once, at the first listed order, for the
// company names. A file that cannot be read gives the record store's message
// to `failure` and the report goes on without its records, as the record
// store's count and search leave it.
//
// A large order file is read on several threads (store/block_scan.h): the
// lines of each block are made on a reader's thread, and put together in file
// order on the calling thread, while the readers go on; the text is the same
// as that of one reader, order after order, the way a small file is read.
#pragma once

#include "late/transit_times.h"
#include "platform/clock.h"
#include "reports/report_text.h"
#include "store/block_scan.h"

#include <functional>
#include <string>
#include <string_view>

enum class ReportChoice { Orders = 1, Payment = 2 };

using ReportFailure = std::function<void(const std::string& message)>;

// The names of the company file, read in blocks on the split's readers; the
// first company with an identifier names it. False, with the record store's
// message in `failure` and FileError() the error of the call that failed,
// when the file could not be opened or read to its end (the names of the
// blocks read before are kept).
bool ReadCompanyNames(CompanyNames& names, const BlockScanSplit& split, std::string& failure);

struct ReportFromFiles {
    std::string text;
    bool filesRead = true; // false when a failure was reported
};

// How the reports read the order file: blocks of the record store's size,
// a reader for each processor up to a few, one for a small file.
BlockScanSplit ReportSplit();

ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure);
// The same, the order file read as `split` says.
ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure, BlockScanSplit split);

// The same report handed to `blocks` as it is made, a block at a time, so
// that no more than a few blocks are held; false when a failure was reported.
// The failures of the files come before the first block, but one of reading
// that comes part-way ends the report there.
bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks);
bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks, BlockScanSplit split);

// The late report (late_report.h): the orders late on `today` by `times`
// whose Order Date lies in the range, read as the other reports are.
ReportFromFiles BuildLateReportFromFiles(const char* fromText, const char* toText, const LocalDate& today,
                                         const TransitTimes& times, const ReportFailure& failure,
                                         BlockScanSplit split = ReportSplit());
bool StreamLateReportFromFiles(const char* fromText, const char* toText, const LocalDate& today,
                               const TransitTimes& times, const ReportFailure& failure, const ReportBlocks& blocks,
                               BlockScanSplit split = ReportSplit());

// The lines of `vantrel late` (late_list.h) from the files, read as the
// reports are, and how many orders are late.
struct LateListFromFiles {
    std::string text;
    bool filesRead = true;
    std::size_t count = 0;
};
LateListFromFiles BuildLateListFromFiles(const LocalDate& today, const TransitTimes& times,
                                         const ReportFailure& failure, BlockScanSplit split = ReportSplit());
