/*
 * Drives the model number window on the Qt host as a person would, with clicks, Alt letters and
 * Tab, and checks what the sign, the main window and the window itself then show, saving grabs of
 * the window to the artifact folder. Each test starts from a fresh run whose main window the
 * fixture loads. The window is opened either directly or from the View > Models tool, and its
 * mnuBuild menu is clicked before the choices are used. TearDown drops the run and then delivers
 * deferred deletes, so widgets queued for deletion are freed before the next test starts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/FontTable.h"
#include "core/Globals.h"
#include "core/Sign.h"
#include "editor/frmMain.h"
#include "modelspec/frmModelNum.h"
#include "platform/com/ServerLibrary.h"
#include "platform/forms/Instance.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/QtHost.h"
#include "tests/platform/qtview/QtFixture.h"
#include "tests/support/FreshRun.h"
#include "tests/support/TestEnvironment.h"

namespace {

class ModelWindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The run is built on this fixture's host, so every form loaded from here on gets its
        // widgets from that host.
        run_ = std::make_unique<FreshRun>(host);
        zomel::frmMain& main = FreshRun::StartSign();
        zomel::FillFontTable();
        // This label is the prefix the window title is checked against below, with the built
        // number appended to it.
        zomel::ModelNumberLabel = "Model Number = ";
        main.Load();
    }
    void TearDown() override {
        run_.reset();
        // Flushing DeferredDelete after the run is gone frees the widgets it queued with
        // deleteLater inside this test, not in the next one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class W>
    W& WidgetOf(const forms::Control& control) {
        auto* widget = qobject_cast<W*>(host.WidgetOf(control));
        // A control with no widget of the asked type throws with the control's name, so the test
        // fails with that name instead of dereferencing null.
        if (!widget) throw std::runtime_error("no widget for " + control.Name());
        return *widget;
    }
    // A click near the left edge, where every button has its box or its text.
    void Click(const forms::Control& control) {
        QAbstractButton& button = WidgetOf<QAbstractButton>(control);
        // Six pixels in and halfway down, with no modifiers.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
    }

    QApplication& app = TestApplication();
    TestEnvironment env;
    qtview::QtHost host;
    std::unique_ptr<FreshRun> run_;
};

}  // namespace

TEST_F(ModelWindowOnScreen, APersonBuildsANumberAndReadsItsMeaning) {
    zomel::frmModelNum& window = forms::Instance<zomel::frmModelNum>();
    window.Show(forms::ShowStyle::Modeless, zomel::MainForm);
    qtview::FormWindow& shown = *host.WindowOf(window);
    ASSERT_TRUE(shown.isVisible());
    // The build page's widgets only show once posted events are processed, hence the visibility
    // check after processEvents.
    window.ControlAs<forms::Menu>("mnuBuild").Click();
    QApplication::processEvents();
    ASSERT_TRUE(WidgetOf<QAbstractButton>(*window.cmdModelNum).isVisible());

    Click(window.optLEDPerPixel(6));
    Click(*window.optVertical);
    Click(*window.cmdModelNum);
    // The same number must reach three places: the sign, the window title after the fixture's
    // label, and the main window's txtModel box.
    EXPECT_EQ(zomel::gSign->ModelNumber(), "AF0-1H2A6-0101V");
    EXPECT_EQ(shown.windowTitle(), "Model Number = AF0-1H2A6-0101V");
    EXPECT_EQ(WidgetOf<QLineEdit>(*zomel::MainForm->txtModel).text(), "AF0-1H2A6-0101V");

    Click(*window.cmdSpecs);
    QApplication::processEvents();
    // The count chosen with optLEDPerPixel(6) comes back as "6" in txtLeds on the meaning page.
    EXPECT_EQ(WidgetOf<QLabel>(*window.lblLEDCount).text(), "Your LED count is not recognized");
    EXPECT_EQ(WidgetOf<QLabel>(*window.lblProdType).text(), "AF0-1H2A6-0101V");
    EXPECT_EQ(WidgetOf<QLineEdit>(*window.txtLeds).text(), "6");
    EXPECT_TRUE(WidgetOf<QAbstractButton>(*window.cmdBack).isVisible());
    // The folder is made first, since saving the grab into a missing folder fails.
    QDir().mkpath(ZOMEL_ARTIFACT_DIR);
    EXPECT_TRUE(shown.grab().save(QStringLiteral(ZOMEL_ARTIFACT_DIR "/modelnum-meaning.png")));

    Click(*window.cmdBack);
    QApplication::processEvents();
    EXPECT_TRUE(shown.grab().save(QStringLiteral(ZOMEL_ARTIFACT_DIR "/modelnum-choices.png")));
    Click(*window.cmdCancel);
    EXPECT_FALSE(window.IsLoaded());
}

// Every check box and option button of the choices shows its whole caption at the desktop's
// font, and sits on its group's colour.
TEST_F(ModelWindowOnScreen, EveryChoiceShowsItsWholeCaptionOnItsGroupsColour) {
    zomel::frmModelNum& window = forms::Instance<zomel::frmModelNum>();
    window.Show(forms::ShowStyle::Modeless, zomel::MainForm);
    window.ControlAs<forms::Menu>("mnuBuild").Click();
    QApplication::processEvents();
    int checked = 0;
    for (const auto& control : window.Controls()) {
        auto* button = qobject_cast<QAbstractButton*>(host.WidgetOf(*control));
        // Only visible check boxes and option buttons are measured: command buttons, hidden
        // controls and controls without a button widget are skipped.
        if (!button || control->TypeName() == "CommandButton" || !button->isVisible()) continue;
        // A size hint no wider than the button means its caption is not cut off.
        EXPECT_LE(button->sizeHint().width(), button->width())
            << control->Name() << " " << button->text().toStdString();
        EXPECT_FALSE(button->autoFillBackground()) << control->Name();
        ++checked;
    }
    // A count above 15 makes sure the loop measured the choices and did not skip every control.
    EXPECT_GT(checked, 15);
    QDir().mkpath(ZOMEL_ARTIFACT_DIR);
    host.WindowOf(window)->grab().save(
        QStringLiteral(ZOMEL_ARTIFACT_DIR "/modelnum-choices-fit.png"));
}

// The labels' letters: Alt+C and Alt+R put the keyboard in the boxes they name.
TEST_F(ModelWindowOnScreen, ALabelsLetterReachesTheBoxItNames) {
    zomel::frmModelNum& window = forms::Instance<zomel::frmModelNum>();
    window.Show(forms::ShowStyle::Modeless, zomel::MainForm);
    window.ControlAs<forms::Menu>("mnuBuild").Click();
    qtview::FormWindow& shown = *host.WindowOf(window);
    shown.activateWindow();
    // The window is made active so that the focus widget lies inside it and its Alt letters are
    // handled.
    QApplication::setActiveWindow(&shown);
    QApplication::processEvents();
    QWidget* columns = host.WidgetOf(*window.comboColumns);
    QWidget* rows = host.WidgetOf(*window.comboRows);
    ASSERT_TRUE(columns && rows && columns->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(rows->hasFocus());
    EXPECT_EQ(window.ActiveControl(), &*window.comboRows);
    QTest::keyClick(rows, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(columns->hasFocus());
    EXPECT_EQ(window.ActiveControl(), &*window.comboColumns);
}

// Tab round the window opened from View > Models stops only where a person sees the focus:
// on the widget of the control the runtime moved it to, inside the window.
TEST_F(ModelWindowOnScreen, TabStopsOnlyInsideTheWindow) {
    zomel::MainForm->SSBars->ClickTool("id_ViewModels");
    zomel::frmModelNum& window = forms::Instance<zomel::frmModelNum>();
    window.ControlAs<forms::Menu>("mnuBuild").Click();
    qtview::FormWindow& shown = *host.WindowOf(window);
    shown.activateWindow();
    QApplication::setActiveWindow(&shown);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const QRect inside = shown.rect();
    EXPECT_TRUE(inside.contains(QApplication::focusWidget()->mapTo(&shown, QPoint(0, 0))));
    QWidget* first = nullptr;
    int stops = 0;
    // The bound of one more than the control count stops a Tab cycle that never returns to its
    // first widget. With 14 distinct stops, the 15th Tab lands on the first one again and breaks
    // with stops at 14.
    for (; stops <= static_cast<int>(window.Controls().size()); ++stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == first) break;
        if (!first) first = focus;
        const forms::Control* active = window.ActiveControl();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(host.WidgetOf(*active), focus) << active->Name();
        // The focus widget's rectangle, in the window's coordinates, must overlap the window.
        const QRect place(focus->mapTo(&shown, QPoint(0, 0)), focus->size());
        EXPECT_TRUE(inside.intersects(place)) << active->Name();
    }
    // The choices' nine groups, two count lists and two buttons.
    EXPECT_EQ(stops, 14);
    // With the meaning shown, the choices' letters reach nothing: Alt+P leaves "DMS Package".
    Click(*window.cmdModelNum);
    Click(*window.cmdSpecs);
    QApplication::processEvents();
    QWidget* meaning = QApplication::focusWidget();
    ASSERT_NE(meaning, nullptr);
    QTest::keyClick(meaning, Qt::Key_P, Qt::AltModifier);
    // The wait gives any delayed handling of Alt+P time to run before the option and the focus are
    // checked.
    QTest::qWait(300);
    EXPECT_FALSE(window.optDMSComponents->Value());
    EXPECT_EQ(QApplication::focusWidget(), meaning);
}

// The window's size is fixed: its title bar offers to close it, and neither to minimise nor to
// maximise it.
TEST_F(ModelWindowOnScreen, TheFixedWindowOffersItsCloseBoxAlone) {
    zomel::MainForm->SSBars->ClickTool("id_ViewModels");
    const qtview::FormWindow& shown = *host.WindowOf(forms::Instance<zomel::frmModelNum>());
    EXPECT_TRUE(shown.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(shown.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(shown.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
}
