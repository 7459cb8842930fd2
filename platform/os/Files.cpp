#include "platform/os/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/os/Paths.h"
#include "platform/vb/Error.h"

namespace os {
namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
// Names tried for a temporary file before giving up, as the C library's own.
constexpr int kMostNameTries = 100;

std::string ParentOf(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// The language's error number for a failed system call on `path`.
vb::Long NumberFor(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return FolderExists(ParentOf(path)) ? vb::err::kFileNotFound : vb::err::kPathNotFound;
        case ENOTDIR:
            return vb::err::kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return vb::err::kPermissionDenied;
        // The medium takes no more bytes: no space, the quota or the size limit reached.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return vb::err::kDiskFull;
        default:
            return vb::err::kPathFileAccess;
    }
}

[[noreturn]] void RaiseFor(int error, const std::string& path) {
    vb::Raise(NumberFor(error, path));
}

// A file that could not be written is named in the description, so that a person knows
// which one, and so is a cause the error number does not tell.
[[noreturn]] void RaiseWriteFailure(int error, const std::string& path) {
    vb::Long number = NumberFor(error, path);
    std::string description = vb::ErrorText(number) + ": " + path;
    if (error == ELOOP) description += ": too many levels of links";
    vb::Raise(number, description);
}

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_ = -1;
};

// Why a read failed: the system's error, or what the file is when it is no regular file, or
// that it is larger than its bound.  All zero when it was read.
struct ReadFailure {
    int error = 0;
    mode_t noFile = 0;
    bool tooLarge = false;
    bool Failed() const { return error != 0 || noFile != 0 || tooLarge; }
};

