#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/qtview/ViewBase.h"
#include "tests/support/Contrast.h"

// What shows behind a widget that paints no background of its own: the nearest one that does.
inline QColor BackgroundBehind(const QWidget& widget) {
    const QWidget* filled = &widget;
    while (!filled->isWindow() && !filled->autoFillBackground())
        filled = filled->parentWidget();
    return filled->palette().color(filled->backgroundRole());
}

// Text and background of a widget that shows text: fields and lists on their base, buttons on
// their face, everything else on what lies behind it.  False for a widget without text.
inline bool TextColours(const QWidget& widget, QColor& text, QColor& back) {
    const QPalette& palette = widget.palette();
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
        qobject_cast<const QAbstractItemView*>(&widget) ||
        qobject_cast<const QAbstractSpinBox*>(&widget)) {
        text = palette.color(QPalette::Text);
        back = palette.color(QPalette::Base);
    } else if (qobject_cast<const QPushButton*>(&widget) ||
               qobject_cast<const QToolButton*>(&widget) ||
               qobject_cast<const QComboBox*>(&widget)) {
        text = palette.color(QPalette::ButtonText);
        back = palette.color(QPalette::Button);
    } else if (qobject_cast<const QLabel*>(&widget) ||
               qobject_cast<const QAbstractButton*>(&widget) ||
               qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QTabBar*>(&widget)) {
        text = palette.color(widget.foregroundRole());
        back = BackgroundBehind(widget);
    } else {
        return false;
    }
    return true;
}

// Every widget of `window` on show and in use whose text has less than `least` contrast
// against its own background: "class of control: text on back" for each.
inline std::vector<std::string> FaintTexts(const QWidget& window, double least) {
    std::vector<std::string> faint;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QColor text;
        QColor back;
        // A control a person cannot use may fade, as the desktop fades it.
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() ||
            !TextColours(*widget, text, back))
            continue;
        if (ContrastRatio(text, back) >= least) continue;
        const qtview::ViewBase* view = qtview::ViewBase::Of(widget);
        faint.push_back(widget->metaObject()->className() + std::string(" of ") +
                        (view ? view->Model().Name() : std::string("the window")) + ": " +
                        text.name().toStdString() + " on " + back.name().toStdString());
    }
    return faint;
}
