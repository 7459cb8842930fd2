/*
 * Serialises changes to a shared file by taking an exclusive flock on a lock file, made owner-only
 * when missing. Locking polls without blocking until the patience runs out, then raises. The
 * Descriptor closes the file when the FileLock goes, which releases the lock.
 */
#include "platform/os/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/vb/Error.h"

namespace os {
namespace {

constexpr std::chrono::milliseconds kPollEvery{25};

// Takes the lock on `fd` within `patience`; 0, or the errno of the failure.
int LockWithin(int fd, std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Non-blocking tries keep the wait bounded; a patience of 0 still gets one try, and 3000
        // ms at 25 ms allows about 120.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        // An interrupted try is retried, and any other error ends at once.
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        if (std::chrono::steady_clock::now() >= giveUp) return EWOULDBLOCK;
        std::this_thread::sleep_for(kPollEvery);
    }
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience)
    : file_(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (!file_.IsOpen()) {
        // errno is saved before the message is built, since building it may change errno.
        const int error = errno;
        vb::Raise(vb::err::kPathFileAccess,
                  "The lock file " + path + " cannot be opened: " + std::strerror(error));
    }
    const int error = LockWithin(file_.Get(), patience);
    if (error == 0) return;
    if (error == EWOULDBLOCK)
        vb::Raise(vb::err::kPermissionDenied,
                  "The lock file " + path + " is held by another running program");
    vb::Raise(vb::err::kPathFileAccess,
              "The lock file " + path + " cannot be locked: " + std::strerror(error));
}

}  // namespace os
