#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "app/Main.h"
#include "catalogue/frmChooser.h"
#include "catalogue/frmComponents.h"
#include "catalogue/frmOptions.h"
#include "catalogue/frmSolar.h"
#include "core/Globals.h"
#include "core/Sign.h"
#include "editor/frmAbout.h"
#include "editor/frmClipArt.h"
#include "editor/frmClipList.h"
#include "editor/frmGallery.h"
#include "editor/frmMain.h"
#include "editor/frmSplash.h"
#include "estimate/frmOrder.h"
#include "modelspec/frmModelNum.h"
#include "platform/forms/Instance.h"
#include "platform/qtview/FormWindow.h"
#include "tests/desktop/DesktopPerson.h"
#include "tests/desktop/PrivateDesktop.h"
#include "tests/support/FreshRun.h"
#include "tests/support/ProgramData.h"
#include "tests/support/TestEnvironment.h"

// One road through each window of the program on a real X screen under a window manager: the
// program runs here on the Qt view, a person opens each window as a person does, uses its
// main controls with the mouse and the keyboard of the X server, and looks at what it shows.
namespace {

const QString kMainTitle = "VELDO ZOMELBuilder";

using zomel::MainForm;

// The lit LEDs of a display control: bright, strongly coloured pixels, which neither its dark
// unlit LEDs nor the grey window around them are.
int LitPixels(const QImage& shot) {
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour(shot.pixel(x, y));
            if (colour.value() > 150 && colour.hsvSaturation() > 150) ++lit;
        }
    return lit;
}

template <class W>
W& Of() {
    return forms::Instance<W>();
}

// The Qt host, noting what the screen shows of the splash while the main window loads.
class RoadHost : public qtview::QtHost {
public:
    bool splashExposedDuringMainLoad = false;
    size_t splashColours = 0;

    void WindowLoaded(forms::Form& form) override {
        if (form.Name() == "frmMain")
            if (QWidget* splash = WindowOf(Of<zomel::frmSplash>()); splash && splash->isVisible()) {
                splashExposedDuringMainLoad = splash->windowHandle()->isExposed();
                const QRect at = splash->geometry();
                const QImage shot = QGuiApplication::primaryScreen()
                                        ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                                        .toImage();
                std::set<QRgb> colours;
                for (int y = 0; y < shot.height(); y += 3)
                    for (int x = 0; x < shot.width(); x += 3)
                        colours.insert(shot.pixel(x, y));
                splashColours = colours.size();
            }
        QtHost::WindowLoaded(form);
    }
};

// Panel 1 of the status bar as the sign model's counts give it.
std::string SizeText() {
    return "Size: " + std::to_string(zomel::gSign->XZomelCount()) + " x " +
           std::to_string(zomel::gSign->YZomelCount());
}

}  // namespace

