/*
 * Converts the runtime's values to Qt's and back. Twips become rounded pixels through gdi's screen
 * scale, and colour numbers are resolved through gdi into a QColor. Fonts are turned into QFont,
 * captions lose their mnemonic ampersands, and bitmaps become opaque images. Qt keys, modifiers
 * and mouse buttons become the runtime's numeric codes. Each function stands alone and keeps no
 * state.
 */
#include "platform/qtview/Convert.h"

#include <QKeyEvent>
#include <cmath>

#include "platform/gdi/Screen.h"
#include "platform/gdi/SystemColors.h"

namespace qtview {

int TwipsToPixelsX(double twips) {
    // std::lround rounds halves away from zero, so 7.5 pixels become 8.
    return static_cast<int>(std::lround(gdi::TwipsToPixelsX(twips)));
}

int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(gdi::TwipsToPixelsY(twips)));
}

double PixelsToTwipsX(int pixels) {
    return gdi::PixelsToTwipsX(pixels);
}

double PixelsToTwipsY(int pixels) {
    return gdi::PixelsToTwipsY(pixels);
}

QRect TwipsToPixels(double left, double top, double width, double height) {
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                 TwipsToPixelsY(height));
}

QColor ToQColor(const vb::Variant& color) {
    auto value = static_cast<gdi::Color>(color.ToLong());
    gdi::Color rgb = gdi::ResolveColor(value);
    return QColor(gdi::Red(rgb), gdi::Green(rgb), gdi::Blue(rgb));
}

QFont ToQFont(const forms::StdFont& font) {
    QFont qt(ToQt(font.Name));
    // A size of zero or less leaves QFont's default size.
    if (font.Size > 0) qt.setPointSizeF(font.Size);
    qt.setBold(font.Bold);
    qt.setItalic(font.Italic);
    qt.setUnderline(font.Underline);
    qt.setStrikeOut(font.Strikethrough);
    return qt;
}

QString WithoutMnemonics(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand with a character after it is dropped, and that character is kept as it is.
        // So "&&" gives "&" and "S&ave" gives "Save". A trailing "&" is kept, since nothing
        // follows it.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QImage OpaqueImage(const gdi::Bitmap& bitmap) {
    // An empty bitmap gives a null image. The wrapping QImage only borrows the bitmap's bytes,
    // while the converted image is a new one that owns its pixels.
    if (bitmap.Empty()) return {};
    // The fourth byte of a pixel is 0, which a window with an alpha channel (Wayland's) shows
    // as clear: painted as it is, the desktop would show through.  The conversion makes it
    // opaque; painting the raw bytes would not.
    return QImage(bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), bitmap.Stride(),
                  QImage::Format_RGBX8888)
        .convertToFormat(QImage::Format_RGB32);
}

int KeyCodeOf(const QKeyEvent& event) {
    int key = event.key();
    // Qt's codes for letters and digits equal their uppercase ASCII codes and are returned
    // unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // F1 gives 112, F12 gives 123 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab and Backtab (Shift+Tab) share 9; the shift state tells them apart.
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

// A key event's own modifiers: the release of Shift no longer counts Shift.
int ShiftStateOf(const QKeyEvent& event) {
    return ShiftStateOf(event.modifiers());
}

int ShiftStateOf(Qt::KeyboardModifiers mods) {
    // Ctrl+Shift gives 1 | 2 = 3; Alt alone gives 4.
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
           (mods & Qt::AltModifier ? 4 : 0);
}

int ButtonStateOf(Qt::MouseButtons buttons) {
    // Left and middle held together give 1 | 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace qtview
