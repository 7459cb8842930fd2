/*
 * Runs programs for tests on a private X screen and reads its windows back through command-line X
 * tools. TestDesktop keeps three pieces of state that every later launch uses: the NAME=value
 * settings that replace the test's own environment, an optional setpriv prefix that runs programs
 * as another account, and the ids of the processes it started, which StopAll ends newest first.
 * Set and RunAs take effect only for Spawn and Run calls made after them. PrivateDesktop spawns
 * Xvfb, learns its display number through a pipe, points DISPLAY and Qt at it and, when asked,
 * starts openbox and waits for it. Describe, FindWindow and WindowGone poll xdotool, xwininfo and
 * xprop through Run and parse the text they print.
 */
#include "tests/desktop/PrivateDesktop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Gives the integer written right after the first occurrence of `label`, or 0 when the label is
// absent; atoi skips leading blanks and stops at the first non-digit, so "Width: 640" gives 640.
int FieldAfter(const std::string& text, const std::string& label) {
    size_t at = text.find(label);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + label.size());
}

}  // namespace

// Splits PATH at ':' and checks each non-empty folder for an executable named `tool`. An unset
// PATH yields no folders, so the answer is then false.
bool TestDesktop::OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

TestDesktop::~TestDesktop() {
    StopAll();
}

void TestDesktop::StopAll() {
    // The programs first, the desktop's own last.
    while (!started_.empty()) {
        // Each id leaves started_ only after Stop has returned for it.
        Stop(started_.back());
        started_.pop_back();
    }
}

void TestDesktop::Set(const std::string& setting) {
    // The key is the text up to and including the first '=', so "DISPLAY=:1" replaces an earlier
    // "DISPLAY=..." but not "DISPLAYX=...". A setting without '=' gives an empty key and removes
    // every earlier setting.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(settings_, [&](const std::string& old) { return old.rfind(name, 0) == 0; });
    settings_.push_back(setting);
}

// Spawn and Run put this setpriv prefix in front of every command; --clear-groups leaves the
// program no supplementary groups, only `gid`.
void TestDesktop::RunAs(unsigned uid, unsigned gid) {
    account_ = {"setpriv", "--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid),
                "--clear-groups"};
}

// The account prefix comes first, so after RunAs the executable looked up on PATH is setpriv, and
// the program is its argument.
pid_t TestDesktop::Spawn(const std::vector<std::string>& argv, const std::string& errors) {
    std::vector<char*> args;
    for (const std::string& arg : account_)
        args.push_back(const_cast<char*>(arg.c_str()));
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The test's own environment, with the desktop's settings in place of the test's.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // The key keeps its '=', so a setting "HOME=..." drops the test's HOME but not HOMEDIR.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::any_of(settings_.begin(), settings_.end(),
                        [&](const std::string& setting) { return setting.rfind(name, 0) == 0; }))
            continue;
        // Under the sanitizers the program records whole stacks: a leak report of a thread Qt
        // is ending as the program exits then names the library that started it, which the
        // suppressions know, instead of stopping at the first frame inside Qt.
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0) entry += ":fast_unwind_on_malloc=0";
        env.push_back(entry);
    }
    // Settings go after the inherited entries, and each setting name was skipped above, so the
    // desktop's value is the only one the child gets for that name.
    env.insert(env.end(), settings_.begin(), settings_.end());
    std::vector<char*> envp;
    // envp points into env's strings, so env must stay unchanged until the spawn below.
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO,
                                     errors.empty() ? "/dev/null" : errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than a pid. On failure nothing is recorded and
    // -1 is returned.
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    // Recorded so that StopAll ends it if the test does not wait for it.
    started_.push_back(pid);
    return pid;
}

pid_t TestDesktop::Start(const std::vector<std::string>& argv, const std::string& errors) {
    return Spawn(argv, errors);
}

bool TestDesktop::WaitForExit(pid_t pid, double seconds, int* status) {
    // WNOHANG keeps each poll from blocking. A reaped process leaves started_, so StopAll never
    // signals its id again.
    bool ended = WaitUntil(seconds, [&] { return ::waitpid(pid, status, WNOHANG) == pid; });
    if (ended) std::erase(started_, pid);
    return ended;
}

void TestDesktop::Stop(pid_t pid) {
    // A process that has already ended is only reaped. Otherwise SIGTERM gets 50 polls 0.05 s
    // apart, about 2.5 s, before SIGKILL and a blocking wait.
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        Pause(0.05);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Polls every 0.05 s until the deadline, then checks once more. The condition is therefore tried
// at least once, even with 0 seconds, and a state reached during the last pause still counts.
bool TestDesktop::WaitUntil(double seconds, const std::function<bool()>& condition) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        Pause(0.05);
    }
    return condition();
}

