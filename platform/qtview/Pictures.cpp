#include "platform/qtview/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <utility>

#include "platform/forms/Interaction.h"
#include "platform/gdi/Picture.h"
#include "platform/qtview/Convert.h"
#include "platform/vb/HandledErrors.h"

namespace qtview {
namespace {

// A control that names a file it cannot show stays empty; the log says which file and why.
gdi::PictureRef ShownPicture(const std::string& path) {
    try {
        return gdi::LoadPicture(path);
    } catch (const vb::VbError& failure) {
        vb::ReportHandled("Show picture", failure.Number(), failure.Description());
        return nullptr;
    }
}

}  // namespace

QImage PictureImage(const vb::Variant& picture) {
    gdi::PictureRef loaded;
    if (picture.IsObject()) {
        loaded = picture.As<gdi::Picture>();
    } else {
        std::string path = picture.ToString();
        if (path.empty()) return {};
        if (path.front() != '/') path = forms::App().Path() + "/" + path;
        loaded = ShownPicture(path);
    }
    if (!loaded) return {};
    QImage image = OpaqueImage(loaded->Image());
    if (!loaded->HasClearPixels()) return image;
    // The picture's clear pixels let what lies under it show.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (loaded->IsClear(x, y)) row[x] = 0;
    }
    return image;
}

namespace {

// Only a theme the desktop chose is asked.  Qt falls back to "hicolor" without one: that theme
// holds application icons, not tools, and reading it costs more at start-up than all our own
// pictures.
bool DesktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

}  // namespace

QIcon ToolPicture(const std::string& name) {
    if (name.empty()) return {};
    // Named as what it is, the reader skips asking every image format whether it can read it.
    QImageReader reader(ToQt(forms::App().Path() + "/pictures/tools/" + name + ".xpm"), "xpm");
    const QPixmap picture = QPixmap::fromImageReader(&reader);
    const QIcon own = picture.isNull() ? QIcon() : QIcon(picture);
    return DesktopHasIconTheme() ? QIcon::fromTheme(ToQt(name), own) : own;
}

}  // namespace qtview
