#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace qtview {

// One style of kind `S` for every widget of the run that takes it, made at the first call;
// the application owns it.
template <class S>
QStyle* StyleOfTheRun() {
    static QPointer<S> style;
    if (!style) {
        style = new S;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace qtview
