#include "platform/os/TempFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/os/Descriptor.h"
#include "platform/os/Leftovers.h"
#include "platform/os/Paths.h"
#include "platform/vb/Error.h"

namespace os {
namespace {

// A start that cleans up at the moment another copy makes a file may take it before it is
// held; the maker then makes another.
constexpr int kMostTries = 8;

struct HeldFile {
    std::string path;
    Descriptor file;
};

std::vector<HeldFile>& Held() {
    static std::vector<HeldFile> held;
    return held;
}

// Whether `path` still names the file open on `fd`.
bool StillNamed(const std::string& path, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A file removed or moved away by its user (the printer's spool once printed) needs no
// holding any more, and its descriptor would keep a removed file's space taken.
void LetGoOfGoneFiles() {
    std::erase_if(Held(),
                  [](const HeldFile& held) { return !StillNamed(held.path, held.file.Get()); });
}

}  // namespace

std::string NewTempFile(const std::string& stem) {
    LetGoOfGoneFiles();
    const std::string folder = TempFolder();
    for (int tries = 0; tries < kMostTries; ++tries) {
        std::string path = folder + stem + std::string(kUniqueLength, 'X');
        Descriptor file(::mkostemp(path.data(), O_CLOEXEC));
        if (!file.IsOpen()) {
            const int error = errno;
            vb::Raise(vb::err::kPathFileAccess,
                      "No temporary file can be made in " + folder + ": " + std::strerror(error));
        }
        // Held before it is used.  A start cleaning up may have it for the moment in between;
        // then it is gone, or going, and another is made.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(path, file.Get())) {
            Held().push_back({path, std::move(file)});
            return path;
        }
    }
    vb::Raise(vb::err::kPathFileAccess,
              "No temporary file can be made in " + folder + ": each new one was taken away");
}

void RemoveRunTempFiles() {
    for (const HeldFile& held : Held())
        if (StillNamed(held.path, held.file.Get())) ::unlink(held.path.c_str());
    Held().clear();
}

void RemoveStaleTempFiles(const std::string& folder,
                          std::initializer_list<std::string_view> stems) {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.IsOpen()) return;
    RemoveLeftovers(opened.Get(), [&](std::string_view name) {
        return std::ranges::any_of(stems,
                                   [&](std::string_view stem) { return IsUniqueName(name, stem); });
    });
}

}  // namespace os
