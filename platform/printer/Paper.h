#pragma once

#include <optional>
#include <string_view>

namespace forms {

// A sheet of paper, upright, in points (1/72 inch).
struct Paper {
    double widthPoints = 0;
    double heightPoints = 0;

    // The sheet turned on its side, for landscape.
    Paper Turned() const { return {heightPoints, widthPoints}; }
    bool operator==(const Paper&) const = default;
};

// US letter, 8.5 by 11 inches: the paper when nothing names another.
inline constexpr Paper kLetterPaper{612, 792};

// No sign document needs a side longer than two metres: paper beyond it is a roll or a
// mistake, and a page of it would not fit in memory.
inline constexpr double kLongestSignPaperPoints = 2000 / 25.4 * 72;
inline bool FitsSignDocument(const Paper& paper) {
    return paper.widthPoints <= kLongestSignPaperPoints &&
           paper.heightPoints <= kLongestSignPaperPoints;
}

// The paper a name stands for, in any case: libpaper's and the print drivers' names ("a4",
// "Letter", "A4.Fullbleed"), the names that give their own size ("iso_a4_210x297mm",
// "na_letter_8.5x11in"), a print driver's size in points ("w2384h3370") and a custom size
// ("Custom.36x48in", in points without a unit); nothing for a name it does not know or a
// side over ten thousand inches.
std::optional<Paper> PaperNamed(std::string_view name);

// The desktop's paper as libpaper finds it: the name in PAPERSIZE, else in the file PAPERCONF
// names, else in /etc/papersize; nothing where none of them names a known paper.
std::optional<Paper> DesktopPaper();

}  // namespace forms
