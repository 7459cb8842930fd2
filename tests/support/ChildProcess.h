#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// Runs `work` in a child process (for what must not touch the test's own process: another
// account, a mount namespace) and gives what it said, or nothing when it did not end with
// status 0; `work` returns its status and fills in what it says.
inline std::optional<std::string> RunInChild(const std::function<int(std::string& said)>& work) {
    int report[2];
    if (::pipe(report) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::string said;
        const int status = work(said);
        (void)!::write(report[1], said.data(), said.size());
        ::_exit(status);
    }
    ::close(report[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(report[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return said;
}
