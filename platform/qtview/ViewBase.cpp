/*
 * Ties a forms::Control to its Qt widget. The constructor registers the view with the control.
 * SetWidget puts the widget in its container's area and tags it, so that Of can find the view from
 * any inner widget. Attach and PropertyChanged write the model into the widget inside Quietly, so
 * that widget signals raised meanwhile read as Syncing. SyncCommon handles the properties all
 * controls share, and then the subclass's Sync handles its own. Place maps twips to pixels and
 * stretches docked controls; ShowColors maps the model's colours into the widget's palette.
 */
#include "platform/qtview/ViewBase.h"

#include <QAbstractItemView>
#include <QMouseEvent>

#include "platform/qtview/Convert.h"
#include "platform/qtview/FormWindow.h"

namespace qtview {
namespace {

const char* const kViewProperty = "zrtView";

constexpr int kAlignTop = 1;
constexpr int kAlignBottom = 2;

}  // namespace

ViewBase::ViewBase(forms::Control& control, FormWindow& window)
    : control_(&control), window_(&window) {
    control.SetView(this);
}

ViewBase::~ViewBase() {
    // The control is unhooked only while it still points at this view, so a view set on it later
    // stays linked. The QPointer is null if Qt already deleted the widget, and then the delete
    // does nothing.
    if (control_->View() == this) control_->SetView(nullptr);
    delete widget_.data();
}

ViewBase* ViewBase::Of(const QWidget* widget) {
    // Walks up through the parents, so a press on an inner part of a compound widget finds the
    // view; the nearest tagged ancestor wins.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant view = w->property(kViewProperty);
        if (view.isValid()) return static_cast<ViewBase*>(view.value<void*>());
    }
    return nullptr;
}

void ViewBase::SetWidget(QWidget* widget) {
    widget_ = widget;
    // In its container from the start where that has its view already: attaching moves nothing.
    widget->setParent(window_->ContainerArea(control_->Container()));
    widget->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
    // In a grid, list or tree the arrows move; Tab goes on to the next control.
    if (auto* items = qobject_cast<QAbstractItemView*>(widget)) items->setTabKeyNavigation(false);
}

void ViewBase::Attach() {
    Quietly([&] {
        // A view without a widget still syncs its model.
        if (widget_) Reparent();
        SyncCommon({});
        Sync({});
    });
}

void ViewBase::PropertyChanged(forms::Control&, std::string_view name) {
    Quietly([&] {
        SyncCommon(name);
        Sync(name);
    });
}

void ViewBase::SyncCommon(std::string_view name) {
    // Focus is a request rather than a stored value: it moves the keyboard and syncs nothing else.
    if (name == "Focus") {
        if (QWidget* target = FocusTarget()) target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A caption change reaches the window even for a control without a widget, so it comes before
    // the widget check.
    if (name == "Caption") window_->CaptionChanged();
    if (!widget_) return;
    bool all = name.empty();
    if (all || name == "Size" || name == "Position" || name == "Align") Place();
    if (name == "Container") Reparent();
    // Whether the control is put aside depends on its place, so a change of size or position
    // rechecks its visibility.
    if (all || name == "Visible" || name == "Size" || name == "Position") ShowIfOnWindow();
    if (all || name == "Enabled") widget_->setEnabled(control_->Enabled());
    if (all || name == "Font") widget_->setFont(ToQFont(*control_->Font()));
    if (all || name == "ToolTipText") widget_->setToolTip(ToQt(control_->ToolTipText()));
}

void ViewBase::Reparent() {
    QWidget* area = window_->ContainerArea(control_->Container());
    // Qt hides a widget when its parent changes, so it is shown again below.
    if (widget_->parentWidget() != area) widget_->setParent(area);
    Place();
    ShowIfOnWindow();
}

void ViewBase::ShowIfOnWindow() {
    const bool shown = control_->Visible() && !PutAside();
    // Comparing visibility relative to the parent leaves a widget alone while only its window is
    // hidden.
    if (widget_->isVisibleTo(widget_->parentWidget()) != shown) widget_->setVisible(shown);
}

bool ViewBase::PutAside() const {
    // A docked control is never put aside.
    if (control_->HasProperty("Align") && control_->Get("Align").ToInteger() != 0) return false;
    // A control at Left -2000 with Width 1500 ends at -500 and is put aside; one at Left -500 with
    // Width 1500 straddles the edge and stays shown.
    return (control_->Left() < 0 && control_->Left() + control_->Width() <= 0) ||
           (control_->Top() < 0 && control_->Top() + control_->Height() <= 0);
}

void ViewBase::ShowColors(QWidget& widget) const {
    QPalette palette = widget.palette();
    if (control_->HasProperty("ForeColor")) {
        QColor fore = ToQColor(control_->Get("ForeColor"));
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
    }
    // A control of its container's colour lets the container show through, so that it does
    // not stand out as a box of a slightly different shade.
    bool opaque =
        (!control_->HasProperty("BackStyle") || control_->Get("BackStyle").ToInteger() != 0) &&
        !SameColourAsContainer();
    if (control_->HasProperty("BackColor") && opaque) {
        QColor back = ToQColor(control_->Get("BackColor"));
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(opaque && control_->HasProperty("BackColor"));
}

bool ViewBase::SameColourAsContainer() const {
    if (!control_->HasProperty("BackColor")) return false;
    const forms::PropertyObject* container = &window_->Model();
    // The container is the form unless the control's Container names a control that has a view.
    if (ViewBase* holder = window_->ViewNamed(control_->Container())) container = &holder->Model();
    if (!container->HasProperty("BackColor")) return false;
    return control_->Get("BackColor").ToLong() == container->Get("BackColor").ToLong();
}

namespace {

// Turns a released left button into a click.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        // The event always passes on; the filter consumes nothing.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

void ViewBase::OnClick(QWidget& widget, std::function<void()> action) {
    // The filter is parented to the widget, so it is deleted with it.
    widget.installEventFilter(new ClickFilter(&widget, std::move(action)));
}

void ViewBase::Place() {
    if (!widget_) return;
    QRect box =
        TwipsToPixels(control_->Left(), control_->Top(), control_->Width(), control_->Height());
    int align = control_->HasProperty("Align") ? control_->Get("Align").ToInteger() : 0;
    // A box 20 pixels high in a parent 400 wide and 300 high becomes (0,0,400,20) with Align top,
    // and (0,280,400,20) with Align bottom; the model's Left, Top and Width are ignored.
    if (QWidget* parent = widget_->parentWidget(); parent && align == kAlignTop) {
        box = QRect(0, 0, parent->width(), box.height());
    } else if (parent && align == kAlignBottom) {
        box = QRect(0, parent->height() - box.height(), parent->width(), box.height());
    }
    widget_->setGeometry(box);
}

}  // namespace qtview
