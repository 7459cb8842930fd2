/*
 * Turns parsed JSON window descriptions into values (variants, fonts and range-checked whole
 * numbers) and loads each window's description file once per run. LoadWindowDescription answers
 * from a cache keyed by window name; otherwise it reads the file under a size cap and hands it to
 * ParseWindowDescription, which stores the parsed object. ReloadWindowDescriptions empties the
 * cache, so later loads read the files again.
 */
#include "platform/forms/Description.h"

#include <climits>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/vb/Error.h"

namespace forms {

bool IsReservedDescriptionKey(std::string_view key) {
    return key == "Type" || key == "Name" || key == "Index" || key == "Controls";
}

namespace {

// The value of a JSON integer, when it fits 64 signed bits.
std::optional<long long> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<unsigned long long>();
        // Values above LLONG_MAX give none.
        if (n > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
        return static_cast<long long>(n);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

}  // namespace

vb::Variant VariantFromDescription(const nlohmann::json& value) {
    if (value.is_boolean()) return vb::Variant(value.get<bool>());
    // A whole number beyond 32 bits keeps its value as a Double.
    if (auto n = WholeNumber(value)) {
        // The smallest type that holds the number is chosen: 300 becomes an Integer, 40000 a Long
        // and 5000000000 a Double.
        if (*n >= INT16_MIN && *n <= INT16_MAX) return vb::Variant(static_cast<vb::Integer>(*n));
        if (*n >= INT32_MIN && *n <= INT32_MAX) return vb::Variant(static_cast<vb::Long>(*n));
    }
    if (value.is_number()) return vb::Variant(value.get<double>());
    if (value.is_string()) return vb::Variant(value.get<std::string>());
    // Null, arrays and objects give an empty Variant.
    return vb::Variant();
}

FontRef FontFromDescription(const nlohmann::json& value) {
    auto font = std::make_shared<StdFont>();
    // An absent Name or Size keeps the new StdFont's own value; absent styles are false.
    font->Name = value.value("Name", font->Name);
    font->Size = value.value("Size", font->Size);
    font->Bold = value.value("Bold", false);
    font->Italic = value.value("Italic", false);
    font->Underline = value.value("Underline", false);
    return font;
}

long long WholeNumberFromDescription(const nlohmann::json& value, long long least, long long most,
                                     std::string_view what) {
    std::optional<long long> n = WholeNumber(value);
    // A float such as 2.0 is no whole number here. With least 0 and most 10, both 2.0 and 12
    // raise, naming `what` and the value.
    if (!n || *n < least || *n > most)
        vb::Raise(vb::err::kInvalidFileFormat,
                  std::string(what) + " " + value.dump() + " is not a whole number from " +
                      std::to_string(least) + " to " + std::to_string(most));
    return *n;
}

namespace {

// The largest description we ship takes 32 KB; a file larger than this is no description.
constexpr size_t kMostDescriptionBytes = 2u << 20;

// Parsed once per run: windows load and unload often, their descriptions never change.
std::map<std::string, nlohmann::json>& Cache() {
    static std::map<std::string, nlohmann::json> cache;
    return cache;
}

}  // namespace

void ReloadWindowDescriptions() {
    // References returned by earlier loads no longer refer to anything after this.
    Cache().clear();
}

std::string WindowDescriptionPath(const std::string& name) {
    return os::JoinPath(os::ProgramFolder() + "forms", name + ".json");
}

const nlohmann::json& LoadWindowDescription(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const std::string path = WindowDescriptionPath(name);
    os::ReadRefusal refusal;
    const std::optional<std::string> text =
        os::ReadIfPresent(path, kMostDescriptionBytes, &refusal);
    if (!text)
        vb::Raise(static_cast<vb::Long>(refusal.number),
                  "The window description " + path + " " + refusal.reason);
    return ParseWindowDescription(name, *text);
}

const nlohmann::json& ParseWindowDescription(const std::string& name, std::string_view text) {
    // Parses without throwing; bad JSON comes back marked as discarded.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        vb::Raise(vb::err::kInvalidFileFormat,
                  "The window description " + WindowDescriptionPath(name) +
                      (text.empty() ? " is empty" : " is not a valid description (JSON object)"));
    // Replaces any entry under that name; the reference returned lives in the cache until the
    // cache is cleared.
    return Cache().insert_or_assign(name, std::move(parsed)).first->second;
}

}  // namespace forms
