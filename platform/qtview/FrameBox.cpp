/*
 * Draws the group-box frame of a FrameBox through a proxy of the application's style that changes
 * only the group box's caption placement and border. FrameStyle steps in only when the widget is a
 * FrameBox and the option is a group-box option; every other control and widget falls through to
 * the base style. A bordered box gets its frame and a caption at a fixed indent, while a
 * borderless one keeps the native caption place and draws text alone. SetBordered repaints so the
 * style re-reads the box's setting.
 */
#include "platform/qtview/FrameBox.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "platform/qtview/StyleOfTheRun.h"

namespace qtview {
namespace {

// The caption stands in from the frame's edge, clear of the window's edge for a frame at 0.
constexpr int kCaptionIndent = 6;

// The application's style, but for the caption's place and a box's missing border.
class FrameStyle : public QProxyStyle {
public:
    // The proxy is built on a style of the same name as the application's, so everything it does
    // not override looks the same.
    FrameStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = dynamic_cast<const FrameBox*>(widget);
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel && box && frame)
            return CaptionRect(*frame, *box);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = dynamic_cast<const FrameBox*>(widget);
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control == CC_GroupBox && box && frame)
            DrawBox(*frame, *painter, *box);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // As wide as the caption and a space after it, its letters centred in that.
    QRect CaptionRect(const QStyleOptionGroupBox& option, const FrameBox& box) const {
        const QFontMetrics& metrics = option.fontMetrics;
        // The wider of the bare text and the text plus a trailing space, measured with mnemonics
        // shown, so the caption always leaves a gap before the frame line.
        QSize size(std::max(metrics.horizontalAdvance(option.text),
                            metrics.size(Qt::TextShowMnemonic, option.text + u' ').width()),
                   metrics.height());
        // Bordered: the caption sits at (6, 0), clear of the box's left edge.
        if (box.Bordered()) return QRect(QPoint(kCaptionIndent, 0), size);
        // Borderless: the native caption place, grown to at least the native size.
        QRect native = QProxyStyle::subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, &box);
        return QRect(native.topLeft(), size.expandedTo(native.size()));
    }

    void DrawBox(const QStyleOptionGroupBox& option, QPainter& painter, const FrameBox& box) const {
        if (box.Bordered()) {
            QStyleOptionFrame frame;
            // Copies the shared option fields first, then the frame fields a group-box option
            // carries.
            frame.QStyleOption::operator=(option);
            frame.features = option.features;
            frame.lineWidth = option.lineWidth;
            frame.midLineWidth = option.midLineWidth;
            frame.rect = subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, &box);
            drawPrimitive(PE_FrameGroupBox, &frame, &painter, &box);
        }
        if (option.text.isEmpty()) return;
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        // The underline under the mnemonic letter shows only when the style says shortcuts are
        // underlined.
        if (!styleHint(SH_UnderlineShortcut, &option, &box)) alignment |= Qt::TextHideMnemonic;
        drawItemText(&painter, CaptionRect(option, box), alignment, option.palette,
                     option.state & State_Enabled, option.text, QPalette::WindowText);
    }
};

}  // namespace

FrameBox::FrameBox() {
    setStyle(StyleOfTheRun<FrameStyle>());
}

void FrameBox::SetBordered(bool bordered) {
    // An unchanged value causes no repaint.
    if (bordered == bordered_) return;
    bordered_ = bordered;
    update();
}

}  // namespace qtview
