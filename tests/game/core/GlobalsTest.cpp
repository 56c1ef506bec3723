#include "game/core/Globals.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "runtime/engine/View.h"
#include "tests/support/EngineFixture.h"

namespace {

// The screen values are cached for the life of the process, so each surface is looked at
// in a child process of its own.
class GlobalsTest : public EngineFixture {
protected:
    void TearDown() override {
        delete Globals::I();
        EngineFixture::TearDown();
    }
};

struct SurfaceCase {
    float width, height, wh, zeroDelta;
};

void checkSurface(const SurfaceCase& c) {
    eng::View::shared()->setFrameSize(c.width, c.height);
    Globals* g = Globals::I();
    bool ok = g->getScreenWidth() == c.width && g->getScreenHeight() == c.height && g->getScreenWH() == c.wh &&
              std::fabs(g->getZeroDelta() - c.zeroDelta) < 1e-5f && g->getScreenCenter() == eng::Point(c.width / 2, c.height / 2) &&
              g->getDefaultResolution().x == c.width && g->getDefaultResolution().y == c.height &&
              g->getOneLineOfTextSize().y == c.height * 0.1f && g->isHd() && g->getTileSize() == 64.f;
    // The size is read once: a later surface does not change what the game sees.
    eng::View::shared()->setFrameSize(100, 100);
    ok = ok && g->getScreenWH() == c.wh && g->getScreenWidth() == c.width;
    std::exit(ok ? 0 : 1);
}

TEST_F(GlobalsTest, ScreenValuesOfA640x960And480x320Surface) {
    EXPECT_EXIT(checkSurface({640, 960, 800, 6.4f}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(checkSurface({480, 320, 400, 4.8f}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(checkSurface({300, 200, 250, 3.f}), ::testing::ExitedWithCode(0), ""); // narrow screens are HD too
}

TEST_F(GlobalsTest, LoadSoundHackIsOneShot) {
    Globals* g = Globals::I();
    EXPECT_FALSE(g->getLoadSoundHack());
    g->setLoadSoundHack();
    EXPECT_TRUE(g->getLoadSoundHack());
    EXPECT_FALSE(g->getLoadSoundHack());
}

TEST_F(GlobalsTest, FreshStateAndDeviceFlags) {
    Globals* g = Globals::I();
    EXPECT_EQ(g->get_fps_ajustment_factor(), 1.f);
    EXPECT_EQ(g->getActiveLayer(), nullptr);
    EXPECT_EQ(g->getDebugStr(), "NOT SET");
    EXPECT_FALSE(g->isSimulator() || g->getIsIpad() || g->getIsIphone5() || g->getLowMemDevice() ||
                 g->hack_is_ipad_retina());
    g->setIsHd(false);
    EXPECT_TRUE(g->isHd());
    EXPECT_EQ(g->getTileSize(), 64.f);
}

} // namespace