// Reads `count` bytes of the file at `path` (all of a shorter one) into `out`.
ReadFailure ReadFile(const std::string& path, std::string& out, size_t count, size_t most) {
    // Looked at before it is opened, so that no device is opened at all, and again once it is
    // open, in case it was swapped meanwhile.  Opening waits for nothing, not even a FIFO's
    // writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {errno};
    if (!S_ISREG(info.st_mode)) return {0, info.st_mode};
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return {errno};
    if (::fstat(file.Get(), &info) != 0) return {errno};
    if (!S_ISREG(info.st_mode)) return {0, info.st_mode};
    if (static_cast<uintmax_t>(info.st_size) > most) return {0, 0, true};
    // One byte beyond the bound tells a file that grew past it since.
    const size_t limit = count <= most ? count : most + 1;
    out.clear();
    out.reserve(std::min(limit, static_cast<size_t>(info.st_size)));
    char buffer[65536];
    while (out.size() < limit) {
        ssize_t got = ::read(file.Get(), buffer, std::min(sizeof buffer, limit - out.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {errno};
        if (got == 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    if (out.size() > most) return {0, 0, true};
    return {};
}

std::string WhatIsNoFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

std::string SizeText(size_t bytes) {
    constexpr size_t kKilo = 1024;
    if (bytes % (kKilo * kKilo) == 0) return std::to_string(bytes / kKilo / kKilo) + " MB";
    if (bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
    return std::to_string(bytes) + " bytes";
}

ReadRefusal RefusalOf(const ReadFailure& failure, const std::string& path, size_t most) {
    if (failure.noFile != 0)
        return {vb::err::kPathFileAccess, "is " + WhatIsNoFile(failure.noFile) + ", not a file"};
    if (failure.tooLarge)
        return {vb::err::kPathFileAccess,
                "is larger than " + SizeText(most) + ", more than a file of its kind can be"};
    ReadRefusal refusal{NumberFor(failure.error, path), {}};
    refusal.reason = refusal.Missing()
                         ? std::string("is missing")
                         : std::string("cannot be read: ") + std::strerror(failure.error);
    return refusal;
}

std::optional<std::string> ReadOrRefuse(const std::string& path, size_t count, size_t most,
                                        ReadRefusal* refusal) {
    std::string bytes;
    const ReadFailure failure = ReadFile(path, bytes, count, most);
    if (refusal) *refusal = failure.Failed() ? RefusalOf(failure, path, most) : ReadRefusal{};
    if (failure.Failed()) return std::nullopt;
    return bytes;
}

int WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        done += static_cast<size_t>(count);
    }
    return 0;
}

// Whether the system's protection of shared folders (protected_symlinks) lets this user
// follow `link`: in a folder everyone may write that keeps each entry its owner's (the sticky
// bit), only a link of this user or of the folder's owner, since another user's link there
// could lead a write into any file of this user.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    struct stat folder {};
    if (::stat(ParentOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

// A link is written through to the file it leads to, as text editors do, and stays a link.
// The file's path (it need not exist yet); raises when a link may not be followed.
std::string FinalTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        if (!MayFollow(target, info))
            vb::Raise(vb::err::kPermissionDenied,
                      vb::ErrorText(vb::err::kPermissionDenied) + ": " + path +
                          (target == path ? "" : " leads to " + target + ", which") +
                          " is a link another user made in the shared folder " + ParentOf(target) +
                          "; it was not followed and nothing was written");
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) RaiseWriteFailure(error.value(), path);
        target = next.is_absolute() ? next.string()
                                    : (std::filesystem::path(ParentOf(target)) / next).string();
    }
    RaiseWriteFailure(ELOOP, path);
}

// The folder for the *at calls; one that cannot be read is still one that can be written.
int OpenFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The program's own temporary files carry a mark no person gives a file of theirs, and are
// hidden: ".<name>.zomel-tmp-" and six letters or digits.  Only these are ever cleared.
constexpr std::string_view kTemporaryMark = ".zomel-tmp-";
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLetters = 6;

// As much of the file's name as the temporary name has room for within the system's longest
// name, so that a file with a long name can still be written.
std::string_view StemOf(std::string_view name) {
    constexpr size_t kLongestName = NAME_MAX;
    return name.substr(0, kLongestName - 1 - kTemporaryMark.size() - kRandomLetters);
}

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    const std::string_view stem = StemOf(name);
    if (entry.size() != 1 + stem.size() + kTemporaryMark.size() + kRandomLetters ||
        !entry.starts_with('.'))
        return false;
    entry.remove_prefix(1);
    if (!entry.starts_with(stem)) return false;
    entry.remove_prefix(stem.size());
    if (!entry.starts_with(kTemporaryMark)) return false;
    entry.remove_prefix(kTemporaryMark.size());
    return std::all_of(entry.begin(), entry.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

std::string TemporaryNameOf(const std::string& name) {
    unsigned char random[kRandomLetters] = {};
    // Without the system's random source the clock tells the names apart well enough: a name
    // taken is only tried again, never written into.
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        auto ticks =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& byte : random)
            byte = static_cast<unsigned char>(ticks >>= 5);
    }
    std::string temporary = "." + std::string(StemOf(name)) + std::string(kTemporaryMark);
    for (unsigned char byte : random)
        temporary += kLetters[byte % kLetters.size()];
    return temporary;
}

// Clears `entry` in `folder` when it is a leftover of this user that no write holds locked.
// What is unlinked is the very file that was opened and checked: a name that has passed to
// another file meanwhile is left alone.
void RemoveIfLeftover(int folder, const char* entry) {
    const Descriptor file(::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat named {};
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(folder, entry, 0);
}

// A write killed before its rename leaves its temporary file behind; the next write of the
// same file removes it.  A write going on holds a lock on its own, which keeps it.
void RemoveLeftovers(int folder, const std::string& name) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        if (IsTemporaryOf(entry->d_name, name)) RemoveIfLeftover(folder, entry->d_name);
    ::closedir(entries);
}

// A new temporary file for `name` in `folder` with `mode` less the umask, locked for as long
// as it is being written; -1 with errno when none can be made.
int OpenTemporaryBeside(int folder, const std::string& name, mode_t mode, std::string& temporary) {
    for (int tries = 0; tries < kMostNameTries; ++tries) {
        temporary = TemporaryNameOf(name);
        const int fd = ::openat(folder, temporary.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return fd;
        // Another write may have taken it for a leftover before it was locked.
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Writes `bytes` to a temporary file in `folder` that then takes `name`; 0, else the errno
// (and nothing of the temporary file is left).  A new file is made as every editor makes one,
// 0666 less the umask.  A rewrite keeps the permission a person gave the file, and its
// temporary file is this user's alone until it has them: whoever opened it before would keep
// a way into the file.
int WriteInPlaceOf(int folder, const std::string& name, const std::string& bytes) {
    struct stat old {};
    const bool rewrite = ::fstatat(folder, name.c_str(), &old, 0) == 0;
    std::string temporary;
    const Descriptor file(OpenTemporaryBeside(folder, name, rewrite ? 0600 : 0666, temporary));
    if (file.Get() < 0) return errno;
    int error = WriteAll(file.Get(), bytes);
    if (error == 0 && rewrite && ::fchmod(file.Get(), old.st_mode & 07777) != 0) error = errno;
    if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
    // Renamed while still open and locked, so that no other write takes it for a leftover.
    if (error == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        error = errno;
    if (error != 0) ::unlinkat(folder, temporary.c_str(), 0);
    return error;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsProgramFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::optional<FolderIdentity> IdentityOfFolder(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderIdentity{info.st_dev, info.st_ino};
}

void Kill(const std::string& path) {
    if (::unlink(path.c_str()) != 0) RaiseFor(errno, path);
}

bool ReadRefusal::Missing() const {
    return number == vb::err::kFileNotFound || number == vb::err::kPathNotFound;
}

std::string ReadAllBytes(const std::string& path, size_t most) {
    std::string bytes;
    const ReadFailure failure = ReadFile(path, bytes, most, most);
    if (!failure.Failed()) return bytes;
    const ReadRefusal refusal = RefusalOf(failure, path, most);
    // The system's own reasons are what the error number says.
    vb::Raise(refusal.number, vb::ErrorText(refusal.number) + ": " + path +
                                  (failure.error != 0 ? "" : " " + refusal.reason));
}

std::optional<std::string> ReadIfPresent(const std::string& path, size_t most,
                                         ReadRefusal* refusal) {
    return ReadOrRefuse(path, most, most, refusal);
}

std::optional<std::string> ReadHead(const std::string& path, size_t count, size_t most,
                                    ReadRefusal* refusal) {
    return ReadOrRefuse(path, count, most, refusal);
}

void ReplaceAllBytes(const std::string& path, const std::string& bytes) {
    const std::string target = FinalTarget(path);
    const std::string name = std::filesystem::path(target).filename().string();
    if (name.empty()) RaiseWriteFailure(EISDIR, path);
    // One folder for the clean-up, the temporary file and the rename, whatever its path does.
    const Descriptor folder(OpenFolder(ParentOf(target)));
    if (folder.Get() < 0) RaiseWriteFailure(errno, path);
    RemoveLeftovers(folder.Get(), name);
    if (int error = WriteInPlaceOf(folder.Get(), name, bytes)) RaiseWriteFailure(error, path);
    // The new name itself reaches the disk with the folder.
    ::fsync(folder.Get());
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) return;
    const vb::Long number = NumberFor(error.value(), path);
    vb::Raise(number, vb::ErrorText(number) + ": " + WhyNoFolder(path, error.value()));
}

std::string WhyNoFolder(const std::string& path, int error) {
    const std::string reason = "the folder " + path + " cannot be made: ";
    std::filesystem::path part;
    for (const auto& name : std::filesystem::path(path)) {
        part /= name;
        struct stat info {};
        if (::stat(part.c_str(), &info) != 0) break;
        if (!S_ISDIR(info.st_mode)) return reason + part.string() + " is a file, not a folder";
    }
    return reason + std::strerror(error);
}

int MakeOwnFolder(const std::string& folder) {
    // In a folder another user may change, the folder checked here could be swapped later;
    // a shared one such as /tmp keeps each entry its owner's (the sticky bit).
    struct stat parent {};
    if (::stat(ParentOf(folder).c_str(), &parent) != 0) return errno;
    if ((parent.st_uid != ::geteuid() && parent.st_uid != 0) ||
        ((parent.st_mode & 022) != 0 && (parent.st_mode & S_ISVTX) == 0))
        return EPERM;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    // Opened without following a link, so that what is checked is what is used.
    const Descriptor opened(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (opened.Get() < 0) {
        const int error = errno;
        return ::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? ELOOP : error;
    }
    if (::fstat(opened.Get(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return EPERM;
    if ((info.st_mode & 077) != 0 && ::fchmod(opened.Get(), 0700) != 0) return errno;
    return 0;
}

}  // namespace os
