/*
 * Looks up classes in the program's components manifest, which is parsed afresh by ClassTable on
 * each call; a missing manifest reads as empty, so every lookup then finds nothing.
 */
#include "platform/com/Components.h"

#include "platform/com/ClassTable.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"

namespace com {
namespace {

// The manifest we ship takes 222 bytes; a file larger than this is no manifest.
constexpr size_t kMostManifestBytes = 64u << 10;

ClassTable Manifest() {
    return ClassTable::Parse(
        os::ReadIfPresent(ComponentsManifestPath(), kMostManifestBytes).value_or(""));
}

}  // namespace

std::string ComponentsManifestPath() {
    return os::ProgramFolder() + "components.manifest";
}

std::optional<std::string> ShippedLibraryOf(const Clsid& clsid) {
    const ClassTable manifest = Manifest();
    const std::string* library = manifest.LibraryOf(clsid);
    // An empty library name counts as none. An absolute path is kept, and any other path is joined
    // to the program folder: "lib/x.so" becomes ProgramFolder() + "lib/x.so".
    if (!library || library->empty()) return std::nullopt;
    if (library->front() == '/') return *library;
    return os::ProgramFolder() + *library;
}

std::optional<Clsid> ShippedClsidOf(std::string_view progId) {
    const ClassTable manifest = Manifest();
    const Clsid* clsid = manifest.ClsidOf(progId);
    return clsid ? std::optional<Clsid>(*clsid) : std::nullopt;
}

}  // namespace com
