#include "host/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/GameSettings.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Store.h"
#include "tests/support/SoundStack.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Touch.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/support/TempDir.h"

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

// The program on its own, as a first launch: its exit code and its standard output.
struct Launch {
    int code;
    std::string out;
};

Launch launch(const std::string& arguments) {
    const std::string command =
        std::string(TOVIK_HOST_PROGRAM) + " --assets " + TOVIK_ASSETS_DIR + " " + arguments + " 2>/dev/null";
    Launch result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The summary's value for `key`, or -1 when it is missing.
long summaryValue(const std::string& out, const std::string& key) {
    const size_t at = out.find("tovik-desktop: frames=");
    if (at == std::string::npos) return -1;
    const size_t k = out.find(" " + key + "=", at);
    if (k == std::string::npos) return -1;
    return std::atol(out.c_str() + k + key.size() + 2);
}

std::string summaryScene(const std::string& out) {
    const size_t k = out.find("scene=");
    return k == std::string::npos ? "" : out.substr(k + 6, out.find(' ', k) - k - 6);
}

const uint8_t* pixelOf(eng::Image& image, const std::string& file, int x, int y) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!image.loadPng(bytes)) return nullptr;
    return image.pixel(x, y);
}

const std::string kSwipeScript = TOVIK_SOURCE_DIR "/scripts/input/swipe-up.txt";

// The splash's images one after the other, the start screen, and after the scripted swipe the game scene.
TEST_F(DesktopHostTest, AFirstLaunchShowsTheSplashAndASwipeStartsTheGame) {
    const std::string shots = dir.file("shots");
    const Launch run = launch("--data " + dir.file("data") + " --frames 700 --shot-every 60 --shots " + shots +
                              " --input " + kSwipeScript);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_EQ(summaryValue(run.out, "frames"), 700);
    const struct Shot {
        const char* file;
        uint8_t r, g, b;
    } expected[] = {
        {"frame_000060.png", 24, 36, 96},  // the publisher's image
        {"frame_000180.png", 20, 120, 90}, // the first logo
        {"frame_000300.png", 20, 120, 90}, // the second logo
        {"frame_000420.png", 185, 191, 200}, // the start screen's sun
    };
    for (const Shot& shot : expected) {
        eng::Image image;
        const uint8_t* p = pixelOf(image, shots + "/" + shot.file, 320, 200);
        ASSERT_NE(p, nullptr) << shot.file;
        EXPECT_NEAR(p[0], shot.r, 3) << shot.file;
        EXPECT_NEAR(p[1], shot.g, 3) << shot.file;
        EXPECT_NEAR(p[2], shot.b, 3) << shot.file;
    }
    // The river's water in the game scene.
    eng::Image image;
    const uint8_t* water = pixelOf(image, shots + "/frame_000660.png", 220, 400);
    ASSERT_NE(water, nullptr);
    EXPECT_GT(water[2], water[0] + 60);
    EXPECT_GT(water[2], water[1]);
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
    std::filesystem::create_directories(data);
    ASSERT_TRUE(eng::Store::get()->open(data));
    GameSettings::Instance()->Tutorial = false;
    delete GameSettings::Instance();
    deleteSoundStack();
    eng::Store::get()->close();
    const Launch run = launch("--data " + data + " --frames 1000 --input " + kSwipeScript);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_GT(summaryValue(run.out, "metres"), 0) << run.out;
}

TEST_F(DesktopHostTest, RefusesToStartWithoutWritableDataOrAssets) {
    std::ofstream(dir.file("plain-file")) << "x";
    HostOptions unwritable = options();
    unwritable.data = dir.file("plain-file") + "/data";
    EXPECT_NE(DesktopHost(unwritable).run(), 0);
    HostOptions noAssets = options();
    noAssets.assets = dir.file("nowhere");
    EXPECT_NE(DesktopHost(noAssets).run(), 0);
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
