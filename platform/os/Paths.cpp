#include "platform/os/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/os/Files.h"
#include "platform/os/PrivateGroup.h"

namespace os {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

// A folder $TMPDIR names is the person's own choice: taken when this user can write it.
int WritableFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// A fresh folder for this run alone, when no lasting one can be had; nothing until one was
// asked for.  When not even that can be made, the shared /tmp is still not taken: the files
// the run then fails to make are named in their messages, and `error` says why.
struct RunFolderState {
    std::string path;
    int error = 0;
};
std::optional<RunFolderState>& RunFolderMade() {
    static std::optional<RunFolderState> made;
    return made;
}
const RunFolderState& RunFolder() {
    std::optional<RunFolderState>& made = RunFolderMade();
    if (!made) {
        made.emplace();
        made->path = "/tmp/zomelbuilder-XXXXXX";
        if (!::mkdtemp(made->path.data())) made->error = errno;
    }
    return *made;
}

// The cause of a folder refused as not the user's own, for a message.
std::string Cause(const std::string& folder, int error) {
    std::string cause = std::strerror(error);
    if (error != EPERM) return cause;
    const std::string parent = std::filesystem::path(folder).parent_path().string();
    struct stat info {};
    if (::stat(parent.c_str(), &info) == 0 && (info.st_mode & 022) != 0 &&
        (info.st_mode & S_ISVTX) == 0 && !OnlyThisUserMayWrite(info))
        return cause + ": other users may write " + parent;
    return cause + ": it is not this user's";
}

// The temporary folder belongs to its user, as on the original platform: a fixed name such as
// the log's in a folder every local user can write would be the first user's, or a place to
// plant a link.  It lasts across runs, so that the last run's log can be found.  Each folder
// passed over goes into `refused` with its cause.
std::string OwnTempFolder(std::vector<std::string>& refused) {
    std::string cache = Environment("XDG_CACHE_HOME");
    if (cache.empty() || cache.front() != '/') cache = JoinPath(HomeFolder(), ".cache");
    for (const std::string& folder :
         {JoinPath(cache, "zomelbuilder"), "/tmp/zomelbuilder-" + std::to_string(::geteuid())}) {
        // As the XDG base directory rules ask for a missing one: the user's alone.
        MakeMissingFolders(std::filesystem::path(folder).parent_path(), 0700);
        const int error = MakeOwnFolder(folder);
        if (error == 0) return WithSlash(folder);
        refused.push_back("the folder " + folder + " cannot be made a folder of this user alone (" +
                          Cause(folder, error) + ")");
    }
    const RunFolderState& run = RunFolder();
    if (run.error != 0)
        refused.push_back("no folder of this run's own can be made in /tmp (" +
                          std::string(std::strerror(run.error)) + ")");
    return WithSlash(run.path);
}

// A folder that other users may write (the shared /tmp, say) gets a folder of this user's own
// inside it: a fixed name such as the log's would otherwise be the first user's.
bool IsShared(const std::string& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) != 0 || !OnlyThisUserMayWrite(info);
}

// TMPDIR when it is the user's, else a folder of the user's own; `refused` gets what was
// passed over and why.
std::string ChooseFolder(std::vector<std::string>& refused) {
    const std::string named = Environment("TMPDIR");
    if (named.empty()) return OwnTempFolder(refused);
    int error = WritableFolder(named);
    if (error == 0 && !IsShared(named)) return WithSlash(named);
    std::string cause;
    if (error == 0) {
        const std::string own = JoinPath(named, "zomelbuilder-" + std::to_string(::geteuid()));
        error = MakeOwnFolder(own);
        if (error == 0) return WithSlash(own);
        cause = "where " + own + " cannot be made a folder of this user alone (" +
                Cause(own, error) + ")";
    } else {
        cause = "which is no folder this user can write (" + Cause(named, error) + ")";
    }
    refused.push_back("TMPDIR names " + named + ", " + cause);
    return OwnTempFolder(refused);
}

