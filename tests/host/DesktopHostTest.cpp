#include "host/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "tests/support/TempDir.h"

namespace {

class DesktopHostTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Director::get()->reset(); }
    HostOptions options() {
        HostOptions o;
        o.assets = TOVIK_ASSETS_DIR;
        o.data = dir.file("data");
        o.frames = 30;
        return o;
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
    }
    testing::internal::GetCapturedStdout();
    std::ofstream(dir.file("bad.txt")) << "2 jump\n";
    o.input = dir.file("bad.txt");
    EXPECT_NE(DesktopHost(o).run(), 0);
}

} // namespace
