// SPDX-License-Identifier: GPL-3.0-or-later
// A deletion's rewrite of a data file: the records kept are written to a new
// file of a unique name beside the data file (never one another process may be
// writing), flushed, and renamed over the data file in one step. The two steps
// are apart so that a deletion touching both files can prepare both before
// either takes effect, and put them in place as one ChangeStep.
#pragma once

#include "store/record_file.h"
#include "store/safe_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using KeepRecord = std::function<bool(std::int32_t position, const char* bytes)>;

class PreparedRewrite {
public:
    // Writes the records `keep` accepts, in their order, to the new file.
    // False on failure: the user is told and the new file is gone.
    bool Prepare(const DataFile& file, const KeepRecord& keep);
    // Whether the rewrite leaves a record out; when it leaves none there is no
    // new file and nothing to put in place.
    bool LeavesOut() const { return writer_ != nullptr; }
    // The new file, for the step that puts it in place (LeavesOut only).
    SafeFileWriter& File() { return *writer_; }
    // Puts the new file in the data file's place in one step. False when the
    // rename failed (nothing told: what that means is the caller's to say);
    // the data file is then as it was and the new file gone.
    bool Commit();

private:
    std::unique_ptr<SafeFileWriter> writer_; // null when there is no new file
};

// Prepare and Commit in one, for a deletion in one file. False (the user
// told) when the file could not be rewritten; it is then as it was. When
// nothing is left out the file is not touched.
bool RewriteKeeping(const DataFile& file, const KeepRecord& keep);
