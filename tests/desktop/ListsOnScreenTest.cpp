#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/Main.h"
#include "core/Globals.h"
#include "core/Sign.h"
#include "editor/frmMain.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtHost.h"
#include "tests/desktop/PrivateDesktop.h"
#include "tests/support/FreshRun.h"
#include "tests/support/TestEnvironment.h"

// The program's windows in this process on a private X screen with openbox, and a person's
// mouse and keys through the X server (xdotool): what Qt makes of real input takes part.
namespace {

constexpr int kWaitMs = 10000;

// One screen and one Qt application on it for the whole test program: Qt keeps its display
// for as long as the application lives.
struct Screen {
    std::unique_ptr<PrivateDesktop> desktop;
    std::unique_ptr<QApplication> app;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// The application goes before its X server.
class ScreenEnd : public ::testing::Environment {
public:
    void TearDown() override {
        TheScreen().app.reset();
        TheScreen().desktop.reset();
    }
};
[[maybe_unused]] const auto* const kScreenEnd = ::testing::AddGlobalTestEnvironment(new ScreenEnd);

// The screen, started at the first call; nullptr when none can be.
Screen* OpenScreen() {
    Screen& screen = TheScreen();
    if (!screen.desktop) {
        screen.desktop = std::make_unique<PrivateDesktop>(true);
        if (!screen.desktop->Ready()) return nullptr;
        ::setenv("DISPLAY", screen.desktop->Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "test_desktop";
        static char* argv[] = {name, nullptr};
        screen.app = std::make_unique<QApplication>(argc, argv);
    }
    return screen.desktop->Ready() ? &screen : nullptr;
}

// Notes whether a widget takes the keyboard focus.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool focus = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) focus = true;
        return false;
    }
};

}  // namespace

class ListsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = PrivateDesktop::MissingTool(true); !missing.empty())
            GTEST_SKIP() << missing << " is not installed: the tests on a private X screen are "
                         << "skipped";
        screen_ = OpenScreen();
        if (!screen_) GTEST_SKIP() << "no private X screen could be started";
        host_ = std::make_unique<qtview::QtHost>();
        run_ = std::make_unique<FreshRun>(*host_);
        zomel::Main();
        ASSERT_NE(zomel::MainForm, nullptr);
        main_ = host_->WindowOf(*zomel::MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_, kWaitMs));
    }
    void TearDown() override {
        run_.reset();
        host_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    zomel::frmMain& Main() const { return *zomel::MainForm; }
    template <class W>
    W& WidgetOf(const forms::Control& control) const {
        auto* widget = qobject_cast<W*>(host_->WidgetOf(control));
        if (!widget) throw std::runtime_error("no widget of that kind for " + control.Name());
        return *widget;
    }
    // A click of the mouse's left button at `at` in `widget`, as a person's hand gives it.
    void ClickAt(QWidget& widget, QPoint at) const {
        const QPoint spot = widget.mapToGlobal(at);
        screen_->desktop->Run("xdotool mousemove --sync " + std::to_string(spot.x()) + " " +
                              std::to_string(spot.y()) + " click 1");
    }
    // A message box that comes up is answered with Return, once, as a person reads and OKs it.
    void OkBoxes() {
        auto* watch = new QTimer(main_);
        watch->setInterval(50);
        QObject::connect(watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == answered_) return;
            answered_ = box;
            screen_->desktop->Run("xdotool key Return");
        });
        watch->start();
    }
    static void Choose(forms::ListControl& list, const std::string& text) {
        for (vb::Integer i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) return list.SetListIndex(i);
        ADD_FAILURE() << text << " is not offered";
    }
    // The line/character page, by its tab, with the notice of the first visit OKed.
    void OpenLinePage() {
        auto* tabs = host_->WidgetOf(*Main().tabCreate)->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        OkBoxes();
        ClickAt(*tabs, tabs->tabRect(2).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main().Frame(4).Visible(); }, kWaitMs));
    }
    // The boxes filled, then the List button pressed; gives the candidates shown.
    QListWidget& List(const std::string& lines, const std::string& chars, const std::string& high,
                      const std::string& wide, const std::string& lineGap) {
        Main().txtLines->SetText(lines);
        Main().txtChars->SetText(chars);
        Main().chkHigh->SetValue(1);
        Choose(*Main().cbbHigh, high);
        Choose(*Main().cbbWide, wide);
        Choose(*Main().cbbLineGap, lineGap);
        auto& button = WidgetOf<QPushButton>(*Main().cmdList);
        ClickAt(button, button.rect().center());
        auto& list = WidgetOf<QListWidget>(*Main().lstSigns);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return list.count() > 0 && list.isVisible() && Main().lblClick->Visible(); },
            kWaitMs));
        return list;
    }
    // A click on the list's first entry lays its sign out and shows it.
    void ExpectFirstShowsTheSign(QListWidget& list) {
        ASSERT_GT(list.count(), 0);
        ASSERT_FALSE(list.hasFocus());
        ASSERT_FALSE(Main().ViewSign->Visible());
        const std::string before = zomel::gSign->ModelNumber();
        FocusWatch took(list);
        ClickAt(*list.viewport(), list.visualItemRect(list.item(0)).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Main().ViewSign->Visible(); }, kWaitMs))
            << "no sign after the click on the first candidate";
        EXPECT_TRUE(took.focus);
        EXPECT_EQ(Main().lstSigns->ListIndex(), 0);
        EXPECT_FALSE(Main().lblClick->Visible());
        EXPECT_NE(zomel::gSign->ModelNumber(), before);
        EXPECT_TRUE(host_->WidgetOf(*Main().ViewSign)->isVisible());
    }

    TestEnvironment env_;
    Screen* screen_ = nullptr;
    std::unique_ptr<qtview::QtHost> host_;
    std::unique_ptr<FreshRun> run_;
    qtview::FormWindow* main_ = nullptr;
    QPointer<QMessageBox> answered_;
};

// The list marks its first candidate as it takes the focus; the click that gave it the focus
// still chooses that candidate, and so does the click on a lone one.
TEST_F(ListsOnScreen, AClickOnTheFirstCandidateShowsItsSignThoughTheListJustTookTheFocus) {
    OpenLinePage();
    QListWidget& two = List("1", "6", "19.25 inches", "08.25 inches", "2");
    ASSERT_EQ(two.count(), 2);
    ExpectFirstShowsTheSign(two);
    EXPECT_EQ(Main().SelectedCandidate, 1);

    QListWidget& lone = List("2", "12", "08.60 inches", "06.40 inches", "2");
    ASSERT_EQ(lone.count(), 1);
    ExpectFirstShowsTheSign(lone);
    EXPECT_EQ(Main().SelectedCandidate, 1);
}
