/*
 * Tests the Qt views of up-down and scroll-bar controls by describing a window in JSON, showing it
 * through QtFixture and driving its widgets with mouse clicks and keys. UpDownViews builds each
 * test's window from kUpDownWindow in SetUp and finds the arrow buttons inside a control's widget.
 * It then checks the Change events UpDownWindow records against values stepped within Min and Max.
 * The scroll-bar test swaps in an application style that gives scroll-bar arrows no room, checks
 * that the bar still has both arrows, and then puts the earlier style back.
 */
#include <gtest/gtest.h>

#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/forms/RangeControl.h"
#include "tests/platform/qtview/QtFixture.h"

using namespace forms;

namespace {

// A window of two up-down controls that records their Change events with the new value.
class UpDownWindow : public Form {
public:
    // Each handler captures its control's name, so both controls write into one list in the order
    // their events arrive.
    UpDownWindow() : Form("frmUpDown") {
        for (const char* name : {"udDays", "udStep"})
            On(name, "Change", [this, name](Control& c, EventArgs&) {
                events.push_back(std::string(name) + " " +
                                 std::to_string(static_cast<UpDown&>(c).Value()));
            });
    }
    std::vector<std::string> events;
};

// udStep's 480 by 240 becomes the 32 by 16 pixel widget the second test expects, at fifteen units
// to a pixel, and Orientation 1 lays its arrows side by side.
const char* const kUpDownWindow = R"({
  "Name": "frmUpDown", "Caption": "Up-down", "Width": 4000, "Height": 2000,
  "Controls": [
    { "Type": "UpDown", "Name": "udDays", "Left": 120, "Top": 120, "Width": 255, "Height": 390,
      "Min": 10, "Max": 12, "Value": 11, "Increment": 1 },
    { "Type": "UpDown", "Name": "udStep", "Left": 600, "Top": 120, "Width": 480, "Height": 240,
      "Min": 0, "Max": 100, "Value": 50, "Increment": 5, "Orientation": 1 }
  ]
})";

class UpDownViews : public ::testing::Test {
protected:
    void SetUp() override {
        // The description is registered before ShowActive, so the shown window takes this layout
        // and these values.
        fx.Describe("frmUpDown", kUpDownWindow);
        fx.ShowActive(window);
    }

    // Searches the children of the control's widget for the tool button with that arrow, and
    // throws when none has it instead of returning a reference to nothing.
    QToolButton& Arrow(const char* name, Qt::ArrowType type) {
        QWidget& arrows = *fx.host.WidgetOf(window.ControlNamed(name));
        for (auto* button : arrows.findChildren<QToolButton*>())
            if (button->arrowType() == type) return *button;
        throw std::runtime_error("no such arrow");
    }
    void Click(const char* name, Qt::ArrowType type) {
        QTest::mouseClick(&Arrow(name, type), Qt::LeftButton);
    }
    using Events = std::vector<std::string>;

    QtFixture fx;
    // fx is declared before window, so it is constructed before Instance<UpDownWindow>() runs.
    UpDownWindow& window = Instance<UpDownWindow>();
};

// Starting from 11: up to 12, up refused at Max, down to 11, down to 10, down refused at Min.
TEST_F(UpDownViews, ArrowsStepTheValueWithinItsRange) {
    Click("udDays", Qt::UpArrow);
    Click("udDays", Qt::UpArrow);  // at Max: no step, no event
    Click("udDays", Qt::DownArrow);
    Click("udDays", Qt::DownArrow);
    Click("udDays", Qt::DownArrow);  // at Min
    EXPECT_EQ(window.events, (Events{"udDays 12", "udDays 11", "udDays 10"}));
    EXPECT_EQ(window.ControlAs<UpDown>("udDays").Value(), 10);
}

