#include "platform/os/KeptAttributes.h"

#include <grp.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

namespace os {
namespace {

// The system keeps a file's ACL as this extended attribute, so copying the attributes
// carries it.
constexpr std::string_view kAccessAcl = "system.posix_acl_access";

std::string WordsFor(const std::string& attribute) {
    return attribute == kAccessAcl ? "its ACL" : "its extended attribute " + attribute;
}

std::string GroupName(gid_t group) {
    std::string buffer(4096, '\0');
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(group);
}

// The bytes a list or get call of the system fills, asked again when they grew meanwhile;
// nothing when there are none or the call fails.
template <class Call>
std::optional<std::string> Filled(Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        bytes.resize(static_cast<size_t>(got));
        return bytes;
    }
}

std::vector<std::string> NamesIn(const std::string& list) {
    std::vector<std::string> names;
    for (size_t at = 0; at < list.size();) {
        const size_t end = list.find('\0', at);
        names.push_back(list.substr(at, end - at));
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

std::optional<std::string> ValueOf(int fd, const std::string& name) {
    return Filled(
        [&](char* into, size_t size) { return ::fgetxattr(fd, name.c_str(), into, size); });
}

void KeepGroup(const struct stat& old, int to, std::vector<std::string>& lost) {
    struct stat now {};
    if (::fstat(to, &now) == 0 && now.st_gid == old.st_gid) return;
    if (::fchown(to, static_cast<uid_t>(-1), old.st_gid) != 0)
        lost.push_back("its group " + GroupName(old.st_gid));
}

// Each attribute the new file does not have already (one the system gives every new file,
// such as a security label, may be set the same) is copied.
void KeepExtendedAttributes(int from, int to, std::vector<std::string>& lost) {
    const std::optional<std::string> list =
        Filled([&](char* into, size_t size) { return ::flistxattr(from, into, size); });
    if (!list) return;
    for (const std::string& name : NamesIn(*list)) {
        const std::optional<std::string> value = ValueOf(from, name);
        if (value && ValueOf(to, name) == value) continue;
        if (!value || ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            lost.push_back(WordsFor(name));
    }
}

}  // namespace

std::vector<std::string> KeepAttributes(int from, const std::string& oldPath,
                                        const struct stat& old, int to) {
    std::vector<std::string> lost;
    KeepGroup(old, to, lost);
    if (from >= 0)
        KeepExtendedAttributes(from, to, lost);
    else if (::llistxattr(oldPath.c_str(), nullptr, 0) > 0)
        lost.push_back("its ACL and extended attributes, which this user may not read");
    return lost;
}

}  // namespace os
