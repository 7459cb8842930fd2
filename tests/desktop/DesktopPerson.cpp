/*
 * Drives the program's Qt windows from a test thread the way a person would: actions go to the
 * private X screen through xdotool, and every look at a widget is wrapped in Ask so it runs on the
 * program's thread between events. WaitFor is the polling core that Window, Closed, Gone, Answer,
 * Click and the menu and list helpers build on. Clicks are aimed at screen points worked out from
 * widget geometry, and the pointer must be seen resting on the widget before the button is
 * pressed. The helpers in the anonymous namespace read widgets and models, so they are only called
 * inside an Ask.
 */
#include "tests/desktop/DesktopPerson.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include <chrono>
#include <optional>
#include <thread>
#include "platform/qtview/FormWindow.h"

namespace {

// Removes every '&', so a caption such as "&File" matches "File".
QString WithoutMnemonics(QString caption) {
    return caption.remove('&');
}

// Qt's integer centre is used: for a 100x20 rectangle at (0,0) it is (49,9), so a widget at screen
// (300,200) gives (349,209).
QPoint CentreOnScreen(const QWidget& widget, const QRect& part) {
    return widget.mapToGlobal(part.center());
}

// A control's widget may be the view itself or a container holding one; the first descendant view
// is taken, and a null widget gives null.
QAbstractItemView* ItemViewIn(QWidget* widget) {
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) return view;
    return widget ? widget->findChild<QAbstractItemView*>() : nullptr;
}

// Unlike ItemViewIn, the widget must not be null here.
QComboBox* ComboIn(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo;
    return widget->findChild<QComboBox*>();
}

// The texts of a list, grid or tree, row by row, each row's columns joined by a tab.
void AddRows(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& texts) {
    // Depth first: each row is followed by its children, looked up under its column-0 index. A
    // parent "A\t1" with one child "B\t2" gives "A\t1", then "B\t2".
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column)
            cells << model.index(row, column, parent).data().toString();
        texts << cells.join('\t');
        AddRows(model, model.index(row, 0, parent), texts);
    }
}

// Shown, drawn, and placed by the window manager, which activates a new window once it has
// put it in its place.
bool Settled(QWidget& window) {
    // windowHandle can be null before a native window exists, so it is checked before isExposed.
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() &&
           window.isActiveWindow();
}

// The part of an entry that the view shows (an entry may reach past the view's right edge).
QRect Visible(const QAbstractItemView& view, const QModelIndex& entry) {
    // An invalid entry gives an empty rectangle.
    return view.visualRect(entry).intersected(view.viewport()->rect());
}

// Widget types not listed here give an empty string, which ShownText drops. An item view gives its
// rows joined by '|'.
QString TextOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->currentText();
    if (auto* text = qobject_cast<QTextEdit*>(&widget)) return text->toPlainText();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model()) {
        QStringList rows;
        AddRows(*view->model(), view->rootIndex(), rows);
        return rows.join('|');
    }
    return {};
}

}  // namespace

// Each check runs through Ask. Once the program has ended, Ask answers false without asking, and
// ended_ stops the wait at once instead of at the deadline.
bool DesktopPerson::WaitFor(const std::function<bool()>& seen, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Ask(seen)) {
        if (ended_ || std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

QWidget* DesktopPerson::Window(const QString& title, double seconds) const {
    QWidget* found = nullptr;
    // found is set on the program's thread and read here after the wait; a timeout leaves it null.
    WaitFor(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->windowTitle() == title && Settled(*window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        seconds);
    return found;
}

QWidget* DesktopPerson::Window(const forms::Form& form, double seconds) const {
    QWidget* found = nullptr;
    WaitFor(
        [&] {
            // The window is found by its form, so a caption change makes no difference.
            QWidget* window = host_.WindowOf(form);
            if (!window || !Settled(*window)) return false;
            found = window;
            return true;
        },
        seconds);
    return found;
}

bool DesktopPerson::Closed(const forms::Form& form, double seconds) const {
    return WaitFor(
        [&] {
            QWidget* window = host_.WindowOf(form);
            // A window that was never made or was unloaded counts as closed, as does a hidden one.
            return !window || !window->isVisible();
        },
        seconds);
}

bool DesktopPerson::Gone(const QString& title, double seconds) const {
    return WaitFor(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle() == title) return false;
            return true;
        },
        seconds);
}

bool DesktopPerson::Answer(const QString& said, const QString& button) const {
    QAbstractButton* answer = nullptr;
    // Waits the default 10 seconds. Each visible, drawn box whose text contains said is searched,
    // and if several match, the last matching button found wins.
    WaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible() || !box->windowHandle()->isExposed() ||
                !box->text().contains(said))
                continue;
            for (QAbstractButton* offered : box->buttons())
                if (WithoutMnemonics(offered->text()) == button) answer = offered;
        }
        return answer != nullptr;
    });
    if (!answer) return false;
    // The click is made from this thread, outside the Ask, so the program's thread keeps handling
    // events while the pointer moves.
    Click(answer);
    return true;
}

