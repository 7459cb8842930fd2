#include "platform/os/Files.h"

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
#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/os/Descriptor.h"
#include "platform/os/KeptAttributes.h"
#include "platform/os/Leftovers.h"
#include "platform/os/PrivateGroup.h"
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
[[noreturn]] void RaiseWriteFailure(int error, const std::string& path,
                                    WriteCause cause = WriteCause::File,
                                    const std::string& why = {}) {
    const vb::Long number = NumberFor(error, path);
    if (number == vb::err::kDiskFull) cause = WriteCause::DiskFull;
    throw WriteFailure(number, vb::ErrorText(number) + ": " + path + why, cause);
}

// The path the person gave, and the file it leads to when that is another: "P" or "P leads
// to F, which".
std::string Leading(const std::string& path, const std::string& file) {
    return path + (file == path ? "" : " leads to " + file + ", which");
}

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

std::string SizeText(size_t bytes) {
    constexpr size_t kKilo = 1024;
    if (bytes % (kKilo * kKilo) == 0) return std::to_string(bytes / kKilo / kKilo) + " MB";
    if (bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
    return std::to_string(bytes) + " bytes";
}

ReadRefusal RefusalOf(const ReadFailure& failure, const std::string& path, size_t most) {
    if (failure.noFile != 0)
        return {vb::err::kPathFileAccess, "is " + KindOfFile(failure.noFile) + ", not a file"};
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
            throw WriteFailure(
                vb::err::kPermissionDenied,
                vb::ErrorText(vb::err::kPermissionDenied) + ": " + Leading(path, target) +
                    " is a link another user made in the shared folder " + ParentOf(target) +
                    "; it was not followed and nothing was written",
                WriteCause::Link);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) RaiseWriteFailure(error.value(), path);
        target = next.is_absolute() ? next.string()
                                    : (std::filesystem::path(ParentOf(target)) / next).string();
    }
    RaiseWriteFailure(ELOOP, path, WriteCause::Link, ": too many levels of links");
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

// What a temporary file of `name` is called before its six letters: as much of the file's
// name as it has room for within the system's longest name, so that a file with a long name
// can still be written.
std::string TemporaryPrefixOf(const std::string& name) {
    constexpr size_t kLongestName = NAME_MAX;
    return "." + name.substr(0, kLongestName - 1 - kTemporaryMark.size() - kUniqueLength) +
           std::string(kTemporaryMark);
}

std::string TemporaryNameOf(const std::string& prefix) {
    unsigned char random[kUniqueLength] = {};
    // Without the system's random source the clock tells the names apart well enough: a name
    // taken is only tried again, never written into.
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        auto ticks =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& byte : random)
            byte = static_cast<unsigned char>(ticks >>= 5);
    }
    std::string temporary = prefix;
    for (unsigned char byte : random)
        temporary += kUniqueLetters[byte % kUniqueLetters.size()];
    return temporary;
}

// The file a save writes: the path the person gave, the file it leads to, and that file's
// folder (open, for the clean-up, the temporary file and the rename) and name in it.
struct Target {
    const std::string& path;
    std::string file;
    std::string folderPath;
    int folder = -1;
    std::string name;
};

// A save's own file beside the one it writes, locked for as long as it is written so that no
// other save takes it for a leftover; it goes unless it took the file's name.
class Temporary {
public:
    explicit Temporary(int folder) : folder_(folder) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }

    // Makes it, for `prefix`, with `mode` less the umask; 0, else the errno.  It is not used
    // unlocked: a failed lock is a failed save.
    int Open(const std::string& prefix, mode_t mode) {
        for (int tries = 0; tries < kMostNameTries; ++tries) {
            std::string name = TemporaryNameOf(prefix);
            Descriptor file(::openat(folder_, name.c_str(),
                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!file.IsOpen() && errno == EEXIST) continue;
            if (!file.IsOpen()) return errno;
            name_ = std::move(name);
            file_ = std::move(file);
            int locked = 0;
            while ((locked = ::flock(file_.Get(), LOCK_EX)) != 0 && errno == EINTR) {
            }
            struct stat info {};
            if (locked != 0 || ::fstat(file_.Get(), &info) != 0) return errno;
            if (info.st_nlink > 0) return 0;
            // Another save took it for a leftover before it was locked: it is gone already.
            name_.clear();
        }
        return EEXIST;
    }
    int Get() const { return file_.Get(); }
    const std::string& Name() const { return name_; }
    // It has the file's name now; the name it had is nobody's.
    void Renamed() { name_.clear(); }

private:
    int folder_ = -1;
    std::string name_;
    Descriptor file_;
};

