/*
 * Runs the score number's panel one update at a time and checks its text, sounds, particle systems
 * and state. A panel idles in state 0, counts in state 1 after ntf_needUpdate, and reaches state 2
 * when the count ends; the celebration then follows in later updates until done() holds. The
 * points and the previous best come from the shared PointsController, and whether there is a
 * celebration depends on the shared menu state and XmasController, so tests set these up before
 * counting. Sounds collect in a probe and are emptied by each take().
 */
#include "game/menus/BigNumberPanel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/level/ParticleController2.h"
#include "game/run/PointsController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/ScoreSounds.h"
#include "tests/support/Colours.h"

namespace {

using Ids = std::vector<SOUND_ID>;

// Opens the protected flag to the tests, so they can pretend that the menu was entered from the
// start screen.
struct EnteredFromStartProbe : MenuStateProbe {
    void enteredFromStartScreen() { mEnteredFromStartScreen = true; }
};

class BigNumberPanelTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The existing sound object is removed first, so that the probe made next can stand in its
        // place.
        delete SoundDef::existing();
        sounds = new SoundCueProbe();
        cues = NewSoundCues(sounds);
        menuState->set(MenuLogicController::GAMEOVER);
    }
    void TearDown() override {
        // The panel goes before the sound probe and the fixture's controllers, which it works
        // with.
        panel.reset();
        delete sounds;
        MenuFixture::TearDown();
    }
    // A panel counting to the points, with the best before this run.
    BigNumberPanel& count(int points, int best) {
        // Both values are set before the panel is built, since a new panel already shows the
        // current points.
        PointsController::I()->set(points);
        PointsController::I()->set_pointsBeforeNewEvaluation(best);
        panel = std::make_unique<BigNumberPanel>();
        // Drops whatever sounded during construction, so later takes hold just the sounds of the
        // count and what follows.
        cues.take();
        panel->ntf_needUpdate();
        return *panel;
    }
    // Updates until the count has ended; answers how many it took and the updates that ticked.
    int countUpdates(Ids* ticks = nullptr) {
        int n = 0;
        // The cap ends the loop if the count never does. At 32 a step, 1000 updates are enough for
        // points up to 31,999.
        while (panel->getState() == 1 && n < 1000) {
            panel->update();
            ++n;
            // Taking the sounds after each update ties a tick to its update number. It also
            // empties the probe, so a take() after this method shows only the sounds that come
            // after the count.
            for (SOUND_ID id : cues.take()) {
                if (ticks && id == kSoundTick) ticks->push_back(n);
            }
        }
        return n;
    }
    std::string shown() { return textsUnder(panel->getPointsLabel()->getHolder())[0]; }
    static size_t systems() { return ParticleController2::I()->getSystems().size(); }

    SoundCueProbe* sounds = nullptr;
    NewSoundCues cues;
    std::unique_ptr<BigNumberPanel> panel;
};