void DesktopPerson::ClickAt(QPoint onScreen) const {
    // --sync makes xdotool wait until the pointer has arrived, so the click lands at the point.
    desktop_.Run("xdotool mousemove --sync " + std::to_string(onScreen.x()) + " " +
                 std::to_string(onScreen.y()) + " click 1");
}

// A person looks before pressing: the pointer rests on the widget first, so that a window the
// window manager is still placing or sizing is not clicked where it was a moment before.
void DesktopPerson::Click(QWidget* widget, QRect part) const {
    if (!widget) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    // The aim is computed again on each look, because the window may still be moving or changing
    // size.
    const auto aim = [&] {
        return CentreOnScreen(*widget, part.isEmpty() ? widget->rect() : part);
    };
    // Up to three looks. Each waits 2 seconds for the widget, or a child of it, to be under the
    // pointer and for the aim not to have moved. Only then is the button pressed.
    for (int look = 0; look < 3; ++look) {
        const QPoint at = Ask(aim);
        desktop_.Run("xdotool mousemove --sync " + std::to_string(at.x()) + " " +
                     std::to_string(at.y()));
        const bool onIt = WaitFor(
            [&] {
                QWidget* under = QApplication::widgetAt(at);
                return aim() == at && under && (under == widget || widget->isAncestorOf(under));
            },
            2);
        if (onIt) {
            desktop_.Run("xdotool click 1");
            return;
        }
    }
    ADD_FAILURE() << "the pointer never rested on " << TextOf(*widget).toStdString();
}

void DesktopPerson::Click(const forms::Control& control) const {
    QWidget* widget = Ask([&] { return WidgetOf(control); });
    // Option buttons and check boxes answer on their mark and caption only: a person clicks
    // the mark.
    const bool marked = Ask(
        [&] { return qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget); });
    // For a control 20 pixels high, QRect(2,0,12,20) has its centre at (7,9), which lands on the
    // mark at the left rather than in the middle of a long caption.
    Click(widget, marked ? QRect(2, 0, 12, Ask([&] { return widget->height(); })) : QRect());
}

void DesktopPerson::Keys(const std::string& keys) const {
    // The 40 ms between keys gives the program time to handle each key.
    desktop_.Run("xdotool key --delay 40 " + keys);
}

void DesktopPerson::Type(const std::string& text) const {
    // "--" ends xdotool's options, so text beginning with '-' is typed rather than read as an
    // option.
    desktop_.Run("xdotool type --delay 40 -- '" + text + "'");
}

void DesktopPerson::ChooseMenu(QWidget* window, const QString& menu, const QString& entry) const {
    // A null window gives an empty list, so the menu is reported as missing.
    const std::optional<QPoint> title = Ask([&]() -> std::optional<QPoint> {
        for (QMenuBar* bar : window ? window->findChildren<QMenuBar*>() : QList<QMenuBar*>())
            for (QAction* action : bar->actions())
                if (action->isVisible() && WithoutMnemonics(action->text()) == menu)
                    return CentreOnScreen(*bar, bar->actionGeometry(action));
        return std::nullopt;
    });
    if (!title) {
        ADD_FAILURE() << "no menu " << menu.toStdString() << " on the screen";
        return;
    }
    ClickAt(*title);
    // An empty entry means the title itself is the command, so one click is all.
    if (entry.isEmpty()) return;
    QPoint at;
    const bool shown = WaitFor([&] {
        // The title's click opens the menu as the active popup; waiting covers the time it takes
        // to appear.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return false;
        for (QAction* action : popup->actions())
            if (action->isVisible() && WithoutMnemonics(action->text()) == entry) {
                at = CentreOnScreen(*popup, popup->actionGeometry(action));
                return true;
            }
        return false;
    });
    if (!shown) {
        ADD_FAILURE() << "no entry " << entry.toStdString() << " in the menu "
                      << menu.toStdString();
        return;
    }
    ClickAt(at);
}

