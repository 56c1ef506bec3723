#include "host/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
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

TEST_F(DesktopHostTest, RunsHeadlessAndShootsTheLogo) {
    HostOptions o = options();
    o.shots = dir.file("shots");
    o.shotEvery = 10;
    testing::internal::CaptureStdout();
    EXPECT_EQ(DesktopHost(o).run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("frames=30"), std::string::npos) << out;
    for (const char* shot : {"frame_000010.png", "frame_000020.png", "frame_000030.png"})
        EXPECT_TRUE(std::filesystem::exists(o.shots + "/" + shot)) << shot;

    eng::Image frame;
    std::ifstream in(o.shots + "/frame_000030.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(frame.loadPng(bytes));
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 960);
    // The logo's green field fills the screen away from its title.
    const uint8_t* p = frame.pixel(320, 200);
    EXPECT_NEAR(p[0], 20, 3);
    EXPECT_NEAR(p[1], 120, 3);
    EXPECT_NEAR(p[2], 90, 3);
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
