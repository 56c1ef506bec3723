#include "host/DesktopHost.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/Credits.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/Touch.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"
#include "tests/support/CommonSingletons.h"

namespace {

// Claims every touch and notes how each one ends.
struct Finger : eng::Layer {
    bool touchBegan(eng::Touch*) override { return true; }
    void touchEnded(eng::Touch* t) override { ends.push_back("ended " + std::to_string(t->getId())); }
    void touchCancelled(eng::Touch* t) override { ends.push_back("cancelled " + std::to_string(t->getId())); }
    std::vector<std::string> ends;
};

class DesktopHostTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::TouchDispatcher::get()->removeAllDelegates();
        eng::Director::get()->reset();
        deleteCommonSingletons();
    }
    HostOptions options() {
        HostOptions o;
        o.assets = TOVIK_ASSETS_DIR;
        o.data = dir.file("data");
        o.frames = 30;
        return o;
    }
    HostOptions withInput(const std::string& script) {
        std::ofstream(dir.file("input.txt")) << script;
        HostOptions o = options();
        o.input = dir.file("input.txt");
        return o;
    }
    // The exit code, with the summary line kept off the test's output.
    static int runQuietly(DesktopHost& host) {
        testing::internal::CaptureStdout();
        const int code = host.run();
        testing::internal::GetCapturedStdout();
        return code;
    }
    TempDir dir;
};

const std::string kSwipeScript = TOVIK_SOURCE_DIR "/scripts/input/swipe-up.txt";

// The host's arguments as the play command gives them, without the user's own.
std::string playCommandArguments() {
    const std::string text = readFile(TOVIK_SOURCE_DIR "/scripts/play");
    const std::string program = "build/host/tovik-desktop ";
    const size_t begin = text.find(program);
    if (begin == std::string::npos) return "";
    std::string arguments;
    for (size_t at = begin + program.size(); at < text.size() && text[at] != '\n'; ++at) {
        if (text.compare(at, 2, "\\\n") == 0) ++at; // a continued line
        else arguments += text[at];
    }
    const size_t own = arguments.find("\"$@\"");
    return own == std::string::npos ? arguments : arguments.substr(0, own);
}

// The fish is known by its belly, at the middle of each frame of the leap: their corners are clear.
bool showsAny(eng::Image& image, const Box& box, const std::vector<std::string>& sprites) {
    for (const std::string& sprite : sprites)
        if (showsColour(image, box, spriteColour("GuiAtlas_start_summer", sprite, 0.5f, 0.5f))) return true;
    return false;
}

// As a new user tries it: the splash's images one after the other, the start screen, the fish's leap out of
// its bowl once the player has swiped, then the game scene.
TEST_F(DesktopHostTest, ThePlayCommandShowsTheSplashTheLeapAndTheGame) {
    const std::string arguments = playCommandArguments();
    ASSERT_NE(arguments.find("--autoplay"), std::string::npos) << arguments;
    const std::string shots = dir.file("shots");
    // Later options win: the run keeps its folders to the test and is shorter.
    const int frames = 720, every = 30;
    const Launch run = launch(arguments + " --assets " + kShippedRiver + " --data " + dir.file("data") +
                              " --shots " + shots + " --frames " + std::to_string(frames) + " --shot-every " +
                              std::to_string(every));
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    const struct Shot {
        const char* file;
        uint8_t r, g, b;
    } expected[] = {
        {"frame_000060.png", 24, 36, 96},    // the publisher's image
        {"frame_000180.png", 20, 120, 90},   // the first logo
        {"frame_000300.png", 20, 120, 90},   // the second logo
        {"frame_000420.png", 255, 225, 90}, // the start screen's sun
    };
    for (const Shot& shot : expected) {
        eng::Image image;
        const uint8_t* p = pixelOf(image, shots + "/" + shot.file, 320, 200);
        ASSERT_NE(p, nullptr) << shot.file;
        EXPECT_NEAR(p[0], shot.r, 3) << shot.file;
        EXPECT_NEAR(p[1], shot.g, 3) << shot.file;
        EXPECT_NEAR(p[2], shot.b, 3) << shot.file;
    }
    // After the splash the fish leaps above the bowl, then leaves the screen for the river.
    const std::vector<std::string> leap = spriteNames("GuiAtlas_start_summer", "Start menu/fish_jump_0");
    ASSERT_FALSE(leap.empty());
    const Box aboveTheBowl{240, 380, 400, 560};
    int leapAt = -1, waterAt = -1;
    for (int f = 420; f <= frames; f += every) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%06d.png", f);
        eng::Image image;
        ASSERT_TRUE(loadShot(image, shots + name)) << name;
        if (leapAt < 0 && showsAny(image, aboveTheBowl, leap)) leapAt = f;
        const uint8_t* p = pixelAt(image, 220, 400);
        // The river's blue, deeper than the start screen's sky.
        if (leapAt > 0 && waterAt < 0 && p[2] > p[0] + 130 && p[2] > p[1]) waterAt = f;
    }
    EXPECT_GE(leapAt, 420) << "the leap";
    EXPECT_GT(waterAt, leapAt) << "the river after the leap";
}

