#include "platform/printer/Paper.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/os/Files.h"
#include "platform/vb/Strings.h"

namespace forms {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;

constexpr Paper Inches(double width, double height) {
    return {width * kPointsPerInch, height * kPointsPerInch};
}
constexpr Paper Millimetres(double width, double height) {
    return {width * kPointsPerMillimetre, height * kPointsPerMillimetre};
}

struct NamedPaper {
    std::string_view name;
    Paper paper;
};

constexpr std::array kPapers{
    NamedPaper{"a0", Millimetres(841, 1189)}, NamedPaper{"a1", Millimetres(594, 841)},
    NamedPaper{"a2", Millimetres(420, 594)},  NamedPaper{"a3", Millimetres(297, 420)},
    NamedPaper{"a4", Millimetres(210, 297)},  NamedPaper{"a5", Millimetres(148, 210)},
    NamedPaper{"a6", Millimetres(105, 148)},  NamedPaper{"b4", Millimetres(250, 353)},
    NamedPaper{"b5", Millimetres(176, 250)},  NamedPaper{"letter", Inches(8.5, 11)},
    NamedPaper{"legal", Inches(8.5, 14)},     NamedPaper{"executive", Inches(7.25, 10.5)},
    NamedPaper{"tabloid", Inches(11, 17)},    NamedPaper{"11x17", Inches(11, 17)},
};

struct Unit {
    std::string_view suffix;
    double points;
};

// "mm" before "m", which it ends with too.
constexpr std::array kSizeUnits{Unit{"mm", kPointsPerMillimetre}, Unit{"in", kPointsPerInch}};
constexpr std::array kCustomUnits{
    Unit{"mm", kPointsPerMillimetre},
    Unit{"cm", 10 * kPointsPerMillimetre},
    Unit{"in", kPointsPerInch},
    Unit{"ft", 12 * kPointsPerInch},
    Unit{"pt", 1},
    Unit{"m", 1000 * kPointsPerMillimetre},
};

// Ten thousand inches a side: beyond it a name is a mistake, not a paper.
constexpr double kMostPoints = 1e4 * kPointsPerInch;

std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) ||
        !(value <= kMostPoints))
        return std::nullopt;
    return value;
}

// "WxH" in units of `scale` points.
std::optional<Paper> Dimensions(std::string_view size, double scale) {
    const size_t by = size.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    std::optional<double> width = Number(size.substr(0, by));
    std::optional<double> height = Number(size.substr(by + 1));
    if (!width || !height) return std::nullopt;
    const Paper paper{*width * scale, *height * scale};
    if (paper.widthPoints > kMostPoints || paper.heightPoints > kMostPoints) return std::nullopt;
    return paper;
}

// A size with one of `units` at its end; a bare one in points when `bareInPoints`.
std::optional<Paper> SizeWithUnit(std::string_view size, std::span<const Unit> units,
                                  bool bareInPoints) {
    for (const Unit& unit : units)
        if (size.ends_with(unit.suffix))
            return Dimensions(size.substr(0, size.size() - unit.suffix.size()), unit.points);
    return bareInPoints ? Dimensions(size, 1) : std::nullopt;
}

// The size a self-describing name ends with: "..._210x297mm" or "..._8.5x11in".
std::optional<Paper> GivenSize(std::string_view name) {
    const size_t last = name.rfind('_');
    if (last == std::string_view::npos) return std::nullopt;
    return SizeWithUnit(name.substr(last + 1), kSizeUnits, false);
}

// A print driver's size in points, "w2384h3370" (lower case).
std::optional<Paper> PointSize(std::string_view name) {
    if (!name.starts_with('w')) return std::nullopt;
    const size_t h = name.find('h');
    if (h == std::string_view::npos) return std::nullopt;
    std::string size(name.substr(1));
    size[h - 1] = 'x';
    return Dimensions(size, 1);
}

// The first word of a papersize file, past its comment lines.
std::string FirstWord(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos) return {};
        if (text[at] != '#') break;
        at = text.find('\n', at);
    }
    if (at >= text.size()) return {};
    return text.substr(at, text.find_first_of(" \t\r\n", at) - at);
}

// An unreadable setting is no setting: the next place decides.  A paper's name is near the
// start of its file; a file that goes on (a device named by mistake) is read no further.
std::optional<Paper> PaperInFile(const std::string& path) {
    constexpr size_t kMostBytes = 4096;
    const std::optional<std::string> text = os::ReadIfPresent(path, kMostBytes);
    return text ? PaperNamed(FirstWord(*text)) : std::nullopt;
}

}  // namespace

std::optional<Paper> PaperNamed(std::string_view name) {
    const std::string lower = vb::LCase(name);
    constexpr std::string_view kCustom = "custom.";
    if (lower.starts_with(kCustom))
        return SizeWithUnit(std::string_view(lower).substr(kCustom.size()), kCustomUnits, true);
    // A print driver's variant of a sheet ("A4.Fullbleed") is the same sheet.
    const std::string_view sheet = std::string_view(lower).substr(0, lower.find('.'));
    for (const NamedPaper& known : kPapers)
        if (known.name == sheet) return known.paper;
    if (std::optional<Paper> points = PointSize(lower)) return points;
    if (std::optional<Paper> points = PointSize(sheet)) return points;
    return GivenSize(lower);
}

std::optional<Paper> DesktopPaper() {
    if (const char* size = std::getenv("PAPERSIZE"))
        if (std::optional<Paper> paper = PaperNamed(vb::Trim(size))) return paper;
    if (const char* file = std::getenv("PAPERCONF"); file && *file)
        if (std::optional<Paper> paper = PaperInFile(file)) return paper;
    return PaperInFile("/etc/papersize");
}

}  // namespace forms
