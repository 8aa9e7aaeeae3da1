// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_company.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "search/company_match.h"
#include "store/record_store.h"

// Walks the company file from the record after `start`, one record in memory at a time, and stops
// at the first that CompanyMatches accepts. A position gives the file offset: start 4 begins
// reading at 5 * CompanyRecordSize. The text is upper-cased once before the loop, as
// CompanyMatches requires.
std::int32_t FindCompany(std::int32_t start, char* text) {
    const std::int32_t count = CountCompanies();
    if (start + 1 > count)
        return -1;
    const HFILE file = _lopen(Store.CompanyFilePath.c_str(), OF_READ);
    if (file == HFILE_ERROR)
        return -1;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    UpperCaseLetters(text);
    std::int32_t found = -1;
    if (_llseek(file, static_cast<std::int64_t>(start + 1) * CompanyRecordSize, FILE_BEGIN) >= 0) {
        CompanyRecord scratch{};
        for (std::int32_t position = start + 1; position < count; ++position) {
            // A short read ends the search with -1, as no match does.
            if (_lread(file, &scratch, CompanyRecordSize) != static_cast<long>(CompanyRecordSize))
                break;
            if (CompanyMatches(scratch, text)) {
                found = position;
                break;
            }
        }
    }
    _lclose(file);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return found;
}
