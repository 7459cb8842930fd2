#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <memory>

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
#include "editor/frmVELDOInfo.h"
#include "estimate/frmOrder.h"
#include "modelspec/frmModelNum.h"
#include "modelspec/frmSpecChoose.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Instance.h"
#include "platform/forms/StringTable.h"
#include "tests/support/OnScreenRun.h"
#include "tests/support/ReaderTree.h"
#include "tests/support/TextContrast.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowShot.h"

namespace {

struct Window {
    const char* shot;
    std::function<forms::Form&()> open;
};

// A desktop with a dark theme, in place before the host reads the desktop's colours.
class DarkDesktop : public ::testing::TestWithParam<Window> {
protected:
    DarkDesktop() {
        TestApplication();
        savedStyle_ = QApplication::style()->name();
        savedPalette_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        const QColor window(53, 53, 53);
        QPalette dark(Qt::white, window, window.lighter(150), window.darker(200),
                      window.darker(130), Qt::white, Qt::red, QColor(42, 42, 42), window);
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        dark.setColor(QPalette::ToolTipBase, window);
        dark.setColor(QPalette::ToolTipText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() override {
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }

private:
    QString savedStyle_;
    QPalette savedPalette_;
};

// Each window as a person first sees it, loaded after the main window as the program does.
template <class Base>
class OpenedWindow : public OnScreenRun<Base> {
protected:
    void SetUp() override {
        OnScreenRun<Base>::SetUp();
        FreshRun::StartSign().Load();
        // Message boxes a window shows while it opens are answered as a person clicks OK.
        QObject::connect(&answerer_, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        answerer_.start(50);
    }
    void TearDown() override {
        answerer_.stop();
        OnScreenRun<Base>::TearDown();
    }

    QTimer answerer_;
};

using WindowTextsFit = OpenedWindow<::testing::TestWithParam<Window>>;
using WindowTextsOnDark = OpenedWindow<DarkDesktop>;

template <class F>
forms::Form& Loaded() {
    F& form = forms::Instance<F>();
    form.Load();
    return form;
}

TEST_P(WindowTextsFit, EveryCaptionAndLabelShowsWhole) {
    forms::Form& form = GetParam().open();
    ShootWindow(this->host, form,
                std::string(ZOMEL_ARTIFACT_DIR) + "/fit-" + GetParam().shot + ".png");
    EXPECT_EQ(ClippedTexts(this->host, form), std::vector<std::string>{});
}

// Every text stands out from its background, on a light desktop as on a dark one.
TEST_P(WindowTextsFit, EveryTextStandsOutFromItsBackground) {
    forms::Form& form = GetParam().open();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(FaintTexts(*this->host.WindowOf(form), 4.5), std::vector<std::string>{});
}

// Under a dark theme the forms darken with their texts: every text stays readable.
TEST_P(WindowTextsOnDark, EveryTextStandsOutFromItsBackground) {
    forms::Form& form = GetParam().open();
    ShootWindow(this->host, form,
                std::string(ZOMEL_ARTIFACT_DIR) + "/dark-" + GetParam().shot + ".png");
    EXPECT_EQ(FaintTexts(*this->host.WindowOf(form), 4.5), std::vector<std::string>{});
}

const auto kWindows = ::testing::Values(
    Window{"main", []() -> forms::Form& { return *zomel::MainForm; }},
    Window{"clipart", &Loaded<zomel::frmClipArt>}, Window{"cliplist", &Loaded<zomel::frmClipList>},
    Window{"gallery", &Loaded<zomel::frmGallery>}, Window{"contact", &Loaded<zomel::frmVELDOInfo>},
    Window{"splash", &Loaded<zomel::frmSplash>}, Window{"about", &Loaded<zomel::frmAbout>},
    Window{"order", &Loaded<zomel::frmOrder>}, Window{"solar", &Loaded<zomel::frmSolar>},
    Window{"chooser", &Loaded<zomel::frmChooser>}, Window{"options", &Loaded<zomel::frmOptions>},
    Window{"components", &Loaded<zomel::frmComponents>},
    Window{"specchoose", &Loaded<zomel::frmSpecChoose>});

std::string ShotName(const ::testing::TestParamInfo<Window>& info) {
    return info.param.shot;
}

// A style whose tabs ask for more room than the classic ones, as Adwaita's do.
class RoomyTabsDesktop : public ::testing::TestWithParam<Window> {
protected:
    class RoomyTabs : public QProxyStyle {
    public:
        RoomyTabs() : QProxyStyle(QStyleFactory::create("Fusion")) {}
        QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                               const QWidget* widget) const override {
            const QSize asked = QProxyStyle::sizeFromContents(type, option, size, widget);
            return type == CT_TabBarTab ? asked + QSize(0, 14) : asked;
        }
    };

    RoomyTabsDesktop() {
        TestApplication();
        savedStyle_ = QApplication::style()->name();
        QApplication::setStyle(new RoomyTabs);
    }
    ~RoomyTabsDesktop() override { QApplication::setStyle(QStyleFactory::create(savedStyle_)); }

private:
    QString savedStyle_;
};

// The main window's tabs stand above the page on show, whatever room the style's tabs ask for:
// under the tab bar, not over the page's caption.
using MainWindowTabs = OpenedWindow<RoomyTabsDesktop>;

TEST_P(MainWindowTabs, StandAboveThePageOnShow) {
    forms::Form& form = GetParam().open();
    form.Show();
    QApplication::processEvents();
    QWidget& window = *this->host.WindowOf(form);
    auto* tabs = window.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const QRect bar(tabs->mapTo(&window, QPoint(0, 0)), tabs->size());
    int pages = 0;
    for (QGroupBox* page : window.findChildren<QGroupBox*>()) {
        const QRect box(page->mapTo(&window, QPoint(0, 0)), page->size());
        if (!page->isVisible() || box.left() > bar.right() || box.top() < bar.top()) continue;
        ++pages;
        EXPECT_LE(bar.bottom(), box.top()) << page->title().toStdString();
    }
    EXPECT_GT(pages, 0);
}

INSTANTIATE_TEST_SUITE_P(Main, MainWindowTabs,
                         ::testing::Values(Window{
                             "main", []() -> forms::Form& { return *zomel::MainForm; }}),
                         ShotName);

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsFit, kWindows, ShotName);
INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsOnDark, kWindows, ShotName);

// The main window with three lines on show, each with its box and its height bar.
forms::Form& MainWithLines() {
    zomel::MainForm->txtZomelText(0).Let("Text", "FOG");
    zomel::MainForm->txtZomelText(1).Let("Text", "AHEAD");
    return *zomel::MainForm;
}

// The estimate with its column headers from the string table, as start-up reads them.
forms::Form& EstimateWithHeaders() {
    zomel::HdrDescription = forms::LoadResString(15000);
    zomel::HdrSellingPrice = forms::LoadResString(15001);
    zomel::HdrQuantity = forms::LoadResString(15002);
    zomel::HdrSubTotal = forms::LoadResString(15003);
    zomel::HdrPartNumber = forms::LoadResString(15007);
    return Loaded<zomel::frmOrder>();
}

// The model number window with its choices on show, as its menu brings them.
forms::Form& ModelChoices() {
    forms::Form& window = Loaded<zomel::frmModelNum>();
    window.ControlAs<forms::Menu>("mnuBuild").Click();
    return window;
}

// A screen reader tells every control of a window apart, and finds none showing that a
// person cannot see.
using ReadersTellControlsApart = WindowTextsFit;

TEST_P(ReadersTellControlsApart, EveryControlHasANameOfItsOwn) {
    forms::Form& form = GetParam().open();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(ReaderTree(*this->host.WindowOf(form)).Faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, ReadersTellControlsApart,
                         ::testing::Values(Window{"main", &MainWithLines},
                                           Window{"order", &EstimateWithHeaders},
                                           Window{"chooser", &Loaded<zomel::frmChooser>},
                                           Window{"modelnum", &Loaded<zomel::frmModelNum>},
                                           Window{"modelchoices", &ModelChoices},
                                           Window{"options", &Loaded<zomel::frmOptions>}),
                         ShotName);

}  // namespace
