// SPDX-License-Identifier: GPL-3.0-or-later
// The record store: the operations on the company file and the order file.
//
// Every operation opens its file, works and closes it; nothing stays open and
// nothing is cached. The paths are Store.CompanyFilePath and Store.OrderFilePath
// (store_state.h). Failures are told where they happen, through the store's
// voice (store_voice.h): a message box owned by the main window with the
// caption "Vantrel"; the operations that change or read a file also return
// whether they succeeded, so a caller can stop.
//
// Positions are zero-based record numbers (32-bit); a list entry carries its
// record's position as item data and is turned back into a record by reading
// that position, never by its list index. A file whose length is not a
// multiple of its record size counts only its whole records.
#pragma once

#include "platform/types.h"
#include "store/records.h"

#include <cstdint>
#include <functional>
#include <vector>

// The identifier of a new company: NextCompanyID, but always past every
// identifier a stored company carries; NextCompanyID is left one past it.
// False (the user told, nothing written) when the settings or the company
// file cannot be read whole, or the key cannot be moved on: NextCompanyID
// alone could repeat an identifier a stored company carries; false as well
// (told) when every identifier from 1 to 32,767 is a stored company's.
bool AllocateCompanyID(std::int16_t& id);
// The identifiers of `count` new companies at once, as that many
// AllocateCompanyID calls would give them; NextCompanyID moves past the last.
// TooFew when fewer are free (nothing written); Failed as AllocateCompanyID
// fails (the user told).
enum class IdentifierSupply { Given, TooFew, Failed };
IdentifierSupply AllocateCompanyIDs(std::int64_t count, std::vector<std::int16_t>& ids);

// ---- companies --------------------------------------------------------------
std::int32_t CountCompanies(); // 0 after a failure
// Reads the record at the position and sets Position; on failure the record is
// left as it was.
bool ReadCompany(std::int32_t position, CompanyInMemory& company);
// Writes the record at its Position; the count appends.
bool WriteCompany(const CompanyInMemory& company);
// All zeros, then Position = the count, CompanyID = AllocateCompanyID().
// Writes nothing to the file. False (the user told, the record as it was)
// when the count or the identifier cannot be had: a failed count is no
// append position.
bool NewCompany(CompanyInMemory& company);
// Reads from the start up to the first record with the identifier and returns
// whether one had it. When none has, the record holds the file's last record
// and Position its position (an empty file: record unchanged, Position -1).
bool FindCompanyByID(std::int16_t id, CompanyInMemory& company);
// Rewrites the file without the record at the position; later records move
// down one. The file is replaced in one step or left as it was.
bool DeleteCompany(std::int32_t position);
// Removes the company at the position and every order with its identifier.
// Both files are prepared before either is replaced, so a failure before the
// first replacement changes nothing; the orders are replaced first. Whatever
// could not be done is told, saying what was removed and what stays.
enum class CompanyDeletion { Nothing, OrdersOnly, Whole };
CompanyDeletion DeleteCompanyWithOrders(std::int32_t position, std::int16_t companyId);

// ---- orders -----------------------------------------------------------------
std::int32_t CountOrders(); // 0 after a failure
bool ReadOrder(std::int32_t position, OrderInMemory& order);
bool WriteOrder(const OrderInMemory& order);
// All zeros, then Position = the count and the company's identifier; false
// (the user told, the record as it was) when the count failed.
bool NewOrder(std::int16_t companyId, OrderInMemory& order);
bool DeleteOrder(std::int32_t position);
// Removes every order of the company in one rewrite, giving the file that
// removing them one by one would give.
bool DeleteCompanyOrders(std::int16_t companyId);

// ---- walking a whole file ---------------------------------------------------------
// Calls `visit` with every record from position 0 on, each with its Position,
// until it returns false: the records that CountOrders and ReadOrder would give
// position by position, read in large blocks. A file that cannot be opened or
// read is reported as ReadOrder reports it, and the walk returns false.
bool ForEachCompany(const std::function<bool(const CompanyInMemory& company)>& visit);
bool ForEachOrder(const std::function<bool(const OrderInMemory& order)>& visit);

// ---- the current records: changed only where they were read -----------------
// Another copy of the program, or another program, may have changed a file
// since a record was read from it. Before a write at a position and before a
// deletion, the record there is compared with the bytes read from it (one
// record read); a new record (asRead null) goes only where the file still
// ends. When the file was changed, nothing is written or deleted, the user is
// told, and the result is Changed, so the caller can show the files as they
// are now. Failed: the store has shown why.
enum class StoreResult { Done, Failed, Changed };
StoreResult WriteCompanyIfUnchanged(const CompanyInMemory& company, const CompanyRecord* asRead);
StoreResult WriteOrderIfUnchanged(const OrderInMemory& order, const OrderRecord* asRead);
// Only the check, for a deletion about to start.
StoreResult CompanyUnchanged(std::int32_t position, const CompanyRecord& asRead, const char* deed);
StoreResult OrderUnchanged(std::int32_t position, const OrderRecord& asRead, const char* deed);

// True unless Status is "Arrived", without regard to case.
bool IsOutstanding(const OrderRecord& order);
