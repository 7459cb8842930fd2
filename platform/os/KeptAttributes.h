#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace os {

// Gives the new file `to` what was set on the old file besides its content and mode: its
// group, its ACL and its other extended attributes, so that a colleague who could use the old
// file can use the new one.  `from` is the old file open for reading, or -1 when this user may
// not read it (then `oldPath` names it).  What the system would not let be kept, in words for a
// message ("its group staff", "its ACL"); empty when all was kept.
std::vector<std::string> KeepAttributes(int from, const std::string& oldPath,
                                        const struct stat& old, int to);

}  // namespace os