void DesktopPerson::ClickTool(QWidget* window, const QString& tool) const {
    // Only buttons with a default action are looked at. A button matches on its caption without
    // '&' or on its tooltip, so a button with only an icon can be named by its tip.
    QToolButton* found = Ask([&]() -> QToolButton* {
        for (QToolButton* button :
             window ? window->findChildren<QToolButton*>() : QList<QToolButton*>()) {
            QAction* action = button->defaultAction();
            if (button->isVisible() && action &&
                (WithoutMnemonics(action->text()) == tool || action->toolTip() == tool))
                return button;
        }
        return nullptr;
    });
    if (!found) {
        ADD_FAILURE() << "no tool " << tool.toStdString() << " on the screen";
        return;
    }
    Click(found);
}

void DesktopPerson::PickFromList(const forms::Control& combo, const QString& text) const {
    // Opened on its arrow: a list ignores a release where the click that opened it was.
    QWidget* box = Ask([&] { return WidgetOf(combo); });
    // A 10-pixel strip ending 4 pixels from the right edge: for a box 120 pixels wide,
    // QRect(106,0,10,h) is centred near x=110, where the arrow is drawn.
    Click(box, Ask([&] { return QRect(box->width() - 14, 0, 10, box->height()); }));
    QPoint at;
    const bool open = WaitFor([&] {
        QComboBox* box = ComboIn(WidgetOf(combo));
        QAbstractItemView* list = box->view();
        if (!list->isVisible()) return false;
        // When no entry starts with text, findText gives -1, the index is invalid and the wait
        // goes on. The point worked out for it is never used.
        const QModelIndex entry = list->model()->index(box->findText(text, Qt::MatchStartsWith), 0);
        list->scrollTo(entry);
        at = list->viewport()->mapToGlobal(Visible(*list, entry).center());
        return entry.isValid();
    });
    if (!open) {
        ADD_FAILURE() << "no entry " << text.toStdString() << " in an open drop-down list";
        return;
    }
    ClickAt(at);
    // The list closes on the choice, and lets go of the mouse.
    EXPECT_TRUE(WaitFor([&] {
        QComboBox* box = ComboIn(WidgetOf(combo));
        return !box->view()->isVisible() && box->currentText().startsWith(text);
    })) << "the entry "
        << text.toStdString() << " was not chosen";
}

QRect DesktopPerson::RowOnScreen(const forms::Control& list, const QString& text) const {
    return Ask([&] {
        QAbstractItemView* view = ItemViewIn(WidgetOf(list));
        // With one hit and MatchRecursive, only the first entry is returned, searching a tree's
        // children as well, from the root's first row.
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                 text, 1, Qt::MatchStartsWith | Qt::MatchRecursive);
        // An empty rectangle tells the caller that no entry matched.
        if (found.isEmpty()) return QRect();
        view->scrollTo(found.front());
        const QRect row = Visible(*view, found.front());
        return QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size());
    });
}

QRect DesktopPerson::RowOnScreen(const forms::Control& list, int row) const {
    return Ask([&] {
        QAbstractItemView* view = ItemViewIn(WidgetOf(list));
        // Only the root's top entries are counted; a row out of range gives an invalid index and a
        // rectangle of zero size.
        const QModelIndex entry = view->model()->index(row, 0, view->rootIndex());
        view->scrollTo(entry);
        const QRect place = Visible(*view, entry);
        return QRect(view->viewport()->mapToGlobal(place.topLeft()), place.size());
    });
}

QString DesktopPerson::ShownText(QWidget* widget) const {
    return Ask([&] {
        QStringList texts;
        // A hidden widget gives an empty string, and its children are not looked at.
        if (!widget->isVisible()) return QString();
        texts << TextOf(*widget);
        for (QWidget* child : widget->findChildren<QWidget*>())
            if (child->isVisible()) texts << TextOf(*child);
        // Dropping the empty texts keeps the join free of gaps such as "a||b".
        texts.removeAll(QString());
        return texts.join('|');
    });
}

QString DesktopPerson::ShownText(const forms::Control& control) const {
    return ShownText(Ask([&] { return WidgetOf(control); }));
}

QImage DesktopPerson::ShotOf(const forms::Control& control) const {
    return Ask([&] {
        QWidget* widget = WidgetOf(control);
        // Grabs the screen in global coordinates, so the image shows what is really there,
        // including anything that covers the control.
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    });
}

QImage DesktopPerson::Screen() const {
    // The whole screen, as grabWindow gives it; unlike ShotOf, the image is not converted to
    // another format.
    return Ask([] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); });
}
