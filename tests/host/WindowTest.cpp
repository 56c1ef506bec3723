#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <ostream>
#include <string>

#include "runtime/engine/Image.h"
#include "runtime/engine/Store.h"
#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WindowKeys.h"

namespace {

const char kScript[] = "window-start-pause-close.txt";
const int kClosedAt = 260;

std::string shotName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
    return name;
}

// Whether the two pictures agree in every colour channel within a few units (drawing into a window's
// framebuffer or an off-screen one rounds a little differently), sampled every other pixel.
bool samePicture(eng::Image& a, eng::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]) > 4) return false;
    return true;
}

struct Screen {
    const char* what;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.what << " " << s.width << "x" << s.height; }

// The committed script in a window under a display of its own: the script's events reach the host as
// the window's mouse, finger, key and window events. A display shorter than the game shrinks the window,
// never the game's picture.
class WindowTest : public ::testing::TestWithParam<Screen> {
protected:
    void TearDown() override { eng::Store::get()->close(); }
    Launch play(const std::string& name, const std::string& extra) {
        return launch("--data " + dir.file(name + "-data") + " --frames 400 --shot-every 20 --shots " +
                      dir.file(name + "-shots") + " --input " + inputScript(kScript) + " " + extra);
    }
    TempDir dir;
};

TEST_P(WindowTest, ADragStartsTheRunEscapePausesItAndClosingKeepsTheStore) {
    const Launch headless = play("headless", "");
    ASSERT_EQ(headless.code, 0) << headless.err;
    Launch windowed;
    {
        VirtualDisplay display(GetParam().width, GetParam().height);
        ASSERT_TRUE(display.ready()) << display.error();
        windowed = play("window", "--window --audio silent");
    }
    ASSERT_EQ(windowed.code, 0) << windowed.err;
    // Closed before the frame limit, on the running game's pause page.
    EXPECT_EQ(summaryValue(windowed.out, "frames"), kClosedAt) << windowed.out;
    EXPECT_EQ(summaryScene(windowed.out), "game") << windowed.out;
    const std::vector<std::string> items{"InventoryDIVODUVIV_INVENTORYSIT_7", "InventoryDIVODUVIV_INVENTORYSIT_10"};
    for (const auto& [key, value] : storedInts(dir.file("window-data"), items))
        EXPECT_EQ(value, 1) << key << " was stored by the run and is kept";

    const Rgb goalsTab = spriteColour("GuiAtlas_ingame", "top menu/topmenu_goals");
    eng::Image window, plain;
    ASSERT_TRUE(loadShot(window, dir.file("window-shots") + shotName(180)));
    EXPECT_FALSE(near(pixelAt(window, 240, 75), goalsTab)) << "no pause page before Escape";
    ASSERT_TRUE(loadShot(window, dir.file("window-shots") + shotName(240)));
    EXPECT_TRUE(near(pixelAt(window, 240, 75), goalsTab)) << "the pause page's goals tab after Escape";
    for (int frame = 20; frame <= kClosedAt; frame += 40) {
        ASSERT_TRUE(loadShot(window, dir.file("window-shots") + shotName(frame))) << frame;
        ASSERT_TRUE(loadShot(plain, dir.file("headless-shots") + shotName(frame))) << frame;
        EXPECT_EQ(window.width(), 640);
        EXPECT_TRUE(samePicture(window, plain)) << "frame " << frame << " as headless";
    }
}

// Whether the picture is one colour within a few units over the square of `side` pixels around the point.
bool flatAround(eng::Image& image, int x, int y, int side) {
    for (int dy = -side / 2; dy <= side / 2; ++dy)
        for (int dx = -side / 2; dx <= side / 2; ++dx)
            for (int c = 0; c < 3; ++c)
                if (std::abs(image.pixel(x + dx, y + dy)[c] - image.pixel(x, y)[c]) > 4) return false;
    return true;
}

// What the display shows: the window's picture, read from the X server while the pause page is up, is the
// game's frame the right way up and in its own colours, shrunk with the window where it was.
TEST_P(WindowTest, ShowsTheGamesFrameTheRightWayUp) {
    VirtualDisplay display(GetParam().width, GetParam().height);
    ASSERT_TRUE(display.ready()) << display.error();
    auto run = std::async(std::launch::async, [&] {
        return launch("--data " + dir.file("data") + " --window --audio silent --no-jvm --frames 700 --shot-every 600 "
                      "--shots " + dir.file("shots") + " --input " + inputScript("window-pause-held.txt"));
    });
    const Rgb goalsTab = spriteColour("GuiAtlas_ingame", "top menu/topmenu_goals");
    WindowKeys desktop;
    ASSERT_TRUE(desktop.ready());
    eng::Image shown;
    bool paused = false;
    while (!paused && run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        shown = desktop.picture("Tovik");
        const float f = shown.width() / 640.f;
        paused = !shown.empty() && near(pixelAt(shown, std::lround(240 * f), std::lround(75 * f)), goalsTab);
    }
    const Launch ran = run.get();
    ASSERT_EQ(ran.code, 0) << ran.err;
    ASSERT_TRUE(paused) << "the window never showed the pause page's goals tab at its top";
    const float f = shown.width() / 640.f;
    EXPECT_FALSE(near(pixelAt(shown, std::lround(240 * f), std::lround(885 * f)), goalsTab)) << "upside down";
    eng::Image frame;
    ASSERT_TRUE(loadShot(frame, dir.file("shots") + shotName(600)));
    // The tab bar at the top and the buttons at the bottom; the tutorial's prompt moves in between.
    int compared = 0;
    for (int y : {20, 60, 820, 860, 900, 940})
        for (int x = 20; x < 640; x += 40) {
            if (!flatAround(frame, x, y, 9)) continue;
            ++compared;
            const uint8_t* p = frame.pixel(x, y);
            EXPECT_TRUE(near(pixelAt(shown, std::lround(x * f), std::lround(y * f)), Rgb{p[0], p[1], p[2]}))
                << "at " << x << "," << y << " the window shows the frame's colour";
        }
    EXPECT_GT(compared, 20);
}

// The variable unset, or set, while it lives; as before afterwards.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old, had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentValue() { had ? setenv(name, before.c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::string before;
    bool had = false;
};

// With no display SDL falls back to a driver that shows nothing: the host says so in one line and stops,
// unless that driver is asked for by name.
TEST(WindowWithoutADisplayTest, SaysSoAndStopsUnlessTheInvisibleDriverIsAskedFor) {
    TempDir dir;
    const EnvironmentValue noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr);
    for (const char* driver : {static_cast<const char*>(nullptr), "offscreen"}) {
        const EnvironmentValue asked("SDL_VIDEODRIVER", driver);
        const Launch run = launch("--window --audio silent --frames 3 --data " + dir.file("data"));
        const bool named = driver != nullptr;
        EXPECT_EQ(run.code == 0, named) << run.err;
        EXPECT_EQ(run.err.find("no display") != std::string::npos, !named) << run.err;
        if (named) {
            EXPECT_EQ(summaryValue(run.out, "frames"), 3) << run.out;
        }
    }
    eng::Store::get()->close();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTest,
                         ::testing::Values(Screen{"fits", 1280, 1100}, Screen{"shorter", 1280, 700}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.what); });

} // namespace
