#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/Image.h"
#include "runtime/engine/Store.h"
#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

namespace {

// Runs of the whole game in the host, driven by the committed input scripts. The points checked lie clear
// of the generated sprites' frames and labels where the layout puts them on the default 640 x 960 view.
class HostScriptedRunTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Store::get()->close(); }
    Launch play(const std::string& script, int frames) {
        return launch("--data " + dir.file("data") + " --frames " + std::to_string(frames) +
                      " --shot-every 10 --shots " + shots() + " --input " + inputScript(script));
    }
    std::string shots() const { return dir.file("shots"); }
    std::string shot(int frame) const {
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
        return shots() + name;
    }
    TempDir dir;
};

TEST_F(HostScriptedRunTest, ThePauseButtonShowsThePauseMenuAndPlayCountsDown) {
    const Launch run = play("pause-then-play.txt", 380);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    const Rgb goalsTab = spriteColour("GuiAtlas_ingame", "top menu/topmenu_goals");
    const Rgb playButton = spriteColour("GuiAtlas_ingame", "score menu/btn_play");
    const Rgb headStart = spriteColour("GuiAtlas_ingame", "score menu/btn_headstart_state1");
    eng::Image image;
    // Playing: no menu yet; the pause button is tapped at frame 180.
    ASSERT_TRUE(loadShot(image, shot(170)));
    EXPECT_FALSE(near(pixelAt(image, 240, 75), goalsTab));
    // The pause menu on the goals page: only play is lit.
    ASSERT_TRUE(loadShot(image, shot(200)));
    EXPECT_TRUE(near(pixelAt(image, 240, 75), goalsTab)) << "the goals tab in the middle";
    EXPECT_TRUE(near(pixelAt(image, 210, 900), playButton)) << "the play button, left of its caption";
    EXPECT_TRUE(near(pixelAt(image, 40, 930), halved(headStart))) << "the head start greyed";
    // Play (tapped at frame 220) counts 3, 2, 1 down in the middle of the screen.
    const int digits[] = {3, 2, 1};
    int firstShown[3] = {0, 0, 0};
    for (int frame = 200; frame <= 380; frame += 10) {
        ASSERT_TRUE(loadShot(image, shot(frame))) << frame;
        for (int i = 0; i < 3; ++i) {
            const Rgb digit = spriteColour("GuiAtlas_ingame", "countdown/counter_" + std::to_string(digits[i]));
            if (!firstShown[i] && showsColour(image, Box{240, 400, 400, 600}, digit)) firstShown[i] = frame;
        }
    }
    EXPECT_GT(firstShown[0], 220);
    EXPECT_GT(firstShown[1], firstShown[0]);
    EXPECT_GT(firstShown[2], firstShown[1]);
}

TEST_F(HostScriptedRunTest, TheBackKeyClosesTheOpenCurtainAndThenAsksToQuit) {
    const Launch run = play("options-back-back.txt", 110);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "start") << run.out;
    const Rgb curtain = spriteColour("GuiAtlas_start_summer", "Start menu/options_container");
    eng::Image image;
    ASSERT_TRUE(loadShot(image, shot(10)));
    const uint8_t* p = pixelAt(image, 30, 600);
    ASSERT_NE(p, nullptr);
    const Rgb closed{p[0], p[1], p[2]};
    EXPECT_FALSE(near(p, curtain));
    // Opened by the options button at frame 20.
    ASSERT_TRUE(loadShot(image, shot(50)));
    EXPECT_TRUE(near(pixelAt(image, 30, 600), curtain)) << "the curtain open";
    // The first back key, at frame 60, closes it.
    ASSERT_TRUE(loadShot(image, shot(90)));
    EXPECT_TRUE(near(pixelAt(image, 30, 600), closed)) << "the curtain closed";
    // The second, at frame 100, shows the quit dialog over its overlay.
    ASSERT_TRUE(loadShot(image, shot(110)));
    EXPECT_TRUE(near(pixelAt(image, 320, 393), imageColour("android_quit_box.png", 200, 60))) << "the quit box";
    EXPECT_TRUE(near(pixelAt(image, 320, 100), imageColour("android_quit_overlay.png", 5, 5))) << "the overlay";
}

TEST_F(HostScriptedRunTest, TenJumpsInOneRunAccomplishTheJumpMission) {
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    const Launch run = launch("--data " + data + " --frames 870 --input " + inputScript("ten-jumps.txt"));
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    ASSERT_TRUE(eng::Store::get()->open(data));
    EXPECT_TRUE(eng::Store::get()->getBool("MissionControllerMISSIONKEY_60", false));
}

} // namespace
