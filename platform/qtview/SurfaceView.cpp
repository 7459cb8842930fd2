/*
 * Shows a control whose pixels come from a surface supplied by a callback, and passes the mouse
 * back to the runtime as that control's events. A private Canvas frame paints the model's Picture
 * and then the surface over it, both at the frame's contents origin, and turns Qt's press, move,
 * release and double-click into calls of SurfaceView::Pointer. Pointer converts the position from
 * pixels to twips and hands the event name and its arguments to the sink given at construction.
 * Sync keeps the picture, border and colours in step with the model. SurfaceMaker and
 * RegisterSurfaceType bind a surface and a sink into the factory that makes this view for a
 * control type.
 */
#include "platform/qtview/SurfaceView.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gdi/Screen.h"
#include "platform/qtview/Convert.h"
#include "platform/qtview/Pictures.h"
#include "platform/qtview/ViewFactory.h"

namespace qtview {
namespace {

constexpr int kBorderFixedSingle = 1;

class Canvas : public QFrame {
public:
    explicit Canvas(SurfaceView& view) : view_(view) {
        // Moves reach the control without a button held, as the runtime reports them.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        QPoint origin = contentsRect().topLeft();
        if (!view_.Picture().isNull()) painter.drawImage(origin, view_.Picture());
        // The surface is drawn after the picture, so it lies on top; a missing or empty surface
        // leaves the picture showing.
        if (const gdi::Bitmap* surface = view_.Surface(); surface && !surface->Empty())
            painter.drawImage(origin, OpaqueImage(*surface));
    }

    void mousePressEvent(QMouseEvent* event) override { Mouse("MouseDown", *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Mouse("MouseMove", *event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Mouse("MouseUp", *event);
        // A release that ends a double click raises no Click, and neither does a release dragged
        // outside the widget; the flag is cleared so that the next single click counts again.
        if (!doubleClicked_ && rect().contains(event->position().toPoint())) view_.Pointer("Click");
        doubleClicked_ = false;
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        doubleClicked_ = true;
        view_.Pointer("DblClick");
    }

private:
    // The button that changed counts for a press or a release; a move reports those held.
    void Mouse(std::string_view name, const QMouseEvent& event) {
        // A left press reports only the left button, even when the right one is already held; a
        // move with both held reports both.
        const Qt::MouseButtons buttons = name == "MouseMove" ? event.buttons() : event.button();
        // The position is taken from the contents origin, which is the same origin the painting
        // uses, so that (0,0) is the first pixel inside the border.
        view_.Pointer(name, ButtonStateOf(buttons), ShiftStateOf(event.modifiers()),
                      event.position().toPoint() - contentsRect().topLeft());
    }

    SurfaceView& view_;
    bool doubleClicked_ = false;
};

}  // namespace

SurfaceView::SurfaceView(forms::Control& control, FormWindow& window, SurfaceAccessor surface,
                         PointerSink pointer)
    : ViewBase(control, window), surface_(std::move(surface)), pointer_(std::move(pointer)) {
    SetWidget(new Canvas(*this));
}

void SurfaceView::Pointer(std::string_view event, int buttons, int shift, QPoint pixel) {
    // Without a sink, the mouse events are dropped.
    if (!pointer_) return;
    std::vector<vb::Variant> args{
        vb::Variant(static_cast<vb::Integer>(buttons)),
        vb::Variant(static_cast<vb::Integer>(shift)),
        vb::Variant(static_cast<vb::Single>(gdi::PixelsToTwipsX(pixel.x()))),
        vb::Variant(static_cast<vb::Single>(gdi::PixelsToTwipsY(pixel.y())))};
    // The arguments go in the order Button, Shift, X, Y, with X and Y in twips.
    pointer_(Model(), event, args);
}

void SurfaceView::Pointer(std::string_view event) {
    if (!pointer_) return;
    std::vector<vb::Variant> none;
    pointer_(Model(), event, none);
}

void SurfaceView::Sync(std::string_view name) {
    auto& canvas = static_cast<QFrame&>(*Widget());
    const forms::Control& model = Model();
    bool all = name.empty();
    if ((all || name == "Picture") && model.HasProperty("Picture"))
        picture_ = PictureImage(model.Get("Picture"));
    // A BorderStyle of kBorderFixedSingle draws a sunken panel; any other value draws no frame.
    if ((all || name == "BorderStyle") && model.HasProperty("BorderStyle"))
        canvas.setFrameStyle(model.Get("BorderStyle").ToInteger() == kBorderFixedSingle
                                 ? QFrame::Panel | QFrame::Sunken
                                 : QFrame::NoFrame);
    if (all || name == "BackColor" || name == "ForeColor") ShowColors(canvas);
    // Repaints after every property, since the picture or the surface may have changed.
    canvas.update();
}

ViewMaker SurfaceMaker(SurfaceAccessor surface, PointerSink pointer) {
    return [surface, pointer](forms::Control& control,
                              FormWindow& window) -> std::unique_ptr<ViewBase> {
        return std::make_unique<SurfaceView>(control, window, surface, pointer);
    };
}

void RegisterSurfaceType(const std::string& typeName, SurfaceAccessor surface) {
    RegisterViewType(typeName, SurfaceMaker(std::move(surface)));
}

}  // namespace qtview
