#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/desktop/WaylandDesktop.h"
#include "tests/support/TestEnvironment.h"

// The program on a Wayland desktop with Qt's Wayland platform, as many run it today: the
// compositor blends what a window draws by its opacity, and places windows by what they say of
// their owner and their size.
namespace {

const char* const kMainTitle = "VELDO ZOMELBuilder";
constexpr double kStartSeconds = 30;
// Lit LEDs of the preview, in the sign's amber.
const QColor kLitLed(255, 255, 0);

int PixelsOf(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

// The pixels that differ between two pictures of one size, and the first of them.
std::string Differences(const QImage& first, const QImage& second) {
    int count = 0;
    std::ostringstream said;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y), b = second.pixelColor(x, y);
            if (a == b) continue;
            if (count++ == 0)
                said << "at (" << x << ", " << y << ") " << a.name().toStdString() << " and "
                     << b.name().toStdString() << "; ";
        }
    said << count << " pixels differ";
    return count ? said.str() : "";
}

}  // namespace

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = WaylandDesktop::Missing(); !missing.empty())
            GTEST_SKIP() << missing << " (apt-get install sway swaybg grim wtype qt6-wayland): "
                         << "the tests on a Wayland desktop are skipped";
        desktop_ = std::make_unique<WaylandDesktop>(ZOMEL_PROGRAM);
        ASSERT_TRUE(desktop_->Ready()) << "sway did not start; it said:\n" << desktop_->Log();
    }

    WaylandWindow StartProgram() {
        desktop_->Start({desktop_->Program()}, Errors());
        auto main = FindWindow(*desktop_, kMainTitle, kStartSeconds);
        if (!main) throw std::runtime_error("the main window did not come up; " + Said());
        return *main;
    }
    // A message for the sign, typed into the first line.
    void TypeMessage(const WaylandWindow& main) {
        desktop_->Keys("HELLO");
        ASSERT_TRUE(Waited([&] { return PixelsOf(Picture(main), kLitLed) > 100; }))
            << "the preview did not show the message";
    }
    // The window titled `title` that the keys open, pressed in turn with a pause between:
    // once more, with a longer pause and after an Escape, should a key have overtaken a menu
    // that was still opening.
    std::optional<WaylandWindow> Opened(const std::vector<std::string>& keys,
                                        const std::string& title) {
        for (const char* pause : {" -s 300 ", " -s 1500 ", " -s 4000 "}) {
            std::string pressed;
            for (const std::string& key : keys)
                pressed += (pressed.empty() ? "" : pause) + key;
            desktop_->Keys(pressed);
            if (auto window = FindWindow(*desktop_, title, 5)) return window;
            desktop_->Keys("-k Escape");
        }
        return std::nullopt;
    }
    QImage Picture(const WaylandWindow& window) const {
        return desktop_->Picture().copy(window.inner);
    }
    static bool Waited(const std::function<bool()>& condition, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }
    std::string Errors() const { return env_.Root() + "program-errors.txt"; }
    // What the program said on its standard error: a sanitizer's report, Qt's complaints.
    std::string Said() const { return "the program said:\n" + TestEnvironment::ReadFile(Errors()); }

    TestEnvironment env_;
    std::unique_ptr<WaylandDesktop> desktop_;
};

// Every pixel the window draws is opaque: nothing of the desktop behind it shows through.
TEST_F(OnWayland, ThePreviewShowsTheSameColoursOnARedAndOnABlueDesktop) {
    WaylandWindow main = StartProgram();
    ASSERT_TRUE(desktop_->Background("#ff0000"));
    TypeMessage(main);
    const QImage onRed = Picture(main);
    ASSERT_TRUE(desktop_->Background("#0000ff"));
    // The text box's caret blinks: the pictures agree once it shows as it did.
    std::string differences;
    EXPECT_TRUE(
        Waited([&] { return (differences = Differences(onRed, Picture(main))).empty(); }, 5))
        << differences;
}

// A window another opens and owns floats over the main window at the size it asks for, as the
// message boxes do; it is not tiled beside it.
TEST_F(OnWayland, OwnedWindowsFloatOverTheMainWindowAtTheirDesignedSizes) {
    WaylandWindow main = StartProgram();
    TypeMessage(main);
    // Sign > Pricing Information, then the estimate's Options button.
    auto estimate = Opened({"-M alt -k s -m alt", "-k p"}, "Estimated Retail Pricing Information");
    ASSERT_TRUE(estimate.has_value()) << Said();
    auto options = Opened({"-M alt -k t -m alt"}, "Sign Options");
    ASSERT_TRUE(options.has_value()) << Said();
    auto mainNow = FindWindow(*desktop_, kMainTitle, 5);
    ASSERT_TRUE(mainNow.has_value());
    main = *mainNow;
    // The descriptions' sizes, with the frame, in twips: the window inside the frame sway draws.
    const auto expectDesigned = [&](const WaylandWindow& window, int width, int height,
                                    const char* name) {
        EXPECT_TRUE(window.floating) << name;
        EXPECT_TRUE(main.inner.contains(window.inner)) << name;
        EXPECT_LE(window.inner.width(), width / 15) << name;
        EXPECT_GE(window.inner.width(), width / 15 - 16) << name;
        EXPECT_LE(window.inner.height(), height / 15) << name;
        EXPECT_GE(window.inner.height(), height / 15 - 48) << name;
    };
    expectDesigned(*estimate, 13920, 7560, "the estimate");
    expectDesigned(*options, 10080, 7200, "the options tree");
    // Both close with Escape; then View > Photo Gallery.
    for (const char* title : {"Sign Options", "Estimated Retail Pricing Information"}) {
        desktop_->Keys("-k Escape");
        ASSERT_TRUE(Waited([&] { return !FindWindow(*desktop_, title, 0); })) << title;
    }
    auto gallery = Opened({"-M alt -k v -m alt", "-k p"}, "Photo Gallery");
    ASSERT_TRUE(gallery.has_value()) << Said();
    expectDesigned(*gallery, 8400, 5700, "the gallery");
}
