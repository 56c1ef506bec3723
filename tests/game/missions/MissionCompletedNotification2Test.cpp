/*
 * Checks the banner that announces a completed mission, from its medals and sound to the fade that
 * ends it. It is spawned with the mission number as its type; if a slot holds that mission, the
 * banner makes its controls and plays its sound, otherwise it is done from the start. update()
 * drives the fade frame by frame until done() is true, and the entity controller's next update
 * removes the banner.
 */
#include "game/missions/MissionCompletedNotification2.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/Globals.h"
#include "game/run/EntityController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

class MissionCompletedNotification2Test : public MissionPagesFixture {
protected:
    void SetUp() override {
        MissionPagesFixture::SetUp();
        menuState->set(MenuLogicController::GAME);
        progress(0, 0);
        // Takes away the sounds of the set-up, so that bannerSounds() counts only what the test
        // causes.
        takeSounds();
    }
    static Entity* spawn(int type) {
        return EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_MISSION_COMPLETED, type, "", 0, 0, 0, 0, 0);
    }
    int bannerSounds() {
        int n = 0;
        for (const auto& sound : takeSounds()) n += sound.first == "notify_goal_complete.OGG";
        return n;
    }
};

TEST_F(MissionCompletedNotification2Test, TheMedalsStandCentredUnderTheIcon) {
    struct Case {
        int medals;
        std::vector<float> x; // screen widths from the centre
    };
    // Medals stand 0.125 screen widths apart and the row starts (n - 1) / 2 steps left of the
    // centre, so two stand at -0.0625 and +0.0625. Counts are held between 1 and 3: 0 and -1 give
    // one medal, 4 gives three.
    const Case cases[] = {{1, {0.f}},     {2, {-0.0625f, 0.0625f}}, {3, {-0.125f, 0.f, 0.125f}},
                          {0, {0.f}},     {-1, {0.f}},              {4, {-0.125f, 0.f, 0.125f}}};
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medals);
        // A banner without a mission builds nothing, so the medals alone are here.
        MissionCompletedNotification2 banner(9999);
        banner.setNumMedals(c.medals);
        ASSERT_EQ(banner.getMedals().size(), c.x.size());
        for (size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(banner.getMedals()[i]->Position().x, c.x[i] * w, 1e-3f) << i;
            EXPECT_NEAR(banner.getMedals()[i]->Position().y, -0.05f * h, 1e-3f) << i;
        }
        // This banner stands on the stack and was not spawned, so the test calls onDestroy()
        // itself.
        banner.onDestroy();
    }
}

TEST_F(MissionCompletedNotification2Test, ItFadesInHoldsAndFadesOutThenIsDone) {
    auto* banner = static_cast<MissionCompletedNotification2*>(spawn(49));
    EXPECT_EQ(bannerSounds(), 1) << "the sound plays at once";
    ASSERT_NE(banner->getHolder(), nullptr);
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    EXPECT_EQ(banner->getHolder()->Position(), Vector2(0.5f * w, 0.75f * h));
    EXPECT_EQ(banner->getMedals().size(), 2u) << "mission 49 gives two medals";

    std::vector<int> alpha;
    // The cap of 200 frames ends the loop even if done() stays false; a full run takes 84.
    for (int frame = 0; frame < 200 && !banner->done(); ++frame) {
        banner->update();
        alpha.push_back(banner->getHolder()->Colour().a);
    }
    ASSERT_EQ(alpha.size(), 21u + 42u + 21u);
    for (int i = 1; i < 21; ++i) EXPECT_GT(alpha[i], alpha[i - 1]) << i;
    // Frame 20 is the last of the fade-in and already at full alpha, so the steady range begins
    // there and ends before frame 63, the first of the fade-out.
    for (int i = 20; i < 63; ++i) EXPECT_EQ(alpha[i], 255) << i;
    for (int i = 63; i < 84; ++i) EXPECT_LT(alpha[i], alpha[i - 1]) << i;
    EXPECT_EQ(alpha.back(), 0);
    EXPECT_EQ(banner->getMedals().back()->Colour().a, 0) << "the medals fade with it";
    // This update removes the banner, so its medals are read before it and the pointer serves only
    // for the lookup afterwards.
    EntityController::I()->update();
    EXPECT_FALSE(EntityController::I()->doesEntityExist(banner));
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
}

TEST_F(MissionCompletedNotification2Test, AMissionNoSlotHoldsShowsNothingAndEndsSilently) {
    const int controls = guiRoot()->Children.Count();
    Entity* banner = spawn(25);
    EXPECT_TRUE(banner->done());
    EXPECT_EQ(guiRoot()->Children.Count(), controls);
    EXPECT_EQ(bannerSounds(), 0);
    EXPECT_EQ(warnings("MissionCompletedNotification2::", "MissionCompletedNotification2", "ERROR"), 1);
    EntityController::I()->update();
    EXPECT_FALSE(EntityController::I()->doesEntityExist(banner));
}

TEST_F(MissionCompletedNotification2Test, TheAdventModeLooksAmongTheDaysMissions) {
    playMissions(91, 92, 93);
    auto* banner = static_cast<MissionCompletedNotification2*>(spawn(92));
    ASSERT_NE(banner->getHolder(), nullptr);
    EXPECT_EQ(banner->getMedals().size(), 1u) << "advent missions carry no medals";
    EXPECT_TRUE(static_cast<MissionCompletedNotification2*>(spawn(49))->done()) << "the regular slots are not asked";
}

} // namespace
