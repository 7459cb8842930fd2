#include "platform/qtview/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <map>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/forms/BasicControls.h"
#include "platform/forms/Focus.h"
#include "platform/forms/Form.h"
#include "platform/qtview/Convert.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/ViewBase.h"

namespace qtview {
namespace {

QString CaptionOf(const forms::Control& control) {
    const auto* captioned = dynamic_cast<const forms::CaptionedControl*>(&control);
    return captioned ? WithoutMnemonics(ToQt(captioned->Caption())).simplified() : QString();
}

bool IsLabel(const forms::Control& control) {
    return dynamic_cast<const forms::Label*>(&control) != nullptr;
}

// The captioned label of the same container that comes before `order[at]` with no control a
// person can tab to in between; the frame that holds it lends its caption too.
const forms::Control* Lender(const std::vector<forms::Control*>& order, size_t at,
                             const forms::Control* frame) {
    const forms::Control& control = *order[at];
    while (at-- > 0) {
        const forms::Control& before = *order[at];
        if (&before == frame) return CaptionOf(before).isEmpty() ? nullptr : &before;
        if (before.Container() != control.Container()) continue;
        if (IsLabel(before) && !CaptionOf(before).isEmpty()) return &before;
        if (before.TakesFocus()) return nullptr;
    }
    return nullptr;
}

// A reader also finds a combo box's label through the relation the label's buddy makes.  A
// label showing "&" would turn the buddy into a shortcut.
void LabelComboBox(FormWindow& window, const forms::Control* lender, QWidget& widget) {
    auto* combo = qobject_cast<QComboBox*>(&widget);
    ViewBase* view = lender && IsLabel(*lender) ? window.ViewOf(*lender) : nullptr;
    auto* label = view ? qobject_cast<QLabel*>(view->Widget()) : nullptr;
    if (combo && label && !label->text().contains(u'&') && label->buddy() != combo)
        label->setBuddy(combo);
}

// A reader reads a tree's one column by its header even while it is hidden: the column is the
// tree's.
void NameTreeColumn(QWidget& widget) {
    auto* tree = qobject_cast<QTreeWidget*>(&widget);
    if (tree && tree->columnCount() == 1 && tree->headerItem()->text(0) != widget.accessibleName())
        tree->setHeaderLabel(widget.accessibleName());
}

using NameKey = std::tuple<std::string, const std::type_info*, QString>;

struct Naming {
    ViewBase* view;
    NameKey key;
    const forms::Control* lender;
};

}  // namespace

void NameControlsForReaders(FormWindow& window) {
    forms::Form& form = window.Model();
    const std::vector<forms::Control*> order = forms::TabOrder(form);
    std::vector<Naming> namings;
    std::map<NameKey, int> shared;
    for (size_t at = 0; at < order.size(); ++at) {
        forms::Control& control = *order[at];
        ViewBase* view = window.ViewOf(control);
        // A frame names the group a reader enters; Qt would name one inside another after the
        // outer one.
        const bool frame = dynamic_cast<const forms::Frame*>(&control) != nullptr;
        if (!view || !view->Widget() || (!control.TakesFocus() && !frame)) continue;
        ViewBase* holder = window.ViewNamed(control.Container());
        const forms::Control* outer = holder ? &holder->Model() : nullptr;
        QString name = CaptionOf(control);
        if (frame && name.isEmpty()) continue;
        const forms::Control* lender = name.isEmpty() ? Lender(order, at, outer) : nullptr;
        if (lender) name = CaptionOf(*lender);
        if (name.isEmpty() && outer) name = CaptionOf(*outer);
        if (name.isEmpty()) name = WithoutMnemonics(ToQt(form.Caption())).simplified();
        NameKey key{control.Container(), &typeid(control), name};
        ++shared[key];
        namings.push_back({view, std::move(key), lender});
    }
    std::map<NameKey, int> numbered;
    for (const Naming& naming : namings) {
        QString name = std::get<QString>(naming.key);
        if (shared[naming.key] > 1) name += QStringLiteral(" %1").arg(++numbered[naming.key]);
        QWidget& widget = *naming.view->Widget();
        if (widget.accessibleName() != name) widget.setAccessibleName(name);
        LabelComboBox(window, naming.lender, widget);
        NameTreeColumn(widget);
    }
}

}  // namespace qtview
