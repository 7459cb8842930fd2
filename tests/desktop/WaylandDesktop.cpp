/*
 * Runs sway on its headless backend with software rendering as a private Wayland desktop, and
 * reads it back with swaymsg, grim and wtype through Run. The constructor makes a temporary folder
 * holding the runtime directory, a home, sway's config and its log. As root, it runs everything as
 * "nobody" through RunAs, from a copy of the program's folder that account can read. It then sets
 * the environment, spawns sway, and waits for its Wayland and IPC sockets before pointing
 * WAYLAND_DISPLAY, SWAYSOCK and Qt at them. The destructor stops the started processes before
 * deleting the folder. FindWindow parses sway's JSON tree, which Walk searches depth first.
 */
#include "tests/desktop/WaylandDesktop.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

namespace fs = std::filesystem;

namespace {

const char* const kTools[] = {"sway", "swaymsg", "swaybg", "grim", "wtype"};

bool RunAsRoot() {
    return ::geteuid() == 0;
}

// Readable by all, and entered or run by all where its owner may.
void MakeReadable(const fs::path& path) {
    // Adds read for group and others, plus execute only where the owner has it. Folders become
    // enterable and programs runnable, without making plain files executable; perm_options::add
    // keeps the existing bits.
    const fs::perms owner = fs::status(path).permissions();
    fs::perms added = fs::perms::group_read | fs::perms::others_read;
    if ((owner & fs::perms::owner_exec) != fs::perms::none)
        added |= fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(path, added, fs::perm_options::add);
}

// A copy of the program's folder without the other programs built beside it (the tests).
void CopyProgramFolder(const fs::path& program, const fs::path& copy) {
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(program.parent_path())) {
        const fs::path& path = entry.path();
        // Only regular, executable, non-.so files other than `program` are skipped. The program,
        // shared libraries, data and whole subfolders are copied.
        const bool otherProgram = entry.is_regular_file() && path != program &&
                                  path.extension() != ".so" && ::access(path.c_str(), X_OK) == 0;
        if (otherProgram) continue;
        fs::copy(path, copy / path.filename(), fs::copy_options::recursive);
    }
    // Whatever the test's umask, the copy is for all to read.
    for (const auto& entry : fs::recursive_directory_iterator(copy))
        MakeReadable(entry.path());
}

// The first socket in `folder` whose name begins with `prefix` and ends with `suffix`.
std::string SocketIn(const std::string& folder, const std::string& prefix,
                     const std::string& suffix) {
    // The error_code overload turns a missing folder into an empty loop and "" instead of an
    // exception. Only sockets count. "First" means the first the iteration meets, in no set order.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_socket() && name.starts_with(prefix) && name.ends_with(suffix)) return name;
    }
    return "";
}

void Walk(const nlohmann::json& node, const std::string& title, bool floating,
          std::optional<WaylandWindow>& found) {
    // Stops the whole search at the first match, depth first.
    if (found) return;
    // A missing or non-string name never matches, and neither does a node without a positive pid.
    const nlohmann::json name = node.value("name", nlohmann::json());
    if (name.is_string() && name.get<std::string>().starts_with(title) &&
        node.value("pid", 0) > 0) {
        const auto& outer = node["rect"];
        const auto& inner = node["window_rect"];
        // The screen position is the node's rect plus window_rect's offset inside it, so rect x 24
        // with window_rect x 2 gives inner x 26. The size is window_rect's.
        found = WaylandWindow{QRect(outer["x"].get<int>() + inner["x"].get<int>(),
                                    outer["y"].get<int>() + inner["y"].get<int>(),
                                    inner["width"].get<int>(), inner["height"].get<int>()),
                              floating || node.value("type", "") == "floating_con"};
        return;
    }
    // A child counts as floating when it is listed under "floating_nodes".
    for (const char* kind : {"nodes", "floating_nodes"})
        if (node.contains(kind))
            for (const auto& child : node[kind])
                Walk(child, title, std::string(kind) == "floating_nodes", found);
}

}  // namespace

std::string WaylandDesktop::Missing() {
    for (const char* tool : kTools)
        if (!OnPath(tool)) return std::string(tool) + " is not installed";
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!fs::exists(plugin.toStdString()))
        return "Qt's Wayland platform (qt6-wayland) is not installed";
    // As root, sway runs as "nobody" through setpriv, so both must exist.
    if (RunAsRoot() && (!OnPath("setpriv") || !::getpwnam("nobody")))
        return "sway refuses root, and there is no account \"nobody\" (or no setpriv) to run it as";
    return "";
}

