#include "platform/os/PrivateGroup.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

namespace os {
namespace {

// Whether an account other than `uid` has `group` as its own group.  Each entry is read as
// the system lists it; a directory service that lists none adds none.
bool AnotherAccountsGroup(gid_t group, uid_t uid) {
    bool found = false;
    ::setpwent();
    while (const passwd* account = ::getpwent())
        if (account->pw_gid == group && account->pw_uid != uid) {
            found = true;
            break;
        }
    ::endpwent();
    return found;
}

}  // namespace

bool IsPrivateGroup(gid_t group) {
    const uid_t uid = ::geteuid();
    const passwd* user = ::getpwuid(uid);
    if (!user || user->pw_gid != group) return false;
    // Copied: the next look-up reuses the entry.
    const std::string name = user->pw_name;
    const struct group* entry = ::getgrgid(group);
    if (!entry || name != entry->gr_name) return false;
    for (char* const* member = entry->gr_mem; *member; ++member)
        if (name != *member) return false;
    return !AnotherAccountsGroup(group, uid);
}

bool OnlyThisUserMayWrite(const struct stat& info) {
    if (info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH) != 0) return false;
    return (info.st_mode & S_IWGRP) == 0 || IsPrivateGroup(info.st_gid);
}

}  // namespace os
