// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between the main window's controls and the current company and
// order records, and the change detection that decides when a record is
// written: a record is written only when its checksum differs from the
// reference taken when it was loaded or last written.
#pragma once

#include "platform/windows.h"
#include "store/records.h"

#include <cstdint>
#include <string>

// Fills the three combo boxes with their fixed choices; once, at start.
void FillChoiceLists(HWND window);
// Sets the typing limit of every field; once, at start.
void SetFieldLimits(HWND window);

void ShowCompany(HWND window, const CompanyRecord& company);
// Reads the company fields back; CompanyID and the reserved bytes stay.
void CollectCompany(HWND window, CompanyRecord& company);
void ShowOrder(HWND window, const OrderRecord& order);
// Reads the order fields back; the total is never read.
void CollectOrder(HWND window, OrderRecord& order);
// A cost field whose text is more than the amount it counts for ("1,50",
// "12 kg", "nan", more characters than are read) is given that amount's
// text ("%.2f"), which is returned; an empty text when it shows just its
// amount already, or nothing.
std::string ShowCountedAmount(HWND window, int id);
// Empties the order fields; the current order's Position becomes -1, the rest
// of the record in memory stays.
void ClearOrderFields(HWND window);

// The checksum of a whole in-memory record: the disk bytes followed by the
// 32-bit Position, low byte first.
std::uint32_t CompanyChecksum(const CompanyInMemory& company);
std::uint32_t OrderChecksum(const OrderInMemory& order);

// Collect the fields into the current record and write it when it changed.
// Nothing happens while there is no current company (and, for the order, no
// current order). The first change of a day is backed up first, and a failed
// backup stops the write. The reference checksum follows only a write that
// succeeded, so a failed write is tried again at the next save. A record is
// written only where it was read (record_store.h); when another program
// changed its file, the record is forgotten as the current one
// (ForgetChangedRecord).
void SaveCompanyIfChanged(HWND window);
void SaveOrderIfChanged(HWND window);

// Another program changed the file under a current record (the store has
// said so): the record stops being current, so nothing more is written at
// its old position, and both lists show the files as they are now.
enum class ChangedFile { Company, Order };
void ForgetChangedRecord(HWND window, ChangedFile file);
