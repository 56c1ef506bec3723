/*
 * Checks what collecting stars does during a run: first the counter, its panel and its particle
 * burst, then the combo's sounds, points, length and achievement. The tests notify the singletons
 * directly and step them by hand with update(), so a wobble or a combo moves on only as far as a
 * test asks. Results are read back from the label texts in the GUI tree, the particle list, and
 * the sounds and fish notifications that were recorded.
 */
#include "game/run/Stars.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/level/ParticleController2.h"
#include "game/missions/MissionEventController.h"
#include "game/run/ComboController.h"
#include "game/run/ComboPoints.h"
#include "game/run/Miles.h"
#include "game/run/MilesPanel2.h"
#include "game/run/PointsController.h"
#include "game/run/StarsPanel.h"
#include "runtime/engine/Layer.h"
#include "tests/game/run/RunFixture.h"

namespace {

class StarsTest : public RunFixture {
protected:
    GUIControl* starHolder() {
        // The panel's root holds the icon, then the label's holder.
        return guiRoot()->Children.Get(kHostControls)->Children.Get(1);
    }
    // Reads the x scale straight out of the matrix; m00 equals the scale only while the holder is
    // not rotated.
    float starScale() { return starHolder()->Transform.Get().m00; }
    static const std::vector<ParticleSys*>& particles() { return ParticleController2::I()->getSystems(); }
};

TEST_F(StarsTest, ANewStarWobblesTheCounterAndBurstsAtTheIconButAResetDoesNeither) {
    Stars::I()->reset();
    // Lets any wobble settle at scale 1, so that the 0.5 seen later can only come from the new
    // star.
    for (int i = 0; i < 120; ++i) Stars::I()->update();
    EXPECT_NEAR(starScale(), 1.f, 1e-3f);

    Stars::I()->ntf_gotNewStar(1);
    // Stars count double here: the 1 reported gives 2, and the 10 reported further down add 20,
    // which makes 22.
    EXPECT_EQ(Stars::I()->getStars(), 2);
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"2"});
    Stars::I()->update();
    EXPECT_NEAR(starScale(), 0.5f, 1e-3f); // the spring's first step from 0 towards 1
    // The counter's burst is a type that shows nothing: only its holder is there to see.
    ASSERT_EQ(particles().size(), 1u);
    // Nobody keeps the burst: the controller lets it go.
    ParticleController2::I()->update();
    EXPECT_TRUE(particles().empty());

    Stars::I()->ntf_gotNewStar(10);
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"22"});
    // Only Stars is stepped, not the particle controller, so the second star's burst is still
    // listed at the end. The final count of 1 therefore shows that the reset added no burst of its
    // own.
    for (int i = 0; i < 120; ++i) Stars::I()->update();
    Stars::I()->reset();
    Stars::I()->update();
    EXPECT_EQ(Stars::I()->getStars(), 0);
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"0"});
    EXPECT_NEAR(starScale(), 1.f, 1e-3f);
    EXPECT_EQ(particles().size(), 1u);
}

TEST_F(StarsTest, TheStarIconStandsAtTheTopRightWithTheNumberLeftOfIt) {
    const eng::Point at = StarsPanel::I()->getStarPos();
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    EXPECT_NEAR(at.x, 0.87f * w, 1e-3f);
    EXPECT_NEAR(at.y, 0.95f * h, 1e-3f);
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"9"});
    GUIControl* icon = guiRoot()->Children.Get(kHostControls)->Children.Get(0);
    // The icon is placed by its x 0 end and the number's box by its x 1 end, so the two extend to
    // opposite sides of their anchor points.
    EXPECT_EQ(icon->Pivot.Get(), Vector2(0, 0.5f));
    GUIControl* box = starHolder()->Children.Get(0);
    EXPECT_EQ(box->Pivot.Get(), Vector2(1, 0.5f));
    EXPECT_EQ(box->Size.Get(), icon->Size.Get() * Vector2(5, 0.75f));
}

// A new run resets every count before the game scene has built its panels.
TEST_F(StarsTest, ANewRunResetBeforeThePanelsAreBuiltShowsZero) {
    // These calls must work without a panel; the label built afterwards by initialize() then has
    // to start from the count they left, 0.
    Stars::I()->reset();
    Miles::I()->reset();
    ComboPoints::I()->reset();
    PointsController::I()->reset();
    StarsPanel::I()->request_setNewScore(0, false);
    StarsPanel::I()->initialize();
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"0"});
    EXPECT_EQ(PointsController::I()->get(), 0);
    EXPECT_EQ(PointsController::I()->get_pointsBeforeNewEvaluation(), 0);
    MilesPanel2::I()->initialize();
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(textsUnder(guiRoot()), (std::vector<std::string>{"0", "0"}));
}

class ComboTest : public RunFixture {
protected:
    void pickup() { ComboController::I()->ntf_pickupStar(); }
    static void updates(int n) {
        for (int i = 0; i < n; ++i) ComboController::I()->update();
    }
};

