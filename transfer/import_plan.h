// SPDX-License-Identifier: GPL-3.0-or-later
// What an import will change, worked out whole before anything is written:
// the pure part of import, over the CSV texts and the stored records.
//
// A companies file and an orders file may come together. Each company row
// is a new company, or in an update the stored company of its CompanyID,
// whose fields the file gives are replaced (the others stay). An order goes
// to the company of its CompanyID: the company of that CompanyID in the
// companies file of the same import (under the identifier the import gives
// it), else the stored company of that CompanyID and its name; else the one
// company (stored or new) that bears its Company name, whatever the case of
// A to Z; two or none refuse it. An order with no Company and a CompanyID
// that no company carries is an order of no company, as an export writes
// one whose company is gone: it stays one, under an identifier no company
// has. In an update an order replaces the stored order of its company with
// its OrderNumber (or, for a number of digits, the stored one with leading
// zeros before it); orders that share both are matched in file order. A text
// of digits that the file gives without the leading zeros stored keeps them.
// Nothing is deleted.
#pragma once

#include "store/records.h"
#include "transfer/packed_records.h"
#include "transfer/record_columns.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvSource {
    std::string_view text;
    char separator = ',';
    std::string label; // how a refused row names the file ("orders.csv: line 4"); empty: "line 4" alone
};

// The new records of one data file of an import, in file order, held packed
// (packed_records.h) until they are written, each with the company
// identifier the import gives it.
class NewRecords {
public:
    explicit NewRecords(TableKind kind);
    std::size_t Count() const { return packed_.Count(); }
    bool empty() const { return Count() == 0; }
    // Hands the records to `take` in file order, at most `most` at a time,
    // until it returns false; false then.
    bool ForEachBlock(std::size_t most, const PackedRecords::Take& take) const;
    // Every record at once, one after another.
    std::vector<char> Records() const;

    // For the plan's making: a record at the end, the records of `more`
    // after these, and the company identifier of each record in turn (until
    // then a record has the one it was added with).
    void Add(const char* record) { packed_.Add(record); }
    void Append(NewRecords&& more) { packed_.Append(std::move(more.packed_)); }
    void GiveCompanyIDs(std::vector<std::int16_t> ids) { companyIDs_ = std::move(ids); }
    void Clear();

private:
    std::size_t idOffset_;
    PackedRecords packed_;
    std::vector<std::int16_t> companyIDs_; // empty, or one for each record
};

struct ImportCounts {
    std::int64_t added = 0;
    std::int64_t updated = 0;
    std::int64_t unchanged = 0;
};

struct ImportPlan {
    // New records, one after another, ready to append.
    NewRecords newCompanies{TableKind::Companies};
    NewRecords newOrders{TableKind::Orders};
    // Stored records changed, by position, in increasing order.
    std::vector<std::pair<std::int32_t, CompanyRecord>> changedCompanies;
    std::vector<std::pair<std::int32_t, OrderRecord>> changedOrders;
    ImportCounts companies;
    ImportCounts orders;
    int replacedFields = 0;
    // In an update, the stored texts of digits that kept their leading zeros
    // where the file had them without ("Zip 08964 of \"Acme\""): what a
    // spreadsheet writes of a column it took for numbers. Windows-1252, as
    // the records hold them.
    std::vector<std::string> zerosKept;
    std::vector<std::string> ignoredCompanyColumns; // Windows-1252, as zerosKept
    std::vector<std::string> ignoredOrderColumns;
    // "line 4: ..." ("orders.csv: line 4: ..." with the source's label), in
    // UTF-8 as it names a file; nothing is to be written when any row is
    // refused.
    std::vector<std::string> refusedRows;
    // Why a file as a whole cannot be taken; nothing is to be written then.
    // UTF-8, as refusedRows.
    std::string failure;
    bool noIdentifiers = false; // the allocator gave none (and has said why)

    bool Writes() const {
        return !newCompanies.empty() || !newOrders.empty() || !changedCompanies.empty() || !changedOrders.empty();
    }
};

struct StoredRecords {
    std::vector<CompanyRecord> companies; // in file order: the index is the position
    std::vector<OrderRecord> orders;      // read for an update only
};

// The identifiers of `count` new companies, or none when there are not so
// many to be had (the reason is then the allocator's to tell).
using AllocateIdentifiers = std::function<std::optional<std::vector<std::int16_t>>(std::size_t count)>;

struct ImportRequest {
    std::optional<CsvSource> companies;
    std::optional<CsvSource> orders;
    bool update = false;
    // An orders file of this size or more, added, is read in pieces on
    // several threads; the result is the same.
    std::size_t piecesFrom = 8 << 20;
};

// Validation first: identifiers are asked for only when every row of both
// files can be taken.
ImportPlan PlanImport(const ImportRequest& request, const StoredRecords& stored, const AllocateIdentifiers& allocate);