// Played whole, as the README gives it, on a fresh data folder: through the tutorial to a run that ends, the
// score page after it, and the next run on the river.
TEST_F(DesktopHostTest, ThePlayCommandPlaysOnToTheScorePageAndASecondRun) {
    const std::string shots = dir.file("shots");
    const Launch run = launch(playCommandArguments() + " --assets " + kShippedRiver + " --data " + dir.file("data") +
                              " --shots " + shots);
    ASSERT_EQ(run.code, 0) << run.out;
    const std::vector<std::string> files = fileNames(shots);
    const auto scorePage = [&](const std::string& file) {
        eng::Image image;
        return loadShot(image, shots + "/" + file) && near(pixelAt(image, 320, 85), Rgb{107, 184, 203}, 4);
    };
    EXPECT_NE(std::find_if(files.begin(), files.end(), scorePage), files.end()) << "no score page";
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_GT(summaryValue(run.out, "metres"), 0) << run.out; // swimming again, outside the tutorial
    ASSERT_TRUE(eng::Store::get()->open(dir.file("data")));
    EXPECT_GE(eng::Store::get()->getInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", 0), 1);
    eng::Store::get()->close();
}

TEST_F(DesktopHostTest, WithoutASwipeTheLaunchWaitsOnTheStartScreen) {
    const Launch splash = launch("--data " + dir.file("a") + " --frames 300");
    EXPECT_EQ(summaryScene(splash.out), "splash") << splash.out;
    const Launch start = launch("--data " + dir.file("b") + " --frames 500");
    EXPECT_EQ(summaryScene(start.out), "start") << start.out;
    EXPECT_EQ(summaryValue(start.out, "metres"), 0);
    EXPECT_EQ(summaryValue(start.out, "stars"), 0);
    EXPECT_EQ(summaryValue(start.out, "points"), 0);
}

// A data folder that stores the tutorial as done loads the first checkpoint's river instead.
TEST_F(DesktopHostTest, AfterTheTutorialASwipeStartsTheFirstCheckpoint) {
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    const Launch run = launch("--data " + data + " --frames 1000 --input " + kSwipeScript);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_GT(summaryValue(run.out, "metres"), 0) << run.out;
}

// With the tutorial done, the fish steered out of its clear lane dies on the first checkpoint's river, the
// continue offer runs out, and the game-over menu counts the run's points up on the score page.
TEST_F(DesktopHostTest, AFishSteeredAmongTheRiversObjectsDiesAndTheScorePageCountsItsPoints) {
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    const std::string shots = dir.file("shots");
    const int frames = 3400, every = 20;
    const Launch run = launch("--data " + data + " --frames " + std::to_string(frames) + " --shot-every " +
                              std::to_string(every) + " --shots " + shots + " --input " + inputScript("swipe-then-steer-right.txt"));
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_GT(summaryValue(run.out, "points"), 0) << run.out;

    // The score page shows when its box (the generated beige, above the titles) is at the middle of the screen.
    // It counts first, then celebrates the first run's hi-score with its label under the number.
    std::vector<bool> hiScore;
    for (int f = every; f <= frames; f += every) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%06d.png", f);
        eng::Image image;
        const uint8_t* box = pixelOf(image, shots + name, 282, 287);
        if (!box || std::abs(box[0] - 79) > 4 || std::abs(box[1] - 117) > 4 || std::abs(box[2] - 163) > 4) continue;
        bool label = false;
        for (int y = 225; y < 255 && !label; ++y)
            for (int x = 40; x < 440 && !label; ++x) {
                const uint8_t* p = image.pixel(x, y);
                label = std::abs(p[0] - 252) < 6 && std::abs(p[1] - 178) < 6 && std::abs(p[2] - 76) < 6;
            }
        hiScore.push_back(label);
    }
    ASSERT_GE(hiScore.size(), 2u) << "the score page in two shots at least";
    EXPECT_FALSE(hiScore.front()) << "counting";
    EXPECT_TRUE(hiScore.back()) << "counted";
}