class WindowRoads : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = PrivateDesktop::MissingTool(true); !missing.empty())
            GTEST_SKIP() << missing << " is not installed (apt-get install xvfb openbox xdotool "
                         << "x11-utils wmctrl): the roads on a private X screen are skipped";
        desktop_ = std::make_unique<PrivateDesktop>(true);
        if (!desktop_->Ready()) GTEST_SKIP() << "no private X screen could be started";
        // The program folder is a copy, where the documents it writes can be looked at.
        app_ = env_.UseProgramFolder();
        CopyProgramData(app_);
        std::filesystem::copy("gifs_jpegs", app_ + "gifs_jpegs",
                              std::filesystem::copy_options::recursive);
        ::setenv("DISPLAY", desktop_->Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        qt_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        qt_.reset();
        desktop_.reset();
    }

    // Starts the program as its main() does and has the person walk `road`, which ends with
    // the program closed by the person; should the road stop early, the program is ended.
    void Walk(const std::function<void(const DesktopPerson&)>& road) {
        RoadHost host;
        FreshRun run(host);
        zomel::Main();
        // The splash shows on the screen while the main window loads, and goes.
        EXPECT_TRUE(host.splashExposedDuringMainLoad);
        EXPECT_GT(host.splashColours, 3u);
        EXPECT_EQ(host.WindowOf(Of<zomel::frmSplash>()), nullptr);
        ASSERT_TRUE(host.HasVisibleWindow()) << "the main window did not come up";
        host.SetEndWhenNoWindows(true);
        std::atomic<bool> ended = false;
        std::thread person([&] {
            DesktopPerson walker(*desktop_, host, ended);
            road(walker);
            // What the screen showed where the road failed, for a person to look at.
            if (::testing::Test::HasFailure()) {
                std::filesystem::create_directories(ZOMEL_ARTIFACT_DIR);
                walker.Screen().save(
                    QString(ZOMEL_ARTIFACT_DIR "/window-roads-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
            }
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!ended && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            if (!ended) {
                ADD_FAILURE() << "the program was still running at the end of the road";
                QMetaObject::invokeMethod(&host, [] { QCoreApplication::exit(); });
            }
        });
        QApplication::exec();
        ended = true;
        person.join();
        forms::ResetInstances();
    }

    // File > Exit on the main window.
    static void Exit(const DesktopPerson& person) {
        person.ChooseMenu(person.Window(kMainTitle), "File", "Exit");
    }

    TestEnvironment env_;
    std::string app_;
    std::unique_ptr<PrivateDesktop> desktop_;
    int argc_ = 1;
    char name_[16] = "window_roads";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> qt_;
};

TEST_F(WindowRoads, TheMainWindowAndItsAccessoryWindows) {
    Walk([&](const DesktopPerson& person) {
        QWidget* main = person.Window(kMainTitle);
        ASSERT_NE(main, nullptr);
        forms::Control& line0 = person.Control([] { return &MainForm->txtZomelText(0); });
        forms::Control& status = person.Control([] { return &*MainForm->sbStatusBar; });
        forms::Control& preview = person.Control([] { return &*MainForm->ViewSign; });
        const int litBefore = LitPixels(person.ShotOf(preview));

        // A message typed into the first line is laid out, previewed and measured.
        person.Click(line0);
        person.Type("EXIT 12");
        EXPECT_TRUE(person.WaitFor([] { return MainForm->txtZomelText(0).Text() == "EXIT 12"; }));
        const QString size = QString::fromStdString(person.Ask(SizeText));
        EXPECT_TRUE(person.WaitFor([&] { return person.ShownText(status).contains(size); }))
            << person.ShownText(status).toStdString() << " / " << size.toStdString();
        EXPECT_GT(LitPixels(person.ShotOf(preview)), litBefore + 100);

        // Clip art: a picture clicked shows on the window's own display.
        person.ChooseMenu(main, "Sign", "View Clip-Art...");
        EXPECT_TRUE(person.Answer("graphics are for a specific size"));
        QWidget* art = person.Window("Clip-Art Preview");
        ASSERT_NE(art, nullptr);
        forms::Control& artView = person.Control([] { return &*Of<zomel::frmClipArt>().ViewSign; });
        const int artBefore = LitPixels(person.ShotOf(artView));
        person.Click(person.Control([] { return &Of<zomel::frmClipArt>().Img(0); }));
        EXPECT_TRUE(
            person.WaitFor([&] { return LitPixels(person.ShotOf(artView)) > artBefore + 100; }));
        person.Click(person.Control([] { return &*Of<zomel::frmClipArt>().cmdCancel; }));
        EXPECT_TRUE(person.Gone("Clip-Art Preview"));

        // The photo gallery: the next photo comes with its own caption.
        person.ChooseMenu(main, "View", "Photo Gallery...");
        ASSERT_NE(person.Window("Photo Gallery"), nullptr);
        forms::Control& caption = person.Control([] { return &*Of<zomel::frmGallery>().Label1; });
        const QString first = person.ShownText(caption);
        EXPECT_FALSE(first.isEmpty());
        person.Click(person.Control([] { return &*Of<zomel::frmGallery>().cmdNext; }));
        EXPECT_TRUE(person.WaitFor([&] {
            const QString shown = person.ShownText(caption);
            return !shown.isEmpty() && shown != first;
        }));
        person.Click(person.Control([] { return &*Of<zomel::frmGallery>().cmdExit; }));
        EXPECT_TRUE(person.Gone("Photo Gallery"));

        // About: the version, and OK.
        person.ChooseMenu(main, "Help", "About VELDO ZOMELBuilder...");
        QWidget* about = person.Window("About VELDO ZOMELBuilder");
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(person.ShownText(about).contains("Version"));
        person.Click(person.Control([] { return &*Of<zomel::frmAbout>().cmdOk; }));
        EXPECT_TRUE(person.Gone("About VELDO ZOMELBuilder"));

        // The maker's contact lines, closed with the window manager's close.
        person.ChooseMenu(main, "Help", "Contacting VELDO...");
        QWidget* contact = person.Window("Contacting VELDO, Inc.");
        ASSERT_NE(contact, nullptr);
        EXPECT_TRUE(person.ShownText(contact).contains("Telephone"));
        person.Keys("alt+F4");
        EXPECT_TRUE(person.Gone("Contacting VELDO, Inc."));

        // The stock messages: the first entry, spread over two lines.
        person.ChooseMenu(main, "Sign", "View Clip-List...");
        ASSERT_NE(person.Window("Use the Clip-List"), nullptr);
        forms::Control& list =
            person.Control([] { return &*Of<zomel::frmClipList>().LstClipText; });
        person.ClickAt(person.RowOnScreen(list, 0).center());
        person.Click(person.Control([] { return &Of<zomel::frmClipList>().Option1(1); }));
        person.Click(person.Control([] { return &*Of<zomel::frmClipList>().CmdUpdate; }));
        EXPECT_TRUE(person.Gone("Use the Clip-List"));
        EXPECT_TRUE(person.WaitFor([] {
            return MainForm->txtZomelText(0).Text() == "Merge" &&
                   MainForm->txtZomelText(1).Text() == "Left";
        }));
        EXPECT_EQ(person.ShownText(line0).toStdString(), "Merge");

        Exit(person);
    });
}