// A row is five stars, and completing row r earns 50 * r: star 5 brings the total to 50, and star
// 10 adds 100 for 150. Pitch climbs by 0.03 per star from star 7 on, but the star that completes a
// row plays at 1 and takes no step, so star 9 has 1.09 and star 11 has 1.12.
TEST_F(ComboTest, EveryStarSoundsHigherAlongTheComboAndEveryRowEarnsPoints) {
    struct Star {
        const char* sound;
        float pitch;
        int points; // total after the star
    };
    const Star stars[] = {
        {"collect_star_1.OGG", 1.f, 0},     {"collect_star_1.OGG", 1.f, 0},     {"collect_star_1.OGG", 1.f, 0},
        {"collect_star_1.OGG", 1.f, 0},     {"collect_row_1.OGG", 1.f, 50},     {"collect_star_2.OGG", 1.f, 50},
        {"collect_star_2.OGG", 1.03f, 50},  {"collect_star_2.OGG", 1.06f, 50},  {"collect_star_2.OGG", 1.09f, 50},
        {"collect_row_2.OGG", 1.f, 150},    {"collect_star_3.OGG", 1.12f, 150},
    };
    int n = 0;
    for (const Star& s : stars) {
        ++n;
        pickup();
        const auto sounds = takeSounds();
        ASSERT_EQ(sounds.size(), 1u) << n;
        EXPECT_EQ(sounds[0].first, s.sound) << n;
        EXPECT_NEAR(sounds[0].second, s.pitch, 1e-5f) << n;
        EXPECT_EQ(ComboPoints::I()->getTotalPoints(), s.points) << n;
        // Ten updates between stars are too few to end the combo, so all eleven stars belong to
        // one.
        updates(10);
    }
    // Eleven stars are two full rows and one star; the row index counts completed rows, so it
    // starts at 0.
    EXPECT_EQ(ComboController::I()->getCurComboRow(), 2);
    EXPECT_EQ(ComboController::I()->getCurStarInCurComboRow(), 1);
    // The fish: combo eyes at every star past the first row that completes none (6 to 9 and 11), and a
    // row overlay per row.
    int looks = 0, rows = 0;
    for (const std::string& t : tovik->told()) {
        // The comparison is a bool, which adds 1 for a match and 0 otherwise.
        looks += t == "ntf_tovik_doing_combo";
        rows += t == "ntf_combo_row";
    }
    EXPECT_EQ(looks, 5);
    EXPECT_EQ(rows, 2);
}

TEST_F(ComboTest, RowsFromTheSixthOnKeepTheLastSoundsAndRisingPitch) {
    // Five full rows and four stars, with no update in between, so the combo cannot run out. Their
    // sounds are then dropped to leave the list empty for star 30.
    for (int i = 0; i < 29; ++i) pickup();
    takeSounds();
    // The pitch at star 31 follows from the stars that completed no row: stars 6 to 29 hold 20 of
    // them, so it is 1 + 20 * 0.03 = 1.6.
    struct Star {
        const char* sound;
        float pitch;
    };
    // Stars 30 to 32: row 6 completed, then its first stars.
    const Star stars[] = {{"collect_row_6.OGG", 1.f}, {"collect_star_7.OGG", 1.6f}, {"collect_star_7.OGG", 1.63f}};
    for (const Star& s : stars) {
        pickup();
        const auto sounds = takeSounds();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].first, s.sound);
        EXPECT_NEAR(sounds[0].second, s.pitch, 1e-5f);
    }
    for (int i = 0; i < 8; ++i) pickup(); // star 40 completes row 8
    EXPECT_EQ(takeSounds().back().first, "collect_row_6.OGG");
    EXPECT_EQ(ComboPoints::I()->getTotalPoints(), 50 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
}

TEST_F(ComboTest, ACombosLastsThirtyOneUpdatesWithoutAStarAndEndsInTheThirtySecond) {
    // The end of a combo resets the stars-in-a-row missions.
    playMissions(43, 44, 45);
    // Tells whether the combo ended since the last call. It looks for a progress of 0 and then
    // raises the progress by 1, so a later call finds 0 again only if a reset came in between.
    auto ended = [] {
        const int wasReset = progressOf(43) == 0;
        MissionEventController::I()->increaseEventCount(static_cast<MissionDef::MISSION_TYPE>(43), 1);
        return wasReset;
    };
    // Primes the progress with a first step; the result says nothing yet and is ignored.
    ended();
    pickup();
    updates(31);
    // This star comes after 31 idle updates and still counts as the second of the row. It also
    // restarts the wait, as the next 31 updates do not end the combo either.
    pickup();
    EXPECT_EQ(ComboController::I()->getCurStarInCurComboRow(), 2);
    updates(31);
    EXPECT_EQ(ended(), 0);
    updates(1);
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(tovik->told().back(), "ntf_tovik_doing_combo_ended");
    // Idling on after the end must not reset the missions a second time.
    updates(100);
    EXPECT_EQ(ended(), 0);
    pickup();
    EXPECT_EQ(ComboController::I()->getCurStarInCurComboRow(), 1);
    EXPECT_EQ(takeSounds().back().first, "collect_star_1.OGG");
}

TEST_F(ComboTest, TheHundredthStarOfOneComboUnlocksTheAchievementOnce) {
    // What the unlocks printed while picking up n stars.
    auto pickups = [this](int n) {
        // Each batch is captured on its own, so an unlock printed in one cannot show up in the
        // next. The whole output is compared, so any other print would fail the test too.
        testing::internal::CaptureStdout();
        for (int i = 0; i < n; ++i) pickup();
        return testing::internal::GetCapturedStdout();
    };
    const std::string unlocked = "Achievement about to be unlocked! ID is: combo_100_id\n";
    EXPECT_EQ(pickups(99), "");
    EXPECT_EQ(pickups(1), unlocked);
    EXPECT_EQ(pickups(150), "");
    // Ends the combo, which starts the count again: the achievement is reported once per combo,
    // not once per run.
    updates(32);
    EXPECT_EQ(pickups(99), "");
    EXPECT_EQ(pickups(1), unlocked);
}

} // namespace
