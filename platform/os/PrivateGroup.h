#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// Many desktops give each user a group of their own and a umask of 002, so that the user's
// folders are writable by that group.  Such a folder is still the user's alone.
namespace os {

// Whether `group` is this user's private group: the user's own group (the one the account
// names), called as the user is, listing no other member, and the own group of no other
// account.  A group that no one else can join gives no one else a way in.
bool IsPrivateGroup(gid_t group);

// Whether no user but this one (and the system) may change what `info` describes: it is this
// user's, others may not write it, and its group may only where that is the user's private
// group.
bool OnlyThisUserMayWrite(const struct stat& info);

}  // namespace os
