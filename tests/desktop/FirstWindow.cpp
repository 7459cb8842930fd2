// The first window of a run, shown as the program shows its splash: centred on the screen
// before any frame of the window manager is known, and refreshed at once.  Prints how many
// colours the screen shows inside it before the event loop runs ("drawn n"), where it sits
// once shown ("shown x y") and wherever it moves after ("moved x y"), for a second and a
// half, then the height of the frame above it ("frame top") and ends.  Its description is
// forms/frmFirst.json in the program folder ($ZOMEL_APPDIR).
//   With --shown-first it lets the X server show the window before the refresh, without
// handling any event, so that the refresh finds the expose come already; it prints how the
// refresh's wait for the desktop ended ("refresh exposed" or "refresh limit") and ends.

#include <xcb/xcb.h>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include "platform/forms/Form.h"
#include "platform/forms/Host.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtHost.h"

namespace {

class MoveLog : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move) {
            const QPoint at = static_cast<QWidget*>(watched)->geometry().topLeft();
            std::printf("moved %d %d\n", at.x(), at.y());
        }
        return false;
    }
};

// The colours the screen shows inside the window, every third pixel.
size_t ColoursOnScreen(const QWidget& window) {
    const QRect inner = window.geometry();
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, inner.x(), inner.y(), inner.width(), inner.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

// Asks the X server on the window's own connection, so that no event is handled meanwhile
// (the question sends the map request ahead of it).
bool ViewableWithoutEvents(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, id), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        if (viewable) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Long beyond any desktop's expose, however busy the machine: a refresh that waits it out has
// missed the expose, and a refresh that ends sooner has the window on the screen.
constexpr std::chrono::seconds kLongLimit{20};

int RefreshShownWindow(qtview::QtHost& host) {
    forms::Form first("frmFirst");
    first.Show();
    if (!ViewableWithoutEvents(*host.WindowOf(first))) {
        std::printf("unseen\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    first.Refresh();
    // A coarse timer may end the wait a little early.
    const bool waitedOut = std::chrono::steady_clock::now() - start >= kLongLimit / 2;
    std::printf("refresh %s\n", waitedOut ? "limit" : "exposed");
    first.Unload();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool shownFirst = argc > 1 && std::strcmp(argv[1], "--shown-first") == 0;
    qtview::QtHost host(kLongLimit);
    forms::SetHost(&host);
    if (shownFirst) {
        const int status = RefreshShownWindow(host);
        forms::SetHost(nullptr);
        std::fflush(stdout);
        return status;
    }
    {
        forms::Form first("frmFirst");
        first.Show();
        first.Refresh();
        // The host may let go of the window once the loop ends.
        QPointer<qtview::FormWindow> window = host.WindowOf(first);
        std::printf("drawn %zu\n", ColoursOnScreen(*window));
        const QPoint at = window->geometry().topLeft();
        std::printf("shown %d %d\n", at.x(), at.y());
        MoveLog log;
        window->installEventFilter(&log);
        QTimer::singleShot(1500, &app, [&] {
            if (window && window->windowHandle())
                std::printf("frame %d\n", window->windowHandle()->frameMargins().top());
            QApplication::quit();
        });
        app.exec();
        if (window) window->removeEventFilter(&log);
        first.Unload();
    }
    forms::SetHost(nullptr);
    std::fflush(stdout);
    return 0;
}
