#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "tests/desktop/PrivateDesktop.h"

// A private Wayland desktop: sway on its headless backend, drawn in software, with a folder of
// its own for its sockets.  Sway refuses to run as root: a test run as root runs it, and the
// programs on it, as the account "nobody", from a copy of the program's folder that account
// may read wherever the checkout lies.  Programs started here use Qt's Wayland platform.
class WaylandDesktop : public TestDesktop {
public:
    static constexpr int kWidth = 1680;
    static constexpr int kHeight = 1050;
    // The desktop shows this much of its background round the tiled windows.
    static constexpr int kGap = 24;

    // Why the tests cannot run here ("" when they can): a tool or Qt's Wayland platform that
    // is not installed, or no account to run sway as.
    static std::string Missing();

    // `program`: the program the tests start, with its folder.
    explicit WaylandDesktop(const std::string& program);
    ~WaylandDesktop() override;

    // What sway said as it started.
    std::string Log() const;
    // The program as the desktop's account starts it.
    const std::string& Program() const { return program_; }
    // Paints the desktop's background in `colour` ("#ff0000"); true once the screen shows it.
    bool Background(const std::string& colour);
    // What the screen shows now.
    QImage Picture() const;
    // What sway says of its windows (swaymsg -t get_tree).
    std::string Tree() const { return Run("swaymsg -t get_tree"); }
    // Keys pressed in the focused window, as wtype's arguments: "HELLO" types the text,
    // "-M alt -k s -m alt" is Alt+S.
    void Keys(const std::string& keys) const;

private:
    std::string folder_;
    std::string program_;
};

// A window sway shows: its place and size without sway's title bar and border, and whether it
// floats (not tiled).
struct WaylandWindow {
    QRect inner;
    bool floating = false;
};

// The window whose title is `title` or begins with it, waiting up to `seconds` for it.
std::optional<WaylandWindow> FindWindow(const WaylandDesktop& desktop, const std::string& title,
                                        double seconds);
