#pragma once

#include <filesystem>
#include <string>

// Copies the program's data files (window descriptions, fonts, pictures, strings, catalogue,
// templates) from the build's program folder, the working folder of every test, into `app`,
// so that a test can change or remove them and the program can write beside them.
inline void CopyProgramData(const std::string& app) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        const std::string kind = entry.path().extension().string();
        if (name == "forms" || name == "fonts" || name == "pictures")
            fs::copy(entry.path(), app + name, fs::copy_options::recursive);
        else if (kind == ".tsv" || kind == ".bin" || kind == ".txt" || kind == ".hms" ||
                 kind == ".inc")
            fs::copy_file(entry.path(), app + name);
    }
}

// The program folder as installed, for a run that cannot read the build's (another account's,
// the build lying in a folder only its owner may enter): the data files, and the display
// control the program ships with the manifest that names it, readable by every account
// whatever umask the build was made under.
inline void CopyProgramFolder(const std::string& app) {
    namespace fs = std::filesystem;
    fs::create_directories(app);
    CopyProgramData(app);
    fs::copy_file("components.manifest", app + "components.manifest");
    fs::copy_file(VELDOSIGN_LIBRARY, app + fs::path(VELDOSIGN_LIBRARY).filename().string());
    const auto everyone = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto entered = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(app, everyone | entered, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(app))
        fs::permissions(entry.path(), entry.is_directory() ? everyone | entered : everyone,
                        fs::perm_options::add);
}