// The count ends on the first update whose running value passes the points, not on the one that
// equals them. With 64 the values are 32, 64 and 96, so it takes 3 updates; 1000 ends at 32 x 32 =
// 1024; and 0 still takes one. The text finally shows the exact points, not the overshoot.
TEST_F(BigNumberPanelTest, CountingStepsBy32AndTicksOnEverySeventhUpdate) {
    const struct {
        int points;
        int updates;
    } rows[] = {{1000, 32}, {64, 3}, {31, 1}, {0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        count(row.points, 0);
        Ids ticks;
        EXPECT_EQ(countUpdates(&ticks), row.updates);
        EXPECT_EQ(shown(), UtilityController::I()->intToString(row.points, true));
        if (row.points == 1000) {
            EXPECT_EQ(ticks, (Ids{7, 14, 21, 28}));
        }
    }
}

TEST_F(BigNumberPanelTest, ItShowsThePointsAtFirstAndIdlesUntilAsked) {
    PointsController::I()->set(4321);
    BigNumberPanel idle;
    EXPECT_EQ(textsUnder(idle.getPointsLabel()->getHolder()), std::vector<std::string>{"4,321"});
    for (int i = 0; i < 100; ++i) idle.update();
    EXPECT_EQ(idle.getState(), 0);
    EXPECT_FALSE(idle.done());
    EXPECT_TRUE(idle.getHolder()->PassThrough.Get());
    EXPECT_EQ(idle.getGlow()->Colour.Get(), bytes(255, 255, 255, 63));
    // The glow turns by 0.02 per update even while idle, so 100 updates bring it to 2.
    EXPECT_NEAR(idle.getGlow()->Rotation.Get(), 100 * 0.02f, 1e-3f);
    // The number pops in from nothing as the page is built.
    EXPECT_NEAR(idle.getPointsLabel()->getHolder()->Transform.Get().m00, 1.f, 0.01f);
}

TEST_F(BigNumberPanelTest, ATouchJumpsToTheEndAndTheCelebrationStillFollows) {
    // Counting this far would take over 3,000 updates, so the full number on the second update can
    // only come from stopCounting.
    count(100000, 5);
    panel->update();
    EXPECT_EQ(shown(), "32");
    panel->stopCounting();
    panel->update();
    EXPECT_EQ(shown(), "100,000");
    EXPECT_EQ(panel->getState(), 2);
    const size_t before = systems();
    for (int i = 0; i < 3; ++i) panel->update();
    EXPECT_TRUE(panel->gotHiScore());
    EXPECT_EQ(systems(), before + 2) << "the sparkle and the hi-score particles";
    EXPECT_EQ(cues.take(), (Ids{kSoundPoints, kSoundHiScore}));
    VXGuiLabel* label = panel->getHiScoreLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textsUnder(label->getHolder()), std::vector<std::string>{"NEW HI-SCORE!"});
    EXPECT_EQ(label->getHolder()->Position.Get(), Vector2(0, -0.075f * 480));
    // The swing (32 updates) and the settling (62) end in the signal the score page waits for, once.
    int signals = 0, signalAt = 0;
    // The limit of 100 lies beyond the expected 94, so a late signal shows up as a wrong signalAt
    // instead of a missing one.
    for (int i = 1; i <= 100 && !panel->done(); ++i) {
        panel->update();
        if (panel->done_wobbling()) {
            ++signals;
            signalAt = i;
        }
    }
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(signalAt, 32 + 62);
    EXPECT_TRUE(panel->done());
    EXPECT_FALSE(panel->done_wobbling());
}

// A tie is no hi-score: the points must be above the best. The number still pops with its sound
// and one particle system, but the label is never made.
TEST_F(BigNumberPanelTest, PointsEqualToTheBestPopWithoutALabel) {
    count(500, 500);
    countUpdates();
    const size_t before = systems();
    panel->update();
    EXPECT_EQ(cues.take(), Ids{kSoundPoints});
    EXPECT_EQ(systems(), before + 1) << "the sparkle";
    // The pop restarts the number from nothing, seen from the next update on.
    panel->update();
    EXPECT_LT(panel->getPointsLabel()->getHolder()->Transform.Get().m00, 0.6f);
    for (int i = 0; i < 5; ++i) panel->update();
    EXPECT_TRUE(panel->done());
    EXPECT_FALSE(panel->gotHiScore());
    EXPECT_EQ(panel->getHiScoreLabel(), nullptr);
    EXPECT_EQ(systems(), before + 1);
}

TEST_F(BigNumberPanelTest, NoSparkleWhenEnteredFromTheStartScreenOrOutsideTheGameOver) {
    delete menuState;
    auto* probe = new EnteredFromStartProbe();
    // Stored back in the fixture's pointer, so the fixture's other code uses the probe and not the
    // deleted object.
    menuState = probe;
    probe->set(MenuLogicController::GAMEOVER);
    probe->enteredFromStartScreen();
    count(0, 0);
    countUpdates();
    const size_t before = systems();
    panel->update();
    // The sound still plays; what the start-screen entry suppresses is the particle system.
    EXPECT_EQ(cues.take(), Ids{kSoundPoints});
    EXPECT_EQ(systems(), before);

    probe->set(MenuLogicController::GAME_PAUSED);
    count(0, 0);
    countUpdates();
    panel->update();
    EXPECT_EQ(systems(), before);
}

// 900 against a best of 0 would otherwise be a hi-score. Here the first update after the count
// finishes the panel, with no label state, particles or closing sound.
TEST_F(BigNumberPanelTest, AfterAnAdventRunTheCountEndsSilently) {
    XmasController::I()->setActive(true);
    count(900, 0);
    countUpdates();
    const size_t before = systems();
    panel->update();
    EXPECT_TRUE(panel->done());
    EXPECT_FALSE(panel->gotHiScore());
    EXPECT_EQ(systems(), before);
    for (SOUND_ID id : cues.take()) EXPECT_EQ(id, kSoundTick);
}

} // namespace