// From the start screen's shop button to the get-stars page, then one page back to the shop.
TEST_F(DesktopHostTest, TheShopButtonOpensTheGetStarsPageAndASwipeTurnsToTheShop) {
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    const std::string shots = dir.file("shots");
    const Launch run = launch("--data " + data + " --frames 1050 --shot-every 150 --shots " + shots + " --input " +
                              TOVIK_SOURCE_DIR "/scripts/input/shop-pages.txt");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;

    const std::string screens = std::string(TOVIK_ASSETS_DIR) + "/../screens";
    std::filesystem::create_directories(screens);
    const struct Shot {
        const char* frame;
        const char* kept;
        const char* sprite; // shown at the point
        int x, y;           // from the top-left
    } expected[] = {
        {"frame_000900.png", "host_get_stars_page.png", "score menu/box_beige", 120, 340},
        {"frame_001050.png", "host_shop_page.png", "shop menu/btn_getstars", 120, 270},
    };
    for (const Shot& shot : expected) {
        SCOPED_TRACE(shot.kept);
        const std::string file = shots + "/" + shot.frame;
        std::filesystem::copy_file(file, screens + "/" + shot.kept, std::filesystem::copy_options::overwrite_existing);
        const Rgb colour = spriteColour("GuiAtlas_ingame", shot.sprite, 0.2f, 0.9f);
        eng::Image image;
        const uint8_t* p = pixelOf(image, file, shot.x, shot.y);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(near(p, colour, 5));
    }
}

TEST_F(DesktopHostTest, WithoutAJavaVmTheCreditsReadTheHostsVersion) {
    HostOptions o = options();
    o.frames = 1;
    o.draw = false;
    DesktopHost host(o);
    ASSERT_EQ(runQuietly(host), 0);
    EXPECT_EQ(Credits::I()->getLine(0), "Brindlemoor v." TOVIK_VERSION);
    delete Credits::I();
}

TEST_F(DesktopHostTest, RefusesToStartWithoutWritableDataOrAssets) {
    std::ofstream(dir.file("plain-file")) << "x";
    HostOptions unwritable = options();
    unwritable.data = dir.file("plain-file") + "/data";
    EXPECT_NE(DesktopHost(unwritable).run(), 0);
    HostOptions noAssets = options();
    noAssets.assets = dir.file("nowhere");
    EXPECT_NE(DesktopHost(noAssets).run(), 0);
    HostOptions noSoundLog = options();
    noSoundLog.sounds = dir.file("plain-file") + "/sounds.txt";
    EXPECT_NE(DesktopHost(noSoundLog).run(), 0);
}

TEST_F(DesktopHostTest, ReplaysInputAndDrawsNoFramesInTheBackground) {
    std::ofstream(dir.file("input.txt")) << "2 down 0 10 10\n3 up 0 10 10\n5 background\n15 foreground\n20 back\n";
    HostOptions o = options();
    o.input = dir.file("input.txt");
    testing::internal::CaptureStdout();
    {
        DesktopHost host(o);
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(eng::Director::get()->getFrameCount(), 20u); // 30 frames, 10 of them in the background
        EXPECT_EQ(host.framesShown(), 20); // each drawn frame ended as a display would
    }
    testing::internal::GetCapturedStdout();
    std::ofstream(dir.file("bad.txt")) << "2 jump\n";
    o.input = dir.file("bad.txt");
    EXPECT_NE(DesktopHost(o).run(), 0);
}

TEST_F(DesktopHostTest, TouchesStillDownWhenTheHostStopsAreCancelled) {
    Finger* finger = new Finger();
    eng::TouchDispatcher::get()->addTargetedDelegate(finger, 0, true);
    DesktopHost host(withInput("2 down 0 10 10\n3 down 1 20 20\n4 up 0 10 10\n6 down 2 30 30\n"));
    EXPECT_EQ(runQuietly(host), 0);
    EXPECT_EQ(eng::TouchDispatcher::get()->liveTouchCount(), 0u);
    EXPECT_EQ(finger->ends, (std::vector<std::string>{"ended 0", "cancelled 1", "cancelled 2"}));
    eng::TouchDispatcher::get()->removeAllDelegates();
    finger->release();
}

} // namespace
