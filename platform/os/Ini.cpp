/*
 * Reads INI settings the way GetPrivateProfileString and GetPrivateProfileInt do. A name without a
 * slash is looked up in the Windows folder, and the whole file is read with a 1 MiB bound.
 * FindProfileValue then scans the text line by line. GetPrivateProfileString strips quotes from
 * the value found and cuts it to length, GetPrivateProfileInt turns it into a number with
 * ProfileIntValue, and ProfileFileRefusal words why a file that is present was not read.
 */
#include "platform/os/Ini.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/vb/Strings.h"

namespace os {
namespace {

// An INI file holds a few settings: a file larger than this is none.
constexpr size_t kMostProfileBytes = 1u << 20;

std::string_view TrimBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A trailing '\r' is dropped as well, so CRLF lines compare like LF lines; last cannot be
    // npos, since the character at first is no blank.
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string ResolvePath(const std::string& file) {
    return file.find('/') == std::string::npos ? JoinPath(WindowsFolder(), file) : file;
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
    // A UTF-8 byte order mark is skipped so that the first header still begins with '['.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool inSection = false, sectionSeen = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Only the first section of that name counts: the header after it ends the search, so
            // a later section with the same name is never read.
            if (sectionSeen) return std::nullopt;
            size_t close = line.find(']');
            // Without ']' the rest of the line is taken as the name, because close - 1 stays
            // beyond its end.
            inSection = vb::TextEquals(TrimBlanks(line.substr(1, close - 1)), section);
            sectionSeen = inSection;
            continue;
        }
        size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        if (vb::TextEquals(TrimBlanks(line.substr(0, equals)), key)) {
            return TrimBlanks(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& file) {
    return ProfileIntValue(GetPrivateProfileString(section, key, "", file), defaultValue);
}

int ProfileIntValue(std::string_view text, int defaultValue) {
    if (text.empty()) return defaultValue;
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Capping at INT_MAX + 1 stops the product from overflowing on long runs of digits and
        // still lets "-2147483648" give INT_MIN; "99999999999" stops at 2147483648, which the
        // clamp turns into INT_MAX.
        number = std::min<long long>(number * 10 + (c - '0'), 1LL + INT_MAX);
    }
    if (negative) number = -number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file,
                                    size_t maxChars) {
    std::optional<std::string> text = ReadIfPresent(ResolvePath(file), kMostProfileBytes);
    std::optional<std::string_view> value;
    if (text) value = FindProfileValue(*text, section, key);
    // A value that is found but empty stays empty; it does not give the default.
    std::string_view result = value ? StripQuotes(*value) : std::string_view(defaultValue);
    return vb::Left(result, static_cast<vb::Long>(std::min<size_t>(maxChars, INT_MAX)));
}

std::string ProfileFileRefusal(const std::string& file) {
    const std::string path = ResolvePath(file);
    ReadRefusal refusal;
    // A file that is read, or is missing, gives no message; only a present file that was refused
    // is named.
    if (ReadIfPresent(path, kMostProfileBytes, &refusal) || refusal.Missing()) return {};
    return "The INI file " + path + " " + refusal.reason;
}

}  // namespace os