// The file a rewrite replaces, as it was found: nothing for a new file.
struct OldFile {
    bool exists = false;
    struct stat info {};
    // Open to read its attributes; closed when this user may not read it.
    Descriptor file;
};

// Only a regular file is written over: a device or FIFO in its place, even through a link,
// is refused before anything is written, since a rename would put a file where the system
// keeps its devices (a link to /dev/null, say).  A folder keeps the system's own answer.
void RefuseUnlessAFile(const Target& target, mode_t mode) {
    if (S_ISREG(mode)) return;
    if (S_ISDIR(mode)) RaiseWriteFailure(EISDIR, target.path);
    throw WriteFailure(vb::err::kPathFileAccess,
                       vb::ErrorText(vb::err::kPathFileAccess) + ": " +
                           Leading(target.path, target.file) + " is " + KindOfFile(mode) +
                           ", not a file; nothing was written",
                       WriteCause::NotAFile);
}

OldFile FindOld(const Target& target) {
    OldFile old;
    if (::fstatat(target.folder, target.name.c_str(), &old.info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) RaiseWriteFailure(errno, target.path);
        return old;
    }
    old.exists = true;
    RefuseUnlessAFile(target, old.info.st_mode);
    old.file = Descriptor(::openat(target.folder, target.name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (old.file.IsOpen() && ::fstat(old.file.Get(), &old.info) == 0)
        RefuseUnlessAFile(target, old.info.st_mode);
    return old;
}

// Why no new file can be made beside the file: the folder is named, since it is the cause.
[[noreturn]] void RaiseNoNewFile(const Target& target, const OldFile& old, int error) {
    const std::string rewrite =
        old.exists ? ", and a save writes the new file there before it takes the old one's place"
                   : "";
    if (error == EACCES || error == EPERM)
        RaiseWriteFailure(
            error, target.path, WriteCause::Folder,
            ": this user may not add files to the folder " + target.folderPath + rewrite);
    if (error == EROFS)
        RaiseWriteFailure(error, target.path, WriteCause::Folder,
                          ": the folder " + target.folderPath + " is on a read-only medium");
    RaiseWriteFailure(error, target.path);
}

// Why the new file, made beside the old one, could not take its place.  In a shared folder (the
// sticky bit) only a file's owner, or the folder's, may replace it, however writable it is;
// elsewhere the file itself is the cause (one made immutable, say).
[[noreturn]] void RaiseNotReplaced(const Target& target, const OldFile& old, int error) {
    struct stat folder {};
    if ((error == EPERM || error == EACCES) && old.exists && old.info.st_uid != ::geteuid() &&
        ::fstat(target.folder, &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
        folder.st_uid != ::geteuid())
        throw WriteFailure(vb::err::kPermissionDenied,
                           vb::ErrorText(vb::err::kPermissionDenied) + ": " + target.path +
                               " belongs to another user, and in the shared folder " +
                               target.folderPath +
                               " only a file's owner may replace it; a save puts a new file in "
                               "the old one's place, so nothing was written",
                           WriteCause::SharedFolder);
    RaiseWriteFailure(error, target.path);
}

FileNotice& Notice() {
    static FileNotice notice;
    return notice;
}

// One message for all a rewrite could not keep: "its group staff, its ACL and ...".
void TellNotKept(const std::string& path, const std::vector<std::string>& lost) {
    std::string listed;
    for (size_t at = 0; at < lost.size(); ++at)
        listed += (at == 0 ? "" : at + 1 == lost.size() ? " and " : ", ") + lost[at];
    const std::string message =
        "The file " + path + " was saved, but the system did not let it keep " + listed + ".";
    if (Notice())
        Notice()(message);
    else
        std::cerr << message << '\n';
}

// Writes `bytes` to a temporary file that then takes the file's name; nothing of the
// temporary file is left when that fails.  A new file is made as every editor makes one, 0666
// less the umask.  A rewrite keeps what the person gave the file (mode, group, ACL, extended
// attributes), and its temporary file is this user's alone until it has them: whoever opened
// it before would keep a way into the file.
void WriteInPlaceOf(const Target& target, const std::string& bytes) {
    const OldFile old = FindOld(target);
    Temporary temporary(target.folder);
    if (int error = temporary.Open(TemporaryPrefixOf(target.name), old.exists ? 0600 : 0666))
        RaiseNoNewFile(target, old, error);
    if (int error = WriteAll(temporary.Get(), bytes)) RaiseWriteFailure(error, target.path);
    std::vector<std::string> lost;
    if (old.exists) {
        lost = KeepAttributes(old.file.Get(), target.file, old.info, temporary.Get());
        if (::fchmod(temporary.Get(), old.info.st_mode & 07777) != 0)
            RaiseWriteFailure(errno, target.path);
    }
    if (::fsync(temporary.Get()) != 0) RaiseWriteFailure(errno, target.path);
    // What took the name meanwhile is written over only when it is a file.
    struct stat now {};
    if (::fstatat(target.folder, target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0)
        RefuseUnlessAFile(target, now.st_mode);
    // Renamed while still open and locked, so that no other save takes it for a leftover.
    if (::renameat(target.folder, temporary.Name().c_str(), target.folder, target.name.c_str()) !=
        0)
        RaiseNotReplaced(target, old, errno);
    temporary.Renamed();
    if (!lost.empty()) TellNotKept(target.path, lost);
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
    const std::string file = FinalTarget(path);
    const std::string name = std::filesystem::path(file).filename().string();
    if (name.empty()) RaiseWriteFailure(EISDIR, path);
    // One folder for the clean-up, the temporary file and the rename, whatever its path does.
    const Descriptor folder(OpenFolder(ParentOf(file)));
    if (!folder.IsOpen()) RaiseWriteFailure(errno, path);
    const Target target{path, file, ParentOf(file), folder.Get(), name};
    const std::string prefix = TemporaryPrefixOf(name);
    RemoveLeftovers(folder.Get(),
                    [&](std::string_view entry) { return IsUniqueName(entry, prefix); });
    WriteInPlaceOf(target, bytes);
    // The new name itself reaches the disk with the folder.
    ::fsync(folder.Get());
}

void SetFileNotice(FileNotice notice) {
    Notice() = std::move(notice);
}

std::string KindOfFile(unsigned mode) {
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO (a named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    return "no regular file";
}

int MakeMissingFolders(const std::string& path, unsigned mode) {
    std::filesystem::path part;
    for (const auto& name : std::filesystem::path(path)) {
        part /= name;
        if (!name.empty() && ::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return errno;
    }
    // What was there already may be a file by that name.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

void MakeFolders(const std::string& path, unsigned mode) {
    const int error = MakeMissingFolders(path, mode);
    if (error == 0) return;
    const vb::Long number = NumberFor(error, path);
    vb::Raise(number, vb::ErrorText(number) + ": " + WhyNoFolder(path, error));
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
    // a shared one such as /tmp keeps each entry its owner's (the sticky bit), and one that
    // only the user's private group may also write is the user's.
    struct stat parent {};
    if (::stat(ParentOf(folder).c_str(), &parent) != 0) return errno;
    if ((parent.st_uid != ::geteuid() && parent.st_uid != 0) ||
        ((parent.st_mode & 022) != 0 && (parent.st_mode & S_ISVTX) == 0 &&
         !OnlyThisUserMayWrite(parent)))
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
    if ((info.st_mode & 0777) != 0700 && ::fchmod(opened.Get(), 0700) != 0) return errno;
    return 0;
}

}  // namespace os