// Builds a shell line NAME='value' ... prefix command 2>/dev/null. The settings reach the command
// through its environment, and stderr is dropped, so only stdout comes back. An empty result means
// popen failed or nothing was printed.
std::string TestDesktop::Run(const std::string& command) const {
    std::string line;
    for (const std::string& setting : settings_) {
        const size_t equals = setting.find('=');
        line += setting.substr(0, equals + 1) + "'" + setting.substr(equals + 1) + "' ";
    }
    for (const std::string& arg : account_)
        line += arg + " ";
    line += command + " 2>/dev/null";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    ::pclose(pipe);
    return out;
}

// Checks the tools in this fixed order and names the first one not on PATH.
std::string PrivateDesktop::MissingTool(bool windowManager) {
    std::vector<std::string> tools = {"Xvfb", "xdotool", "xwininfo", "xprop"};
    if (windowManager) {
        tools.push_back("openbox");
        tools.push_back("wmctrl");
    }
    for (const std::string& tool : tools)
        if (!OnPath(tool)) return tool;
    return "";
}

PrivateDesktop::PrivateDesktop(bool windowManager) {
    // Xvfb picks a free display and writes its number to the pipe, which it inherits.
    // Without a window manager the program and the tools are its only clients, and a server
    // that resets whenever the last one leaves drops a program connecting meanwhile (Qt then
    // ends with status 1): a program starting while xdotool polls for its window, or right
    // after the last run ended.
    int fds[2];
    // On every early return ready_ stays false, and callers learn this through Ready().
    if (::pipe(fds) != 0) return;
    pid_t server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
                          "-nolisten", "tcp", "-noreset"});
    ::close(fds[1]);
    // The parent closes its write end first. If Xvfb ends without writing, read then reaches end
    // of file instead of waiting for ever.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    // server is -1 when the spawn failed, and a display number is needed to form ":N".
    if (server <= 0 || number.empty()) return;
    display_ = ":" + number;
    // Affects only programs started and commands run after this point.
    Set("DISPLAY=" + display_);
    Set("QT_QPA_PLATFORM=xcb");
    if (windowManager) {
        Start({"openbox", "--sm-disable"});
        // The window manager is up once it has said so on the root window.
        if (!WaitUntil(10, [&] {
                return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                       std::string::npos;
            }))
            return;
    }
    ready_ = true;
}

// Takes position and size from xwininfo, with 0 for any field it lacks, and the frame widths from
// _NET_FRAME_EXTENTS in left, right, top, bottom order. For example, "= 1, 1, 24, 1" gives
// FrameY() = y - 24 and FrameHeight() = height + 25.
ScreenWindow Describe(const PrivateDesktop& desktop, unsigned long id) {
    ScreenWindow window;
    window.id = id;
    std::string info = desktop.Run("xwininfo -id " + std::to_string(id));
    window.x = FieldAfter(info, "Absolute upper-left X:");
    window.y = FieldAfter(info, "Absolute upper-left Y:");
    window.width = FieldAfter(info, "Width:");
    window.height = FieldAfter(info, "Height:");
    std::string extents = desktop.Run("xprop -id " + std::to_string(id) + " _NET_FRAME_EXTENTS");
    size_t equals = extents.find('=');
    // Without '=' the frame keeps its zero defaults. A reply with fewer than four numbers sets all
    // four back to 0, so partly parsed extents are never kept.
    if (equals != std::string::npos &&
        std::sscanf(extents.c_str() + equals + 1, "%d, %d, %d, %d", &window.left, &window.right,
                    &window.top, &window.bottom) != 4)
        window.left = window.right = window.top = window.bottom = 0;
    return window;
}

std::optional<ScreenWindow> FindWindow(const PrivateDesktop& desktop, const std::string& title,
                                       int minWidth, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        // The title is anchored between ^ and $, so it must match whole. Windows narrower than
        // minWidth are passed over, and the do-while makes 0 seconds a single look.
        std::stringstream ids(desktop.Run("xdotool search --onlyvisible --name '^" + title + "$'"));
        for (unsigned long id; ids >> id;) {
            ScreenWindow window = Describe(desktop, id);
            if (window.width >= minWidth) return window;
        }
        Pause(0.1);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

bool WindowGone(const PrivateDesktop& desktop, const std::string& title, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // minWidth 1 and a zero wait give one look per round for any visible window so titled. The
    // result is false only once the deadline has passed with the window still shown.
    while (FindWindow(desktop, title, 1, 0)) {
        if (std::chrono::steady_clock::now() > end) return false;
        Pause(0.1);
    }
    return true;
}
