#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// What a person or another program may put where the program reads a file: a FIFO, a link to
// a device that never ends, a folder, a socket.
struct NotAFile {
    const char* name;
    // How the program says what it is, after the file's name.
    const char* reason;
    void (*make)(const std::string& path);

    static std::vector<NotAFile> All() {
        return {{"a FIFO", "is a FIFO (a named pipe), not a file", &MakeFifo},
                {"a link to /dev/zero", "is a character device, not a file", &MakeZeroLink},
                {"a folder", "is a folder, not a file", &MakeFolder},
                {"a socket", "is a socket, not a file", &MakeSocket}};
    }

private:
    static void MakeFifo(const std::string& path) { ::mkfifo(path.c_str(), 0600); }
    static void MakeZeroLink(const std::string& path) {
        std::filesystem::create_symlink("/dev/zero", path);
    }
    static void MakeFolder(const std::string& path) { std::filesystem::create_directory(path); }
    static void MakeSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(fd);
    }
};

// Puts `thing` at `path` in place of whatever was there.
inline void PutInPlace(const NotAFile& thing, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove_all(path);
    thing.make(path);
}

// A reader that waits for a writer of a FIFO is let go after `limit`, so that a test of it
// fails instead of hanging: a writer comes and goes at once.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::vector<std::string> fifos,
                          std::chrono::seconds limit = std::chrono::seconds(5))
        : thread_([this, fifos = std::move(fifos), limit] {
              const auto deadline = std::chrono::steady_clock::now() + limit;
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (std::chrono::steady_clock::now() < deadline) continue;
                  for (const std::string& fifo : fifos) {
                      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0) ::close(fd);
                  }
              }
          }) {}
    ~FifoWatchdog() {
        done_ = true;
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};
