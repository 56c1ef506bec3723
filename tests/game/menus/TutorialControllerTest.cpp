/*
 * Checks when the tutorial controller puts up its two prompts and how the star hint holds the run.
 * The hint is an entity owned by EntityController, while TutorialController keeps the pause that
 * goes with it, so the two have to agree whichever side ends the hint first. Stars and new games
 * are reported through the ntf_ calls, and the tests then count entities and read the pause. A
 * reset clears the controller's own counts and pause but leaves entities standing.
 */
#include "game/menus/TutorialController.h"

#include <gtest/gtest.h>

#include "game/core/SessionController.h"
#include "game/menus/EntityTutorialAgain.h"
#include "game/menus/EntityTutorialUseStarsInShop.h"
#include "tests/game/menus/TutorialPromptFixture.h"
#include "tests/support/EntitiesOf.h"

namespace {

class TutorialControllerTest : public TutorialPromptFixture {
protected:
    static TutorialController* tutorial() { return TutorialController::I(); }
    // Counts entities of every type, so a zero here also rules out other prompts; hints() counts
    // the star hint alone.
    static int count() { return EntityController::I()->getNumberOfEntities(); }
    static int hints() { return entitiesOf<EntityTutorialUseStarsInShop>(); }
};

TEST_F(TutorialControllerTest, TheThirdStarShowsTheHintOnceAndItHoldsTheRunUntilATouch) {
    tutorial()->ntf_star_collected();
    tutorial()->ntf_star_collected();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(tutorial()->isPaused());
    tutorial()->ntf_star_collected();
    EXPECT_EQ(hints(), 1);
    EXPECT_TRUE(tutorial()->isPaused());
    EXPECT_TRUE(SessionController::I()->isPaused());
    // Neither another star nor a direct request may add a second hint while one is showing.
    tutorial()->ntf_star_collected();
    tutorial()->show_useStarsInShopMessage();
    EXPECT_EQ(hints(), 1);
    // The hint has no time limit: 300 updates leave it and the pause in place.
    for (int i = 0; i < 300; ++i) update();
    EXPECT_EQ(hints(), 1);
    EXPECT_TRUE(tutorial()->isPaused());

    tutorial()->ntf_user_touch_screen();
    EXPECT_FALSE(tutorial()->isPaused());
    EXPECT_FALSE(SessionController::I()->isPaused());
    // The touch lifts the pause at once, but the entity is gone only after the next update.
    update();
    EXPECT_EQ(count(), 0);
    tutorial()->ntf_user_touch_screen(); // nothing shown: nothing to hide
    tutorial()->hide_useStarsInShopMessage();
    // Once hidden, the next hint may show.
    tutorial()->show_useStarsInShopMessage();
    EXPECT_EQ(hints(), 1);
    EXPECT_TRUE(tutorial()->isPaused());
}

// A new run, a tutorial reload, a sheet unload and the teardown all clear the entities under the hint.
TEST_F(TutorialControllerTest, AHintDestroyedWithTheEntitiesLeavesNoPauseAndTheNextTouchIsHarmless) {
    tutorial()->show_useStarsInShopMessage();
    ASSERT_TRUE(tutorial()->isPaused());
    EntityController::I()->request_destroyAll();
    EXPECT_FALSE(tutorial()->isPaused());
    EXPECT_FALSE(SessionController::I()->isPaused());
    // The hint was destroyed from outside, so the controller must have let go of it, or this touch
    // would reach a dead entity.
    tutorial()->ntf_user_touch_screen();
    tutorial()->show_useStarsInShopMessage();
    EXPECT_EQ(hints(), 1);

    // Forgotten by a reset, the hint that goes later clears nothing of a newer one.
    tutorial()->reset();
    tutorial()->show_useStarsInShopMessage();
    ASSERT_EQ(hints(), 2);
    // Index 0 is the older hint, which the controller forgot at the reset. Its end must not lift
    // the pause that belongs to the newer one.
    EntityController::I()->request_destroyEntity(EntityController::I()->getEntityAtIndex(0));
    EXPECT_TRUE(tutorial()->isPaused());
    tutorial()->ntf_user_touch_screen();
    EXPECT_FALSE(tutorial()->isPaused());

    tutorial()->show_useStarsInShopMessage();
    // Deleting the entity controller takes the hint with it, and the pause has to end on this path
    // as well.
    delete EntityController::existing();
    EXPECT_FALSE(tutorial()->isPaused());
    tutorial()->ntf_user_touch_screen();
}

TEST_F(TutorialControllerTest, TryAgainFromTheSecondGameAfterAReset) {
    tutorial()->ntf_game_begin_after_gameover();
    EXPECT_EQ(count(), 0);
    tutorial()->ntf_game_begin_after_gameover();
    EXPECT_EQ(entitiesOf<EntityTutorialAgain>(), 1);
    EXPECT_EQ(count(), 1);
    SessionController::I()->setTutorialActive(true);
    // Turning the tutorial on starts the count of games again, so this one counts as the first and
    // adds nothing.
    tutorial()->ntf_game_begin_after_gameover();
    EXPECT_EQ(count(), 1);
    tutorial()->ntf_game_begin_after_gameover();
    EXPECT_EQ(entitiesOf<EntityTutorialAgain>(), 2);
}

TEST_F(TutorialControllerTest, AResetClearsTheStarsThePromptAndThePause) {
    tutorial()->ntf_star_collected();
    tutorial()->ntf_star_collected();
    tutorial()->show_useStarsInShopMessage();
    // Two stars are already counted here. If they were kept, the first star after the reset would
    // be the third and bring up a hint.
    tutorial()->reset();
    EXPECT_FALSE(tutorial()->isPaused());
    tutorial()->ntf_star_collected();
    tutorial()->ntf_star_collected();
    EXPECT_EQ(hints(), 1); // the count starts again
    tutorial()->ntf_star_collected();
    // The older hint still stands as an entity, yet the third new star adds another, because the
    // controller no longer regards it as showing.
    EXPECT_EQ(hints(), 2);
}

} // namespace
