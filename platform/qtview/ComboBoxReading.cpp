/*
 * Installs, once per run, a Qt accessibility factory that gives each QComboBox an accessible
 * object of its own instead of Qt's. That object reports the box's current text as its value, and
 * also as its name when the widget has none. It offers the same text through a read-only text
 * interface, whose selection, cursor and scrolling calls do nothing. Its state marks the box
 * expandable, expanded while the popup list is visible, and editable as the box is.
 */
#include "platform/qtview/ComboBoxReading.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>

namespace qtview {
namespace {

// The value a reader reads is the text the box shows, offered as text that cannot be edited
// here: an editable box's own line edit takes the typing.
class NamedComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Shown();
        const QString own = QAccessibleWidget::text(kind);
        // Without a name of its own, or a label's, the box is known by what it shows.
        return kind == QAccessible::Name && own.isEmpty() ? Shown() : own;
    }

    // Qt reaches the text interface only through this cast; without it, the inherited
    // QAccessibleTextInterface would never be found.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the drop-down list's view is on screen.
        state.expanded = Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        // Both added actions come ahead of the widget's own, and doAction opens the popup for
        // either.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The shown text, whole and without selections or a cursor of its own.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Start is clamped to [0, size]; a negative end means the end of the text; any other end is
    // clamped to [start, size]. For example, with "01" shown, text(1, -1) gives "1" and text(5, 9)
    // gives "".
    QString text(int start, int end) const override {
        const QString shown = Shown();
        start = std::clamp(start, 0, static_cast<int>(shown.size()));
        end = end < 0 ? static_cast<int>(shown.size())
                      : std::clamp(end, start, static_cast<int>(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    // The left edge is the accessible rect's left plus the width of the text before the offset,
    // and a negative offset counts as 0; every character gets the font's average width, not its
    // own.
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(Combo()->font());
        const QString shown = Shown();
        const int before = metrics.horizontalAdvance(shown.left(std::max(offset, 0)));
        const QRect box = rect();
        return QRect(box.left() + before, box.top(), metrics.averageCharWidth(), box.height());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString Shown() const { return Combo()->currentText(); }
};

QAccessibleInterface* ComboBoxFactory(const QString& key, QObject* object) {
    // Only objects whose class key is "QComboBox" are wrapped; any other object gets null, and Qt
    // looks elsewhere for its interface.
    auto* combo = key == QLatin1String("QComboBox") ? qobject_cast<QComboBox*>(object) : nullptr;
    return combo ? new NamedComboBox(combo) : nullptr;
}

}  // namespace

void ReadComboBoxesByTheirNames() {
    // The function-local static is initialised once, so repeated calls install the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(ComboBoxFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace qtview
