#pragma once

#include <grp.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/ChildProcess.h"

// Runs `work` in a child process as the user and group nobody (65534), as another person on
// the same computer would, and gives the text it returns; nothing when this process is not
// root (only root can become another user) or the child could not.
inline std::optional<std::string> AsAnotherUser(const std::function<std::string()>& work) {
    if (::geteuid() != 0) return std::nullopt;
    return RunInChild([&](std::string& said) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 1;
        said = work();
        return 0;
    });
}
