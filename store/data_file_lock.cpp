// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_file_lock.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "store/store_state.h"
#include "store/store_voice.h"

#include <string>

namespace {

// Null while not held. When both keys name one file, only companyLock is set.
HDATALOCK companyLock = nullptr;
HDATALOCK orderLock = nullptr;
// The real paths of the files locked, as a replacement names them.
std::string companyLocked;
std::string orderLocked;

std::string ResolvedPath(const std::string& path) {
    // A resolved path can be longer than the one given, hence the spare 4096 bytes; the string is
    // then cut to the length returned.
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

// "jane on pc2, process 1234", as far as the lock file tells.
std::string HolderText(const LockHolder& holder) {
    // A process number alone is not told: without user and host the text is empty, and
    // NotLockedText leaves out the brackets. With only a host it begins "someone on pc2".
    if (holder.user.empty() && holder.host.empty())
        return "";
    std::string text = holder.user.empty() ? std::string("someone") : holder.user;
    if (!holder.host.empty())
        text += " on " + holder.host;
    if (holder.process > 0)
        text += ", process " + std::to_string(holder.process);
    return text;
}

std::string NotLockedText(const char* kind, const std::string& path, const DataFileLockResult& result) {
    std::string text = std::string("The ") + kind + " file: " + path;
    if (result.heldElsewhere) {
        const std::string holder = HolderText(result.holder);
        return text + "\nis in use by another copy of Vantrel" +
               (holder.empty() ? std::string(".") : " (" + holder + ").");
    }
    return text + "\ncould not be locked: " + std::string(FileErrorText(result.error)) + ".";
}

std::string LockedText(const char* kind, const std::string& path, const DataFileLockResult& result) {
    return NotLockedText(kind, path, result) + "\n\nOpen the files for viewing only? No ends Vantrel.";
}

std::string ViewingReason(const DataFileLockResult& result) {
    if (!result.heldElsewhere)
        return "Viewing only: the data files could not be locked.";
    const std::string holder = result.holder.user.empty() ? std::string() : " of " + result.holder.user;
    return "Viewing only: another copy of Vantrel" + holder + " is using the data files.";
}

// Takes one lock; false when the user chose between viewing only and ending.
bool Take(const char* kind, const std::string& path, HDATALOCK& lock, bool& goOn) {
    const DataFileLockResult result = LockDataFile(path.c_str());
    // goOn is left alone on success, so the caller's true stands.
    if (result.lock != nullptr) {
        lock = result.lock;
        return true;
    }
    // Failing on the order file also gives back the company lock already taken, so none is held
    // while the question waits for its answer.
    UnlockDataFiles();
    goOn = AskStoreQuestion(LockedText(kind, path, result));
    if (goOn)
        StartViewingOnly(ViewingReason(result).c_str());
    return false;
}

} // namespace

// True means go on, either with the locks or viewing only; HoldsDataFileLocks tells which.
bool LockDataFiles() {
    bool goOn = true;
    if (!Take("Company", Store.CompanyFilePath, companyLock, goOn))
        return goOn;
    companyLocked = ResolvedPath(Store.CompanyFilePath);
    // Both keys may name one file, whose one lock is then held already.
    if (ResolvedPath(Store.OrderFilePath) == ResolvedPath(Store.CompanyFilePath))
        return true;
    // After a failure Take has cleared both names, so this one is set only along with its lock.
    if (Take("Order", Store.OrderFilePath, orderLock, goOn))
        orderLocked = ResolvedPath(Store.OrderFilePath);
    return goOn;
}

std::string LockDataFilesWithoutAsking() {
    const DataFileLockResult company = LockDataFile(Store.CompanyFilePath.c_str());
    if (company.lock == nullptr)
        return NotLockedText("Company", Store.CompanyFilePath, company);
    // Stored before the order file is tried, so that UnlockDataFiles below can give it back.
    companyLock = company.lock;
    companyLocked = ResolvedPath(Store.CompanyFilePath);
    if (ResolvedPath(Store.OrderFilePath) == ResolvedPath(Store.CompanyFilePath))
        return "";
    const DataFileLockResult order = LockDataFile(Store.OrderFilePath.c_str());
    if (order.lock == nullptr) {
        UnlockDataFiles();
        return NotLockedText("Order", Store.OrderFilePath, order);
    }
    orderLock = order.lock;
    orderLocked = ResolvedPath(Store.OrderFilePath);
    return "";
}

// Handles and names are cleared together, so DataFileReplaced matches nothing afterwards.
void UnlockDataFiles() {
    UnlockDataFile(companyLock);
    UnlockDataFile(orderLock);
    companyLock = nullptr;
    orderLock = nullptr;
    companyLocked.clear();
    orderLocked.clear();
}

void DataFileReplaced(const std::string& path, HFILE file) {
    if (companyLock == nullptr && orderLock == nullptr)
        return;
    // The rename has already happened, so `path` now leads to the new file. Real paths are
    // compared, as the stored names are real paths too.
    const std::string resolved = ResolvedPath(path);
    if (companyLock != nullptr && resolved == companyLocked)
        MoveDataFileLock(companyLock, file);
    else if (orderLock != nullptr && resolved == orderLocked)
        MoveDataFileLock(orderLock, file);
}

bool HoldsDataFileLocks() {
    // The company lock answers for both: each taker gets it first and drops it when the order lock
    // fails, and one file under both keys has no order lock.
    return companyLock != nullptr;
}

void StartViewingOnly(const char* reason) {
    // Viewing changes nothing: another copy may take the files meanwhile.
    UnlockDataFiles();
    // The state is set before TellViewingOnly, so whoever is told finds it in place.
    Store.ViewOnly = true;
    Store.ViewOnlyHint = reason;
    TellViewingOnly();
}