// The folder, and in `why` each place passed over with its cause and where the files go
// instead.
std::string ChooseTempFolder(std::string& why) {
    std::vector<std::string> refused;
    const std::string folder = ChooseFolder(refused);
    if (refused.empty()) return folder;
    for (const std::string& place : refused)
        why += (why.empty() ? "" : "; ") + place;
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    const std::optional<RunFolderState>& run = RunFolderMade();
    if (!run || WithSlash(run->path) != folder)
        why += "; the temporary folder is " + folder;
    else if (run->error == 0)
        why +=
            "; the temporary folder is " + folder + ", this run's alone: it goes when the run ends";
    return folder;
}

}  // namespace

std::string ProgramFolder() {
    std::string folder = Environment("ZOMEL_APPDIR");
    if (folder.empty()) {
        // The running file's folder stays for the run; every picture and form asks for it.
        static const std::string running = [] {
            std::error_code error;
            return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
        }();
        folder = running;
    }
    return WithSlash(folder.empty() ? "." : folder);
}

std::string WindowsFolder() {
    std::string folder = Environment("ZOMEL_WINDIR");
    return folder.empty() ? ConfigFolder() : WithSlash(folder);
}

std::string ConfigFolder() {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    std::string base = Environment("XDG_CONFIG_HOME");
    if (base.empty() || base.front() != '/') base = JoinPath(HomeFolder(), ".config");
    return WithSlash(JoinPath(base, "zomelbuilder"));
}

std::string TempFolder(std::string* passedOver) {
    // Chosen once for the places the run was given: every file of the run goes to one folder,
    // checked once.
    struct Choice {
        std::string places, folder, why;
    };
    static Choice chosen;
    const std::string places = Environment("TMPDIR") + '\0' + Environment("XDG_CACHE_HOME") + '\0' +
                               Environment("HOME") + '\0' + std::to_string(::geteuid());
    if (chosen.folder.empty() || chosen.places != places) {
        chosen.places = places;
        chosen.why.clear();
        chosen.folder = ChooseTempFolder(chosen.why);
    }
    if (passedOver) *passedOver = chosen.why;
    return chosen.folder;
}

void RemoveRunFolder(std::initializer_list<std::string_view> names) {
    const std::optional<RunFolderState>& made = RunFolderMade();
    if (!made || made->error != 0) return;
    for (std::string_view name : names)
        ::unlink(JoinPath(made->path, std::string(name)).c_str());
    ::rmdir(made->path.c_str());
}

std::string SaveFolder() {
    std::string base = Environment("XDG_DOCUMENTS_DIR");
    if (base.empty() || base.front() != '/') base = JoinPath(HomeFolder(), "Documents");
    std::string folder = WithSlash(JoinPath(base, "ZomelBuilder"));
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string DocumentFolder() {
    std::string folder = ProgramFolder();
    if (::access(folder.c_str(), W_OK) == 0) return folder;
    folder = SaveFolder();
    MakeFolders(folder);  // when it is not there, the message names it and the cause
    return folder;
}

std::vector<std::string> FixedDrives() {
    std::string list = Environment("ZOMEL_FIXED_DRIVES");
    if (list.empty()) {
        list = Environment("PATH");
        if (list.empty()) list = "/usr/local/bin:/usr/bin:/bin";
        list += ":/opt:/usr/local:/snap/bin:/var/lib/flatpak/exports/bin:" +
                JoinPath(HomeFolder(), ".local/share/flatpak/exports/bin");
    }
    return SplitSearchList(list);
}

std::vector<std::string> SplitSearchList(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    size_t start = name.find_first_not_of('/');
    return WithSlash(folder) + (start == std::string::npos ? "" : name.substr(start));
}

std::string FileAddress(const std::string& path) {
    static const char* const hex = "0123456789ABCDEF";
    std::error_code ignored;
    std::filesystem::path whole = std::filesystem::absolute(path, ignored);
    std::string address = "file://";
    for (unsigned char c : whole.string()) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 0x0F];
        }
    }
    return address;
}

}  // namespace os
