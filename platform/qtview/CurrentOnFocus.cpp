#include "platform/qtview/CurrentOnFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>

#include "platform/qtview/StyleOfTheRun.h"

namespace qtview {
namespace {

class CurrentOnFocus : public QObject {
public:
    CurrentOnFocus(QAbstractItemView& view, std::function<void()> makeCurrent)
        : QObject(&view), view_(&view), makeCurrent_(std::move(makeCurrent)) {}

protected:
    // Before the view's own focus handling, which draws the mark on the current index.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::FocusIn &&
            !view_->currentIndex().isValid())
            makeCurrent_();
        return false;
    }

private:
    QAbstractItemView* view_;
    std::function<void()> makeCurrent_;
};

// The application's style, but for the focus mark of an item view's cell or row, which styles
// draw as faint as a hover (a pale fill and outline, barely apart from white).  Item views
// alone take this style, so every focus frame it draws is such a mark.
class FocusMarkStyle : public QProxyStyle {
public:
    FocusMarkStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QPalette::ColorRole role =
            OnChosen(*option) ? QPalette::HighlightedText : QPalette::Highlight;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(
            QPen(option->palette.color(role), kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The pen straddles its path: half a width in, so that all of it falls in the item.
        painter->drawRect(
            QRectF(option->rect).adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2));
        painter->restore();
    }

private:
    static constexpr double kWidth = 2;

    // A chosen item is filled with the highlight: its mark takes the highlighted text's colour.
    static bool OnChosen(const QStyleOption& option) {
        if (option.state & State_Selected) return true;
        const auto* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
        return frame && frame->backgroundColor ==
                            option.palette.color(QPalette::Normal, QPalette::Highlight);
    }
};

}  // namespace

void ShowCurrentOnFocus(QAbstractItemView& view, std::function<void()> makeCurrent) {
    view.installEventFilter(new CurrentOnFocus(view, std::move(makeCurrent)));
    view.setStyle(StyleOfTheRun<FocusMarkStyle>());
}

}  // namespace qtview
