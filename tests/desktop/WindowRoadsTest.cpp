#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>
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
#include "modelspec/frmNumberPrompt.h"
#include "modelspec/frmSpecChoose.h"
#include "platform/forms/Instance.h"
#include "platform/qtview/FormWindow.h"
#include "tests/desktop/DesktopPerson.h"
#include "tests/desktop/PrivateDesktop.h"
#include "tests/modelspec/FakeDesktop.h"
#include "tests/support/DocumentReaders.h"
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

// The Qt host, noting what the screen shows of the splash while the main window loads: how
// many colours, once the window manager has put it on the screen.
class RoadHost : public qtview::QtHost {
public:
    bool splashShownDuringMainLoad = false;
    bool splashExposedDuringMainLoad = false;
    size_t splashColours = 0;

    void WindowLoaded(forms::Form& form) override {
        if (form.Name() == "frmMain")
            if (QWidget* splash = WindowOf(Of<zomel::frmSplash>()); splash && splash->isVisible()) {
                splashShownDuringMainLoad = true;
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
        fakeDesktop_ = std::make_unique<FakeDesktop>(env_);
        fakeDesktop_->Viewer("drive-c/bin/lowriter");
        std::filesystem::copy("gifs_jpegs", app_ + "gifs_jpegs",
                              std::filesystem::copy_options::recursive);
        ::setenv("DISPLAY", desktop_->Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        qt_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        qt_.reset();
        fakeDesktop_.reset();
        desktop_.reset();
    }

    // Starts the program as its main() does and has the person walk `road`, which ends with
    // the program closed by the person; should the road stop early, the program is ended.
    void Walk(const std::function<void(const DesktopPerson&)>& road) {
        RoadHost host;
        FreshRun run(host);
        zomel::Main();
        // The splash shows while the main window loads, drawn wherever the window manager has
        // put it on the screen by then (a busy one may not have yet), and goes.
        EXPECT_TRUE(host.splashShownDuringMainLoad);
        if (host.splashExposedDuringMainLoad) {
            EXPECT_GT(host.splashColours, 3u);
        }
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
            // Whatever window the road left open goes, then the program.
            for (int attempt = 0; attempt < 40 && !ended; ++attempt) {
                if (attempt == 0)
                    ADD_FAILURE() << "the program was still running at the end of the road";
                QMetaObject::invokeMethod(&host, [] {
                    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                    if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
                    QCoreApplication::exit();
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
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
    // The RTF viewer the specification is handed to; made once the window manager runs, which
    // keeps the machine's themes.
    std::unique_ptr<FakeDesktop> fakeDesktop_;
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
        if (!person.Gone("Use the Clip-List")) {
            ADD_FAILURE() << "the stock messages stay open: the click chose no message";
            // Its "select a message" box and the window go, so that the road can end.
            person.Answer("Please select one of the messages in the list.");
            person.Keys("alt+F4");
        }
        EXPECT_TRUE(person.WaitFor([] {
            return MainForm->txtZomelText(0).Text() == "Merge" &&
                   MainForm->txtZomelText(1).Text() == "Left";
        }));
        EXPECT_EQ(person.ShownText(line0).toStdString(), "Merge");

        Exit(person);
    });
}

TEST_F(WindowRoads, LinesAndCharactersUnitsAndTheModelNumberWindow) {
    Walk([&](const DesktopPerson& person) {
        QWidget* main = person.Window(kMainTitle);
        ASSERT_NE(main, nullptr);
        forms::Control& status = person.Control([] { return &*MainForm->sbStatusBar; });
        forms::Control& preview = person.Control([] { return &*MainForm->ViewSign; });
        forms::Control& candidates = person.Control([] { return &*MainForm->lstSigns; });
        forms::Control& hint = person.Control([] { return &*MainForm->lblClick; });

        // The model number window: a sign of 5 x 2 modules built from its choices, and its
        // meaning read back.
        person.ClickTool(main, "Models");
        QWidget* models = person.Window(*person.Ask([] { return &Of<zomel::frmModelNum>(); }));
        ASSERT_NE(models, nullptr);
        person.ChooseMenu(models, "Meaning to Number");
        person.PickFromList(person.Control([] { return &*Of<zomel::frmModelNum>().comboColumns; }),
                            "05");
        person.PickFromList(person.Control([] { return &*Of<zomel::frmModelNum>().comboRows; }),
                            "02");
        person.Click(person.Control([] { return &*Of<zomel::frmModelNum>().cmdModelNum; }));
        EXPECT_TRUE(
            person.WaitFor([&] { return models->windowTitle().startsWith("Model Number = "); }));
        const QString number = person.Ask([&] { return models->windowTitle().mid(15); });
        EXPECT_TRUE(number.contains("-0502")) << number.toStdString();
        person.Click(person.Control([] { return &*Of<zomel::frmModelNum>().cmdSpecs; }));
        forms::Control& columns =
            person.Control([] { return &*Of<zomel::frmModelNum>().txtColumns; });
        forms::Control& rows = person.Control([] { return &*Of<zomel::frmModelNum>().txtRows; });
        EXPECT_TRUE(person.WaitFor([&] {
            return person.ShownText(columns) == "05" && person.ShownText(rows) == "02";
        })) << person.ShownText(columns).toStdString()
            << " x " << person.ShownText(rows).toStdString();
        // Another number typed into the prompt is read back field by field.
        person.ChooseMenu(models, "From Number to Meaning");
        ASSERT_NE(person.Window("Sign Model Number"), nullptr);
        person.Click(person.Control([] { return &*Of<zomel::frmNumberPrompt>().txtAnswer; }));
        person.Type(QString(number).replace("-0502", "-0301").toStdString());
        person.Keys("Return");
        EXPECT_TRUE(person.Gone("Sign Model Number"));
        EXPECT_TRUE(person.WaitFor([&] {
            return person.ShownText(columns) == "03" && person.ShownText(rows) == "01";
        })) << person.ShownText(columns).toStdString()
            << " x " << person.ShownText(rows).toStdString();
        person.Click(person.Control([] { return &*Of<zomel::frmModelNum>().cmdCancel; }));
        EXPECT_TRUE(person.Closed(*person.Ask([] { return &Of<zomel::frmModelNum>(); })));

        // The units: centimetres and kilograms, as the status bar then says of a message.
        person.Click(person.Control([] { return &MainForm->txtZomelText(0); }));
        person.Type("SLOW");
        EXPECT_TRUE(person.WaitFor([&] { return person.ShownText(status).contains(" in|"); }))
            << person.ShownText(status).toStdString();
        person.ChooseMenu(main, "View", "Options...");
        ASSERT_NE(person.Window("Options"), nullptr);
        person.Click(person.Control([] { return &Of<zomel::frmOptions>().OptHeight(0); }));
        person.Click(person.Control([] { return &Of<zomel::frmOptions>().OptWeight(0); }));
        person.Click(person.Control([] { return &*Of<zomel::frmOptions>().cmdOk; }));
        EXPECT_TRUE(person.Gone("Options"));
        EXPECT_TRUE(person.WaitFor([&] {
            const QString shown = person.ShownText(status);
            return shown.contains(QRegularExpression("Dimensions: [0-9,.]+ x [0-9,.]+ cm")) &&
                   shown.contains(QRegularExpression("Weight: [0-9,.]+ kg"));
        })) << person.ShownText(status).toStdString();

        // The page of lines and characters, after its notice.
        QTabBar* tabs = person.Ask(
            [&] { return person.WidgetOf(*MainForm->tabCreate)->findChild<QTabBar*>(); });
        person.Click(tabs, person.Ask([&] { return tabs->tabRect(2); }));
        EXPECT_TRUE(person.Answer("logical restart"));
        const auto typeInto = [&](forms::Control& box, const std::string& text) {
            person.Click(box);
            person.Keys("ctrl+a");
            person.Type(text);
        };
        // Lists the candidates for the lines and characters of the given size; gives how many
        // the list shows.
        const auto list = [&](const std::string& lines, const std::string& chars,
                              const QString& high, const QString& wide) {
            typeInto(person.Control([] { return &*MainForm->txtLines; }), lines);
            typeInto(person.Control([] { return &*MainForm->txtChars; }), chars);
            person.PickFromList(person.Control([] { return &*MainForm->cbbHigh; }), high);
            person.PickFromList(person.Control([] { return &*MainForm->cbbWide; }), wide);
            person.PickFromList(person.Control([] { return &*MainForm->cbbLineGap; }), "2");
            person.Click(person.Control([] { return &*MainForm->cmdList; }));
            person.WaitFor([] { return MainForm->lstSigns->ListCount() > 0; });
            return person.Ask([] { return MainForm->lstSigns->ListCount(); });
        };
        // A click on the first candidate lays its sign out: the hint goes, the preview shows
        // the sign and the status bar its figures.
        const auto showFirst = [&] {
            EXPECT_TRUE(person.ShownText(hint).contains("Click on an item"));
            const QString before = person.ShownText(status);
            person.ClickAt(person.RowOnScreen(candidates, 0).center());
            const auto shown = [&] {
                return person.ShownText(hint).isEmpty() && person.WidgetOf(preview)->isVisible() &&
                       LitPixels(person.ShotOf(preview)) > 100 &&
                       person.ShownText(status).contains(QString::fromStdString(SizeText())) &&
                       person.ShownText(status) != before;
            };
            EXPECT_TRUE(person.WaitFor(shown))
                << "no sign is shown; the hint says \"" << person.ShownText(hint).toStdString()
                << "\", the status bar \"" << person.ShownText(status).toStdString()
                << "\", the preview has " << LitPixels(person.ShotOf(preview)) << " lit pixels";
        };
        person.Click(person.Control([] { return &*MainForm->chkHigh; }));
        EXPECT_EQ(list("1", "6", "19.25 inches", "08.25 inches"), 2);
        showFirst();
        // A lone candidate.
        EXPECT_EQ(list("2", "12", "08.60 inches", "06.40 inches"), 1);
        showFirst();

        Exit(person);
    });
}

TEST_F(WindowRoads, TheSpecificationTheEstimateItsOptionsSolarSizingAndTheComponentsList) {
    Walk([&](const DesktopPerson& person) {
        QWidget* main = person.Window(kMainTitle);
        ASSERT_NE(main, nullptr);
        person.Click(person.Control([] { return &MainForm->txtZomelText(0); }));
        person.Type("SPEED 45");
        EXPECT_TRUE(person.WaitFor([] { return MainForm->txtZomelText(0).Text() == "SPEED 45"; }));

        // The custom specification: chosen in its window, written, and handed to the RTF
        // viewer, with the sign's module counts in it.
        person.ChooseMenu(main, "Sign", "Create ZOMEL Specification...");
        ASSERT_NE(person.Window("Specification Type"), nullptr);
        person.Click(person.Control([] { return &Of<zomel::frmSpecChoose>().Option1(1); }));
        person.Click(person.Control([] { return &*Of<zomel::frmSpecChoose>().cmdOk; }));
        EXPECT_TRUE(person.Gone("Specification Type"));
        EXPECT_EQ(fakeDesktop_->Started(10000),
                  (std::vector<std::string>{env_.Root() + "app", app_ + "CustomSpec.rtf"}));
        const std::string modules = person.Ask([] {
            return "Modules across (columns): " + std::to_string(zomel::gSign->XZomelCount()) +
                   " Modules down (rows): " + std::to_string(zomel::gSign->YZomelCount());
        });
        const std::string document = readers::RtfText(app_ + "CustomSpec.rtf");
        EXPECT_NE(document.find(modules), std::string::npos) << document;

        // The estimate: a grid of priced rows under its headers, with the totals.
        person.ChooseMenu(main, "Sign", "Pricing Information...");
        QWidget* estimate = person.Window(*person.Ask([] { return &Of<zomel::frmOrder>(); }));
        ASSERT_NE(estimate, nullptr);
        EXPECT_TRUE(person.Ask([&] { return estimate->windowTitle(); })
                        .startsWith("Estimated Retail Pricing Information - "));
        forms::Control& grid = person.Control([] { return &*Of<zomel::frmOrder>().fgPrices; });
        const QString priced = person.ShownText(grid);
        EXPECT_TRUE(
            priced.startsWith("Description:\tSelling Price\tQuantity\tSub Total\tPart Number"))
            << priced.toStdString();
        EXPECT_GE(priced.count('|'), 3) << priced.toStdString();

        // The options tree from it: an option ticked, and the solar sizing.
        person.Click(person.Control([] { return &*Of<zomel::frmOrder>().cmdOpt; }));
        QWidget* options = person.Window("Sign Options");
        ASSERT_NE(options, nullptr);
        forms::Control& tree = person.Control([] { return &*Of<zomel::frmChooser>().tvOption; });
        // A click on a node's box, at the start of its row, ticks it.
        const auto tick = [&](const QString& node) {
            const QRect row = person.RowOnScreen(tree, node);
            person.ClickAt(QPoint(row.left() + 9, row.center().y()));
        };
        tick("Standard sign controller");
        EXPECT_TRUE(person.WaitFor([&] {
            auto* view = person.WidgetOf(tree)->findChild<QTreeWidget*>();
            if (!view) view = qobject_cast<QTreeWidget*>(person.WidgetOf(tree));
            const auto found = view->findItems("Standard sign controller",
                                               Qt::MatchStartsWith | Qt::MatchRecursive);
            return !found.isEmpty() && found.front()->checkState(0) == Qt::Checked;
        })) << "the node shows no tick";
        // A solar battery chosen asks for the solar sizing, which suggests its counts for a
        // city; another city gives another charge over the months.
        tick("Batteries 92 amp hour");
        QWidget* solar = person.Window(*person.Ask([] { return &Of<zomel::frmSolar>(); }));
        ASSERT_NE(solar, nullptr);
        forms::Control& panels = person.Control([] { return &*Of<zomel::frmSolar>().txtPanels; });
        forms::Control& batteries = person.Control([] { return &*Of<zomel::frmSolar>().txtBats; });
        forms::Control& months = person.Control([] { return &Of<zomel::frmSolar>().lblOut(0); });
        const QString january = person.ShownText(months);
        person.Click(person.Control([] { return &Of<zomel::frmSolar>().optCity(3); }));
        EXPECT_TRUE(person.WaitFor([&] { return person.ShownText(months) != january; }))
            << january.toStdString();
        person.Click(person.Control([] { return &*Of<zomel::frmSolar>().cmdSuggest; }));
        const QRegularExpression count("^[1-9][0-9]*$");
        EXPECT_TRUE(person.WaitFor([&] {
            return person.ShownText(panels).contains(count) &&
                   person.ShownText(batteries).contains(count);
        }));
        person.Click(person.Control([] { return &*Of<zomel::frmSolar>().cmdOk; }));
        EXPECT_TRUE(person.Closed(*person.Ask([] { return &Of<zomel::frmSolar>(); })));
        person.Click(person.Control([] { return &*Of<zomel::frmChooser>().cmdDone; }));
        EXPECT_TRUE(person.Gone("Sign Options"));
        EXPECT_TRUE(person.WaitFor([&] {
            const QString shown = person.ShownText(grid);
            return shown.contains("Standard sign controller") && shown.contains("Batteries");
        })) << person.ShownText(grid).toStdString();

        // Alt+X writes the estimate for the quoting program.
        person.Keys("alt+x");
        QWidget* named = person.Window("XML Export Description");
        ASSERT_NE(named, nullptr);
        person.Type("Road quote");
        person.Keys("Return");
        const std::string exported = app_ + "Export.xml";
        EXPECT_TRUE(person.WaitFor([&] {
            const std::string written = TestEnvironment::ReadFile(exported);
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(written.data()),
                                      written.size() / 2)
                .contains("Road quote");
        })) << exported;
        EXPECT_TRUE(person.Answer(QString::fromStdString("Updated file " + exported)));
        person.Click(person.Control([] { return &*Of<zomel::frmOrder>().cmdOk; }));
        EXPECT_TRUE(person.Closed(*person.Ask([] { return &Of<zomel::frmOrder>(); })));

        // The components list, sorted the other way by a click on its first heading.
        person.ChooseMenu(main, "View", "Components...");
        ASSERT_NE(person.Window("ZOMEL Sign Components List"), nullptr);
        forms::Control& parts = person.Control([] { return &*Of<zomel::frmComponents>().lvComp; });
        const QString ascending = person.ShownText(parts);
        EXPECT_TRUE(ascending.contains("610-1000")) << ascending.toStdString();
        QHeaderView* headings =
            person.Ask([&] { return person.WidgetOf(parts)->findChild<QHeaderView*>(); });
        person.Click(headings, person.Ask([&] {
            return QRect(headings->sectionViewportPosition(0), 0, headings->sectionSize(0),
                         headings->height());
        }));
        EXPECT_TRUE(person.WaitFor([&] {
            return person.Ask([&] {
                return headings->model()->headerData(0, Qt::Horizontal).toString();
            }) == "Description - Descending sort";
        }));
        EXPECT_NE(person.ShownText(parts), ascending);
        person.Keys("alt+F4");
        EXPECT_TRUE(person.Gone("ZOMEL Sign Components List"));

        Exit(person);
    });
}
