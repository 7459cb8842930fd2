#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/vb/Error.h"

// File helpers the program uses.  Failures raise the language's file errors (53 file not
// found, 76 path not found, 70 permission denied, 61 disk full, 75 path/file access error).
namespace os {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// A file this user may run.
bool IsProgramFile(const std::string& path);

// Which folder `path` leads to, the same through every link to it; nothing when it leads to
// no folder.
using FolderIdentity = std::pair<unsigned long, unsigned long>;
std::optional<FolderIdentity> IdentityOfFolder(const std::string& path);

// Deletes a file; raises 53 when there is none (76 when its folder is missing).
void Kill(const std::string& path);

// Every file is read as one that a person or another program may have replaced: it is opened
// without waiting (a FIFO with no writer would hold the program for good), taken only when it
// is a regular file, and refused when it holds more than `most` bytes, the bound its reader
// gives for its kind, so that neither a device that never ends nor a huge file fills the memory.

// Why a file was not read: the language's error number, and the reason worded to follow the
// file's name ("is a FIFO, not a file").
struct ReadRefusal {
    long number = 0;
    std::string reason;
    bool Missing() const;
};

// The whole file as bytes (no conversion).  Raises with a description that names the file: 53
// when it is missing (76 when its folder is), 70 when it may not be read, 75 when it is no
// regular file or larger than `most`, saying what it is.
std::string ReadAllBytes(const std::string& path, size_t most = std::numeric_limits<size_t>::max());
// The whole file, or nothing when it cannot be read, with why in `refusal`; never raises.
std::optional<std::string> ReadIfPresent(const std::string& path,
                                         size_t most = std::numeric_limits<size_t>::max(),
                                         ReadRefusal* refusal = nullptr);
// Its first `count` bytes (all of a shorter file), under the same rules as a whole file.
std::optional<std::string> ReadHead(const std::string& path, size_t count, size_t most,
                                    ReadRefusal* refusal = nullptr);
// Writes the file anew through a temporary file beside it, flushed to the disk before it
// takes the file's name, so that a reader sees either the old or the new content, never a
// part, and a full disk leaves the old file as it was.  A new file gets 0666 less the umask; a
// rewrite keeps the file's permission bits, its group (where this user may set it), its ACL
// and its extended attributes; what the system would not let it keep is told to the file
// notice, once, naming the file.  A link is written through to its target and stays a link,
// unless another user made it in a shared folder (sticky and writable by all), which is
// refused (70) and nothing is written.  Only a regular file is written over: a name or link
// that leads to a device, a FIFO or a socket is refused (75) and nothing is written.  The
// program's own temporary files are hidden and marked; one left by a killed write is removed,
// and no other file beside it is touched.  A failure raises a WriteFailure whose description
// names the file, and the folder when the folder is the cause; a full disk raises 61.
void ReplaceAllBytes(const std::string& path, const std::string& bytes);

// Why a write failed, so that a caller with words of its own knows which apply.
enum class WriteCause {
    File,          // the system's reason (the error number) about the file itself
    DiskFull,      // no room for the new file
    NotAFile,      // a device, FIFO or socket, or a link leading to one
    Link,          // a link not followed (another user's in a shared folder) or a loop of links
    Folder,        // no new file can be made in the file's folder
    SharedFolder,  // another user's file in a shared folder that only its owner may replace
};

class WriteFailure : public vb::VbError {
public:
    WriteFailure(vb::Long number, std::string description, WriteCause cause)
        : VbError(number, std::move(description)), cause_(cause) {}
    WriteCause Cause() const { return cause_; }

private:
    WriteCause cause_ = WriteCause::File;
};

// Where a rewrite tells what of the old file it could not keep (the program shows it to the
// person); without one it goes to the standard error stream.
using FileNotice = std::function<void(const std::string& message)>;
void SetFileNotice(FileNotice notice);

// What a file that is not a regular file or a folder is, for a message: "a character device",
// "a FIFO", ...
std::string KindOfFile(unsigned mode);

// Creates a folder and any missing parents, those it makes with `mode` less the umask (0700
// for a folder of the program's own, such as its settings).  A failure's description names
// the folder and the cause (WhyNoFolder).
void MakeFolders(const std::string& path, unsigned mode = 0777);
// The same without raising: 0, else the errno.
int MakeMissingFolders(const std::string& path, unsigned mode = 0777);

// Why the folder `path` cannot be had, for a message: the folder, and the part of its path that
// is a file, or else the system's reason `error`.
std::string WhyNoFolder(const std::string& path, int error);

// Makes `folder` (its parent must exist) with mode 0700, or takes it when it is already a
// folder of this user, then closes it to everyone else.  Refuses (EPERM, ELOOP) a link,
// anything but a folder owned by this user, and a folder in a parent that another user may
// change (one neither this user's nor the system's, or writable by others without the sticky
// bit, unless only the user's private group may: OnlyThisUserMayWrite).  0 on success, else
// the errno.
int MakeOwnFolder(const std::string& folder);

}  // namespace os
