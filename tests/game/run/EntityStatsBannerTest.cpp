/*
 * Checks the banner shown at the start of a run: its texts, its layout and how long it lives. The
 * banner is spawned through the entity controller and read back from the GUI tree, where it hangs
 * in a holder added after the host's own controls. Its texts depend on the state of the session
 * and advent singletons, which the tests set before spawning. Its position follows the layer, so
 * moving the layer and updating the controller is enough to carry it off the screen.
 */
#include "game/run/EntityStatsBanner.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/missions/Stats.h"
#include "game/run/EntityController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Layer.h"
#include "tests/game/run/RunFixture.h"

namespace {

class EntityStatsBannerTest : public RunFixture {
protected:
    static Entity* spawnBanner() {
        return EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_STATS_BANNER, 0, "", 0, 0, 0, 0, 0);
    }
    // The host's controls fill the indexes below kHostControls, so this is the first control added
    // after them. It finds the banner's holder when no other control was added earlier.
    GUIControl* bannerHolder() { return guiRoot()->Children.Get(kHostControls); }
};

TEST_F(EntityStatsBannerTest, TextsOfARegularRunAnAdventDayAndATournament) {
    SessionController::I()->setTutorialActive(false);
    Stats::I()->mBestPoints = 1234;
    spawnBanner();
    // The texts come in label and value pairs, and the score is written with a thousands comma.
    EXPECT_EQ(textsUnder(guiRoot()), (std::vector<std::string>{"RANK ", "1", "HI-SCORE", "1,234"}));
    // Removed before the next one is spawned, as textsUnder collects from the whole tree and would
    // list both banners.
    EntityController::I()->request_destroyAll();

    XmasController::I()->setActive(true);
    XmasController::I()->set_xmas_day(XMAS_DAY::FIRST);
    const std::string title = XmasDef::I()->getDayDef(XMAS_DAY::FIRST)->getTitleA();
    // With an empty title the comparison below would pass without showing that the day's title was
    // used.
    EXPECT_FALSE(title.empty());
    spawnBanner();
    EXPECT_EQ(textsUnder(guiRoot()), (std::vector<std::string>{title, "", "Challenge", ""}));
    EntityController::I()->request_destroyAll();

    // Advent mode is switched off first, so the tournament texts are checked with just one special
    // mode active.
    XmasController::I()->setActive(false);
    SessionController::I()->setNextpeerSessionActive(true);
    spawnBanner();
    EXPECT_EQ(textsUnder(guiRoot()), (std::vector<std::string>{"Online Racing Tovik", "", "May the best win!", ""}));
    EntityController::I()->request_destroyAll();
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
    EXPECT_FALSE(log.contains("WARNING"));
}

TEST_F(EntityStatsBannerTest, TheLabelsStandInTheBannerAtTheirFractions) {
    spawnBanner();
    GUIControl* banner = bannerHolder()->Children.Get(0);
    const float fit = FitToScreenController::I()->getScaleToFitBestFit();
    const Vector2 size = GUISkin::Skin()->SizeFromRect("banner/banner") * Vector2(fit);
    EXPECT_EQ(banner->Size.Get(), size);
    EXPECT_EQ(banner->Pivot.Get(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(banner->TextureBox.Get(), GUISkin::Skin()->Rect("banner/banner"));
    EXPECT_EQ(banner->Position.Get(), Vector2(0, 0.07f * Globals::I()->getScreenHeight()));
    // Fractions of the banner's size, in the order of its children: left and right of the upper
    // row, then of the lower row.
    const Vector2 at[] = {{0.15f, 0.75f}, {0.85f, 0.75f}, {0.15f, 0.55f}, {0.85f, 0.55f}};
    ASSERT_EQ(banner->Children.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        GUIControl* labelHolder = banner->Children.Get(i);
        EXPECT_EQ(labelHolder->Position.Get(), at[i] * size) << i;
        GUIControl* box = labelHolder->Children.Get(0);
        // Even children are the left column, 0.6 of the width and anchored at their left edge; odd
        // ones are the right column, 0.4 wide and anchored at their right edge. Left texts thus
        // start at 0.15 of the banner and right ones end at 0.85.
        EXPECT_EQ(box->Size.Get(), size * Vector2(i % 2 ? 0.4f : 0.6f, 0.15f)) << i;
        EXPECT_EQ(box->Pivot.Get(), Vector2(i % 2 ? 1.f : 0.f, 0.5f)) << i;
    }
}

TEST_F(EntityStatsBannerTest, AnAdventDayNotChosenReadsNotSet) {
    // Advent mode is on but no day is set, so the title falls back to "Not set" and a message is
    // logged.
    XmasController::I()->setActive(true);
    spawnBanner();
    EXPECT_EQ(textsUnder(guiRoot())[0], "Not set");
    EXPECT_TRUE(log.contains("XmasController::getChallengeNamedayDef == NULL"));
}

TEST_F(EntityStatsBannerTest, TheBannerEntersAtTheTopAndDriftsWithTheRiverUntilHalfAScreenBelow) {
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    const float limit = -0.5f * Globals::I()->getScreenWH();
    Entity* banner = spawnBanner();
    EXPECT_EQ(bannerHolder()->Position.Get(), Vector2(w / 2, h));
    EXPECT_EQ(bannerHolder()->Transform.Get(), Matrix3x3::CreateScale(1, 1));
    // The banner sits at a point of the river: the river moves down the screen as the fish swims on.
    struct Step {
        float drop;
        bool finished;
    };
    // The holder's height is h minus the drop. With h at 800 and limit at -400, drops of 1199 and
    // 1201 put it at -399, where it stays, and at -401, where it is removed.
    const Step steps[] = {{100, false}, {h - limit - 1, false}, {h - limit + 1, true}};
    for (const Step& s : steps) {
        layer->setPosition(0, -s.drop);
        EntityController::I()->update();
        // Done in the update that finds it below, and deleted in the same one.
        EXPECT_EQ(EntityController::I()->doesEntityExist(banner), !s.finished) << s.drop;
        // After the last step the holder is gone from the tree, so its position is read just while
        // the banner lives.
        if (!s.finished) {
            EXPECT_NEAR(bannerHolder()->Position.Get().y, h - s.drop, 1e-3f);
            EXPECT_NEAR(bannerHolder()->Position.Get().x, w / 2, 1e-3f);
        }
    }
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
}

} // namespace
