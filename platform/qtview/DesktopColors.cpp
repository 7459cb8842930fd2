#include "platform/qtview/DesktopColors.h"

#include <utility>

namespace qtview {
namespace {

using gdi::SystemColor;

gdi::Color ToColor(const QColor& color) {
    return gdi::Rgb(static_cast<std::uint8_t>(color.red()),
                    static_cast<std::uint8_t>(color.green()),
                    static_cast<std::uint8_t>(color.blue()));
}

// A button face is the face of the whole dialog, as the desktop's window background is; its
// text is the window text.  A system window is the desktop's field for typing.
constexpr std::pair<SystemColor, QPalette::ColorRole> kRoles[] = {
    {SystemColor::ScrollBar, QPalette::Button},
    {SystemColor::ActiveCaption, QPalette::Highlight},
    {SystemColor::Menu, QPalette::Window},
    {SystemColor::Window, QPalette::Base},
    {SystemColor::WindowFrame, QPalette::WindowText},
    {SystemColor::MenuText, QPalette::WindowText},
    {SystemColor::WindowText, QPalette::Text},
    {SystemColor::CaptionText, QPalette::HighlightedText},
    {SystemColor::ActiveBorder, QPalette::Window},
    {SystemColor::InactiveBorder, QPalette::Window},
    {SystemColor::AppWorkspace, QPalette::Mid},
    {SystemColor::Highlight, QPalette::Highlight},
    {SystemColor::HighlightText, QPalette::HighlightedText},
    {SystemColor::ButtonFace, QPalette::Window},
    {SystemColor::ButtonShadow, QPalette::Dark},
    {SystemColor::ButtonText, QPalette::WindowText},
    {SystemColor::ButtonHighlight, QPalette::Light},
    {SystemColor::DarkShadow3D, QPalette::Shadow},
    {SystemColor::Light3D, QPalette::Midlight},
    {SystemColor::InfoText, QPalette::ToolTipText},
    {SystemColor::InfoBackground, QPalette::ToolTipBase},
};

}  // namespace

gdi::SystemColorTable SystemColorsOf(const QPalette& palette) {
    // The desktop's own background has no role in a palette: it keeps the runtime's.
    gdi::SystemColorTable colors = gdi::ClassicSystemColors();
    auto set = [&](SystemColor index, const QColor& color) {
        colors[static_cast<std::size_t>(index)] = ToColor(color);
    };
    for (auto [index, role] : kRoles)
        set(index, palette.color(QPalette::Active, role));
    set(SystemColor::InactiveCaption, palette.color(QPalette::Inactive, QPalette::Highlight));
    set(SystemColor::InactiveCaptionText,
        palette.color(QPalette::Inactive, QPalette::HighlightedText));
    set(SystemColor::GrayText, palette.color(QPalette::Disabled, QPalette::WindowText));
    return colors;
}

}  // namespace qtview
