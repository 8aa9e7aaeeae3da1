// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary folders of the run, such as the windows folder of a demo. Each is
// locked (flock on the folder) while its run goes on, so that a later run
// tells a folder whose program is gone from one still in use.
#include "platform/files.h"
#include "platform/posix/file_seam.h"
#include "platform/posix/temporary_folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct MadeFolder {
    std::string path;
    int lock; // the folder, open and flocked while the run uses it; -1 when it could not be
};

std::vector<MadeFolder>& Made() {
    static std::vector<MadeFolder> folders;
    return folders;
}

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Removes the entry `name` of `folder` and, for a folder, all it holds,
// without following a link anywhere (a link is removed as a link).
void RemoveEntryAt(int folder, const char* name) {
    struct stat info {};
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        unlinkat(folder, name, 0);
        return;
    }
    const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0)
        return;
    std::vector<std::string> names;
    if (DIR* listing = fdopendir(dup(inner))) {
        while (const dirent* entry = readdir(listing))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        closedir(listing);
    }
    for (const std::string& entry : names)
        RemoveEntryAt(inner, entry.c_str());
    close(inner);
    unlinkat(folder, name, AT_REMOVEDIR);
}

bool IsMadeName(const std::string& name, const std::string& prefix) {
    const std::string start = prefix + "-";
    if (name.size() != start.size() + 6 || name.compare(0, start.size(), start) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace

std::string TemporaryFolderParent() {
    // The variables the C++ library looks at for its temporary folder, in its order.
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            return value;
    return "/tmp";
}

std::string MakeTemporaryFolder(const char* prefix) {
    std::string pattern = (std::filesystem::path(TemporaryFolderParent()) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp makes the folder with rights for the user alone; it fails on a
    // parent that is missing or no folder, which is the reason to tell.
    if (mkdtemp(pattern.data()) == nullptr) {
        SetFileError(errno);
        return {};
    }
    int lock = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        lock = -1;
    }
    Made().push_back({pattern, lock});
    return pattern;
}

void RemoveTemporaryFolder(const std::string& path) {
    RemoveTree(path);
    std::vector<MadeFolder>& made = Made();
    for (auto it = made.begin(); it != made.end();) {
        if (it->path == path) {
            if (it->lock >= 0)
                close(it->lock);
            it = made.erase(it);
        } else {
            ++it;
        }
    }
}

void RemoveTemporaryFolders() {
    for (const MadeFolder& folder : Made()) {
        RemoveTree(folder.path);
        if (folder.lock >= 0)
            close(folder.lock);
    }
    Made().clear();
}

void RemoveAbandonedTemporaryFolders(const char* prefix) {
    const int folder = open(TemporaryFolderParent().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    std::vector<std::string> names;
    if (DIR* listing = fdopendir(dup(folder))) {
        while (const dirent* entry = readdir(listing))
            if (IsMadeName(entry->d_name, prefix))
                names.emplace_back(entry->d_name);
        closedir(listing);
    }
    for (const std::string& name : names) {
        // Only a folder of the user's, never a link or another user's folder.
        struct stat info {};
        if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != geteuid())
            continue;
        const int made = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (made < 0)
            continue;
        // A run that still uses the folder holds its lock.
        if (flock(made, LOCK_EX | LOCK_NB) == 0)
            RemoveEntryAt(folder, name.c_str());
        close(made);
    }
    close(folder);
}

void UseWindowsFolder(const char* path) {
    setenv("VANTREL_WINDIR", path, 1);
}
