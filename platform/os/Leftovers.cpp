/*
 * Clears leftover files from an open folder. RemoveLeftovers walks the folder and hands each name
 * the caller's test accepts to RemoveIfLeftover. That function opens the entry without following
 * links, keeps only a regular file of this user, and takes a non-blocking exclusive flock. It then
 * unlinks only if the name still leads to the same file. IsUniqueName is a test callers can use.
 */
#include "platform/os/Leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/os/Descriptor.h"

namespace os {
namespace {

void RemoveIfLeftover(int folder, const char* entry) {
    // O_NONBLOCK keeps a FIFO in the folder from stalling the open.
    const Descriptor file(::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat named {};
    // Matching device and inode leaves a file put under this name since the open.
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(folder, entry, 0);
}

}  // namespace

bool IsUniqueName(std::string_view name, std::string_view prefix) {
    // For prefix "run", "runAb3xYz" passes: nine characters, which is three plus six, all from the
    // set.
    return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) &&
           std::ranges::all_of(name.substr(prefix.size()), [](char c) {
               return kUniqueLetters.find(c) != std::string_view::npos;
           });
}

void RemoveLeftovers(int folder, const std::function<bool(std::string_view name)>& isLeftover) {
    // A listing of its own, so that the caller's descriptor keeps its place and stays open.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        if (isLeftover(entry->d_name)) RemoveIfLeftover(folder, entry->d_name);
    ::closedir(entries);
}

}  // namespace os