WaylandDesktop::WaylandDesktop(const std::string& program) {
    std::string pattern = "/tmp/zomel-wayland-XXXXXX";
    // mkdtemp replaces the X's in place. On failure folder_ stays empty, so the destructor removes
    // nothing and ready_ stays false.
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    program_ = program;
    if (RunAsRoot()) {
        const passwd* nobody = ::getpwnam("nobody");
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        RunAs(uid, gid);
        // The checkout may lie in a folder only root enters.
        CopyProgramFolder(program, folder_ + "/program");
        program_ = folder_ + "/program/" + fs::path(program).filename().string();
        // mkdtemp makes the folder owner-only, so "nobody" could not otherwise reach the copy
        // inside it.
        MakeReadable(folder_);
        MakeReadable(folder_ + "/program");
    }
    const std::string run = folder_ + "/run";
    const std::string home = folder_ + "/home";
    ::mkdir(run.c_str(), 0700);
    ::mkdir(home.c_str(), 0755);
    fs::create_directories(home + "/tmp");
    // run, home and home/tmp go to the desktop's account. A failed chown leaves the desktop not
    // ready.
    for (const std::string& owned : {run, home, home + "/tmp"})
        if (::chown(owned.c_str(), uid, gid) != 0) return;
    const std::string config = folder_ + "/sway.conf";
    // The outer gap of kGap keeps a strip of background round the windows, which Background
    // samples.
    std::ofstream(config) << "xwayland disable\n"
                          << "output * resolution " << kWidth << "x" << kHeight
                          << " bg #808080 solid_color\n"
                          << "gaps outer " << kGap << "\n";
    MakeReadable(config);
    Set("HOME=" + home);
    Set("TMPDIR=" + home + "/tmp/");
    Set("XDG_RUNTIME_DIR=" + run);
    Set("WLR_BACKENDS=headless");
    Set("WLR_RENDERER=pixman");
    Set("WLR_LIBINPUT_NO_DEVICES=1");
    // sway's standard error becomes the log that Log() reads.
    if (Spawn({"sway", "-c", config}, folder_ + "/sway.log") <= 0) return;
    std::string display, ipc;
    // Up to 15 s for both sockets; their names are whatever sway chose inside run.
    if (!WaitUntil(15, [&] {
            display = SocketIn(run, "wayland-", "");
            ipc = SocketIn(run, "sway-ipc.", ".sock");
            return !display.empty() && !ipc.empty();
        }))
        return;
    Set("WAYLAND_DISPLAY=" + display);
    Set("SWAYSOCK=" + run + "/" + ipc);
    Set("QT_QPA_PLATFORM=wayland");
    // Ready only once swaymsg, through the new socket, lists the headless output.
    ready_ = WaitUntil(
        10, [&] { return Run("swaymsg -t get_outputs").find("HEADLESS") != std::string::npos; });
}

WaylandDesktop::~WaylandDesktop() {
    StopAll();
    // The processes stop first because sway's sockets and log lie inside the folder.
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::string WaylandDesktop::Log() const {
    std::ifstream in(folder_ + "/sway.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WaylandDesktop::Background(const std::string& colour) {
    Run("swaymsg output '*' bg '" + colour + "' solid_color");
    const QColor wanted(QString::fromStdString(colour));
    // A corner of the screen lies in the gap round the windows.
    return WaitUntil(10, [&] {
        const QImage shot = Picture();
        // kGap / 2 = 12, so the sampled pixel (12, 12) lies in the 24-pixel outer gap and shows
        // the background, not a window.
        return !shot.isNull() && shot.pixelColor(kGap / 2, kGap / 2) == wanted;
    });
}

QImage WaylandDesktop::Picture() const {
    const std::string ppm = Run("grim -t ppm -");
    QImage shot;
    // Output that is not a PPM image leaves shot null, and Background checks for that.
    shot.loadFromData(QByteArray(ppm.data(), static_cast<qsizetype>(ppm.size())), "PPM");
    return shot.convertToFormat(QImage::Format_RGB32);
}

void WaylandDesktop::Keys(const std::string& keys) const {
    // The keys wtype sends, with a keymap of its own, reach the window only once it has taken
    // that keymap, a while after the first: a Shift goes first, and a pause.
    Run("wtype -k Shift_L -s 500 " + keys);
}

std::optional<WaylandWindow> FindWindow(const WaylandDesktop& desktop, const std::string& title,
                                        double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        std::optional<WaylandWindow> found;
        // allow_exceptions false turns unparsable output, such as nothing from a failed swaymsg,
        // into a discarded value instead of an exception. A match with an empty rectangle keeps
        // the polling going.
        const nlohmann::json tree = nlohmann::json::parse(desktop.Tree(), nullptr, false);
        if (!tree.is_discarded()) Walk(tree, title, false, found);
        if (found && !found->inner.isEmpty()) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}
