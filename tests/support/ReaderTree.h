#pragma once

#include <QAccessible>
#include <QRadioButton>
#include <QWidget>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// What a screen reader finds wrong in a window's accessible tree, one line each: a control a
// person can use without a name, two of one role with one name in one named group (a reader
// names the group as it enters it), a control showing outside its window, an option button
// that does not read as one, and a table column named by its number.
class ReaderTree {
public:
    explicit ReaderTree(QWidget& window) : bounds_(window.geometry()) {
        Walk(QAccessible::queryAccessibleInterface(&window), "window");
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    static bool Interactive(QAccessible::Role role) {
        switch (role) {
            case QAccessible::PushButton:
            case QAccessible::CheckBox:
            case QAccessible::RadioButton:
            case QAccessible::ComboBox:
            case QAccessible::EditableText:
            case QAccessible::ScrollBar:
            case QAccessible::Slider:
            case QAccessible::SpinBox:
            case QAccessible::List:
            case QAccessible::Table:
            case QAccessible::Tree:
            case QAccessible::PageTab:
            case QAccessible::ButtonMenu:
            case QAccessible::ButtonDropDown:
                return true;
            default:
                return false;
        }
    }

    static std::string NameOf(QAccessibleInterface& node) {
        return node.text(QAccessible::Name).toStdString();
    }

    // A table's column headers are read even where the header is not drawn.
    void CheckHeader(QAccessibleInterface& header, const std::string& group) {
        const QString name = header.text(QAccessible::Name);
        bool number = false;
        name.toInt(&number);
        if (name.isEmpty() || number)
            faults_.push_back("a column named '" + name.toStdString() + "' in " + group);
    }

    void Walk(QAccessibleInterface* node, const std::string& group) {
        if (!node) return;
        const QAccessible::Role role = node->role();
        if (role == QAccessible::ColumnHeader) return CheckHeader(*node, group);
        if (node->state().invisible) return;
        const std::string name = NameOf(*node);
        const std::string what = "role " + std::to_string(role) + " '" + name + "'";
        // Put aside beyond the window's left or top edge, where no screen reaches it.
        const QRect box = node->rect();
        if (box.isValid() && (box.right() < bounds_.left() || box.bottom() < bounds_.top()))
            faults_.push_back(what + " shows outside its window");
        if (qobject_cast<QRadioButton*>(node->object()) && role != QAccessible::RadioButton)
            faults_.push_back(what + " is an option button");
        if (Interactive(role)) {
            if (name.empty()) faults_.push_back("unnamed " + what + " in " + group);
            if (++seen_[{group, role, name}] == 2)
                faults_.push_back("two of " + what + " in " + group);
        }
        const std::string inner =
            role == QAccessible::Grouping && !name.empty() ? group + " / " + name : group;
        for (int i = 0; i < node->childCount(); ++i)
            Walk(node->child(i), inner);
    }

    QRect bounds_;
    std::vector<std::string> faults_;
    std::map<std::tuple<std::string, QAccessible::Role, std::string>, int> seen_;
};
