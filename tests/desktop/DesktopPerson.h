#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <functional>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qtview/QtHost.h"
#include "tests/desktop/PrivateDesktop.h"

// A person at the program that runs in this process on a private X screen: the program keeps
// the main thread and its event loops (modal windows and message boxes too), the person acts
// from a thread of its own with the X server's mouse and keyboard, and looks at what the
// widgets show through questions the program's thread answers between its events.
class DesktopPerson {
public:
    DesktopPerson(const PrivateDesktop& desktop, qtview::QtHost& host,
                  const std::atomic<bool>& programEnded)
        : desktop_(desktop), host_(host), ended_(programEnded) {}

    // Runs `question` on the program's thread, between its events, and gives its answer; a
    // question asked inside another is answered at once.
    template <class F>
    auto Ask(F&& question) const -> decltype(question()) {
        using Answer = decltype(question());
        if (QThread::currentThread() == Context()->thread() || ended_) {
            if constexpr (std::is_void_v<Answer>)
                return;
            else
                return ended_ ? Answer{} : question();
        }
        if constexpr (std::is_void_v<Answer>) {
            QMetaObject::invokeMethod(Context(), question, Qt::BlockingQueuedConnection);
        } else {
            Answer answer{};
            QMetaObject::invokeMethod(
                Context(), [&] { answer = question(); }, Qt::BlockingQueuedConnection);
            return answer;
        }
    }
    // The control of a loaded window that `find` points to on the program's thread.
    template <class F>
    forms::Control& Control(F&& find) const {
        return *Ask([&]() -> forms::Control* { return find(); });
    }
    // Waits up to `seconds` until `seen` holds on the program's thread.
    bool WaitFor(const std::function<bool()>& seen, double seconds = 10) const;

    // The widget of a control (on the program's thread).
    QWidget* WidgetOf(const forms::Control& control) const { return host_.WidgetOf(control); }
    // The visible top-level window titled `title`, waiting for it; nullptr when none came.
    QWidget* Window(const QString& title, double seconds = 10) const;
    bool Gone(const QString& title, double seconds = 10) const;
    // The window of a form once it shows on the screen, whatever its caption says.
    QWidget* Window(const forms::Form& form, double seconds = 10) const;
    // Waits until the form's window is off the screen (hidden or unloaded).
    bool Closed(const forms::Form& form, double seconds = 10) const;

    // Waits for a message box that says `said` and clicks its button `button`; false when no
    // such box came.
    bool Answer(const QString& said, const QString& button = "OK") const;

    // A click of the left button at a point of the screen, or in the middle of a widget's
    // rectangle `part` (the whole widget when empty).
    void ClickAt(QPoint onScreen) const;
    void Click(QWidget* widget, QRect part = {}) const;
    void Click(const forms::Control& control) const;
    // Keys as xdotool names them ("Return", "alt+F4"), and text typed, into the focused widget.
    void Keys(const std::string& keys) const;
    void Type(const std::string& text) const;
    // A menu of the window's menu bar, then its entry (captions without their "&"); an empty
    // entry for a menu-bar title that is a command itself.
    void ChooseMenu(QWidget* window, const QString& menu, const QString& entry = {}) const;
    // The toolbar button of `window` whose caption or tip is `tool`.
    void ClickTool(QWidget* window, const QString& tool) const;
    // Opens a drop-down list and clicks its entry `text`.
    void PickFromList(const forms::Control& combo, const QString& text) const;
    // Where an entry of a list box, list view or tree is on the screen, scrolled into sight:
    // by its place among the top entries, or the first whose text begins with `text`.
    QRect RowOnScreen(const forms::Control& list, int row) const;
    QRect RowOnScreen(const forms::Control& list, const QString& text) const;

    // What the widget and the widgets in it show as text, joined by "|".
    QString ShownText(const forms::Control& control) const;
    QString ShownText(QWidget* widget) const;
    // The screen's pixels where the control is.
    QImage ShotOf(const forms::Control& control) const;
    // The whole screen.
    QImage Screen() const;

private:
    QObject* Context() const { return &host_; }

    const PrivateDesktop& desktop_;
    qtview::QtHost& host_;
    const std::atomic<bool>& ended_;
};