TEST_F(UpDownViews, AcrossTheArrowsPointSidewaysAndStepByTheIncrement) {
    QWidget& arrows = *fx.host.WidgetOf(window.ControlNamed("udStep"));
    EXPECT_EQ(arrows.size(), QSize(32, 16));
    QToolButton& left = Arrow("udStep", Qt::LeftArrow);
    QToolButton& right = Arrow("udStep", Qt::RightArrow);
    EXPECT_LT(left.geometry().x(), right.geometry().x());
    EXPECT_EQ(left.geometry().y(), right.geometry().y());
    Click("udStep", Qt::RightArrow);
    Click("udStep", Qt::LeftArrow);
    Click("udStep", Qt::LeftArrow);
    EXPECT_EQ(window.events, (Events{"udStep 55", "udStep 50", "udStep 45"}));
}

TEST_F(UpDownViews, AValueSetFromCodeRaisesOneChangeAndTheArrowsGoOnFromIt) {
    auto& days = window.ControlAs<UpDown>("udDays");
    QToolButton& up = Arrow("udDays", Qt::UpArrow);
    QToolButton& down = Arrow("udDays", Qt::DownArrow);
    EXPECT_LT(up.geometry().y(), down.geometry().y());
    // Going from 11 to 10 raises one Change, and the click then steps from the new value, 10 to
    // 11.
    days.SetValue(10);
    Click("udDays", Qt::UpArrow);
    EXPECT_EQ(window.events, (Events{"udDays 10", "udDays 11"}));
    // Hidden with the model, as the window's extra controls are.
    days.SetVisible(false);
    EXPECT_FALSE(fx.host.WidgetOf(days)->isVisible());
}

TEST_F(UpDownViews, TabGivesTheArrowsTheKeysWhichStepTheValue) {
    QWidget& days = *fx.host.WidgetOf(window.ControlNamed("udDays"));
    QWidget& step = *fx.host.WidgetOf(window.ControlNamed("udStep"));
    ASSERT_TRUE(days.hasFocus());  // the window's first control takes the keys
    QTest::keyClick(&days, Qt::Key_Up);
    QTest::keyClick(&days, Qt::Key_Down);
    // Starting from 11, Up gives 12 and Down gives 11; PageDown's ten steps would reach 1 but stop
    // at Min 10.
    QTest::keyClick(&days, Qt::Key_PageDown);  // ten steps, stopped at Min
    QTest::keyClick(&days, Qt::Key_Tab);
    ASSERT_TRUE(step.hasFocus());
    // Right on the sideways control steps up by its Increment, from 50 to 55.
    QTest::keyClick(&step, Qt::Key_Right);
    EXPECT_EQ(window.events, (Events{"udDays 12", "udDays 11", "udDays 10", "udStep 55"}));
}

}  // namespace

namespace {

// A desktop style that draws its scroll bars as bare sliders, as overlay scroll bars are.
class BareSliders : public QProxyStyle {
public:
    BareSliders() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_ScrollBar && (part == SC_ScrollBarAddLine || part == SC_ScrollBarSubLine))
            return {};
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

class BarWindow : public Form {
public:
    BarWindow() : Form("frmBar") {}
};

const char* const kScrollBarWindow = R"({
  "Name": "frmBar", "Caption": "Bar", "Width": 4000, "Height": 2000,
  "Controls": [
    { "Type": "HScrollBar", "Name": "hsbSize", "Left": 120, "Top": 120, "Width": 2500,
      "Height": 255, "Min": 6, "Max": 19, "Value": 10 }
  ]
})";

}  // namespace

TEST(ScrollBarViews, KeepArrowsToClickUnderAStyleThatDrawsNone) {
    QtFixture fx;
    // The style is saved by name and rebuilt with QStyleFactory at the end, because setStyle takes
    // ownership of the style it replaces.
    const QString saved = QApplication::style()->name();
    QApplication::setStyle(new BareSliders);
    fx.Describe("frmBar", kScrollBarWindow);
    Form& window = Instance<BarWindow>();
    fx.ShowActive(window);
    auto& bar = fx.WidgetOf<QScrollBar>(window.ControlNamed("hsbSize"));
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    // This asks the bar's own style rather than BareSliders directly, so it passes only when both
    // arrows still get a non-empty rectangle.
    for (auto arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_FALSE(
            bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar).isEmpty());
    window.Unload();
    QApplication::setStyle(QStyleFactory::create(saved));
}
