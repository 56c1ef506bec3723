/*
 * Checks how the entity controller makes, finds, updates and removes short-lived things such as
 * prompts, splashes and debug texts. Entities are spawned by type, then time is moved on in two
 * ways: update steps the controller, while runFrames steps the engine that plays the sprite
 * animations. An animation therefore needs both, frames to reach its end and an update to be
 * removed. The tests watch the entity count, the sprites on the surface sheet and the controls
 * under the GUI root to see that nothing stays behind.
 */
#include "game/run/EntityController.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/core/SoundDef.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/Entity.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/run/RunFixture.h"

namespace {

class EntityControllerTest : public RunFixture {
protected:
    // Fills in zeros for the arguments the tests don't vary, so a case names just the type and
    // what matters to it.
    static Entity* spawn(ENTITY_TYPES::types type, int value = 0, const std::string& text = "", float x = 0,
                         float y = 0) {
        return EntityController::I()->request_spawnEntity(type, value, text, x, y, 0, 0, 0);
    }
    static Entity* spawnAnimation(int subtype, float x = 0, float y = 0) {
        return spawn(ENTITY_TYPES::ET_ANIMATION, subtype, "", x, y);
    }
    static int count() { return EntityController::I()->getNumberOfEntities(); }
    // The sprites of animation entities are children of this sheet, so loadObstacleSheets has to
    // run before it is read.
    static const std::vector<eng::Node*>& surface() {
        return TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_SURFACE)->getChildren();
    }
    static void update() { EntityController::I()->update(); }
};

// Two prompts of the same length, made in one frame, are done in the same update.
TEST_F(EntityControllerTest, EntitiesDoneTogetherGoInConsecutiveUpdatesEarliestFirst) {
    Entity* first = spawn(ENTITY_TYPES::ET_TUTORIAL_TILT);
    Entity* second = spawn(ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(EntityController::I()->getEntityAtIndex(0), first);
    EXPECT_EQ(EntityController::I()->getEntityAtIndex(2), nullptr);
    EXPECT_EQ(EntityController::I()->getEntityAtIndex(-1), nullptr);
    // This loop makes 183 updates. In update 184 both prompts are done but just the first is
    // removed; the second stays in the list, already done, until update 185.
    for (int i = 1; i < 184; ++i) update();
    EXPECT_EQ(count(), 2);
    update();
    EXPECT_FALSE(EntityController::I()->doesEntityExist(first));
    ASSERT_TRUE(EntityController::I()->doesEntityExist(second));
    EXPECT_TRUE(second->done());
    update();
    EXPECT_EQ(count(), 0);
}

TEST_F(EntityControllerTest, EveryKindOfTheTableIsMadeAndTypesOutsideItAreRefused) {
    for (int type = 0; type < 15; ++type) {
        // These two need the sheets: the animation below, the knocked-out piranha in its own tests.
        if (type == ENTITY_TYPES::ET_ANIMATION || type == ENTITY_TYPES::ET_PIRANHIA_IS_NOCKED_OUT) continue;
        EXPECT_NE(spawn(static_cast<ENTITY_TYPES::types>(type), 250, "debug"), nullptr) << type;
    }
    // Types 0 to 14 are 15 kinds, less the two skipped above.
    EXPECT_EQ(count(), 13);
    EXPECT_TRUE(log.texts().empty());
    // 15 is the first value past the table; the others check the negative side and both ends of
    // int. A refused type gives null and leaves the count at 13.
    for (int type : {15, 16, -1, INT_MIN, INT_MAX}) {
        log.clear();
        EXPECT_EQ(spawn(static_cast<ENTITY_TYPES::types>(type)), nullptr) << type;
        EXPECT_EQ(count(), 13);
        EXPECT_TRUE(log.contains("EntityController::request_spawnEntityentitry type was not recognized")) << type;
    }
    EntityController::I()->request_destroyAll();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
}

TEST_F(EntityControllerTest, DestroyingAnEntityNotInTheListChangesNothing) {
    Entity* e = spawn(ENTITY_TYPES::ET_STATS_BANNER);
    // The first call removes the entity, so the second call and the null one both miss the list
    // and print one warning each.
    EntityController::I()->request_destroyEntity(e);
    testing::internal::CaptureStdout();
    EntityController::I()->request_destroyEntity(e);
    EntityController::I()->request_destroyEntity(nullptr);
    EntityController::I()->writeDbg();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " WARNING ENEMY WAS NOT DELETED FROM THE VECTOR!!! \n"
                                                      " WARNING ENEMY WAS NOT DELETED FROM THE VECTOR!!! \n"
                                                      " EntityController  : num Entitis : 0\n");
}

// Subtypes 9 and -1 still make an entity, but one without a sprite and so without an animation
// whose end could finish it. It stays in the count through 200 frames, until request_destroyAll.
TEST_F(EntityControllerTest, AnUnknownAnimationShowsNothingAndStaysUntilEverythingGoes) {
    loadObstacleSheets();
    spawnAnimation(9);
    spawnAnimation(-1);
    EXPECT_TRUE(surface().empty());
    for (int i = 0; i < 200; ++i) {
        runFrames(1);
        update();
    }
    EXPECT_EQ(count(), 2);
    EntityController::I()->request_destroyAll();
    EXPECT_EQ(count(), 0);
    runFrames(1);
}

TEST_F(EntityControllerTest, AnAnimationIsDoneInTheUpdateItsFramesEnd) {
    loadObstacleSheets();
    struct Case {
        int subtype;
        int frames; // frame count times its delay, in updates of 1/60 s
        bool splash;
    };
    // Subtypes 0 to 4 play the splash sound and 5 to 7 are silent.
    const Case cases[] = {{0, 66, true}, {1, 10, true}, {2, 22, true}, {3, 10, true},
                          {4, 22, true}, {5, 32, false}, {6, 32, false}, {7, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        Entity* e = spawnAnimation(c.subtype, 40, 70);
        // A cue without delay sounds on its second step.
        SoundDef::I()->update();
        SoundDef::I()->update();
        const auto sounds = takeSounds();
        EXPECT_EQ(sounds.size(), c.splash ? 1u : 0u);
        if (c.splash && !sounds.empty()) {
            EXPECT_EQ(sounds[0].first, "tovik_splash.OGG");
        }
        // Each case must leave the sheet empty at its end, so the one sprite found here belongs to
        // this case.
        ASSERT_EQ(surface().size(), 1u);
        auto* sprite = static_cast<eng::Sprite*>(surface()[0]);
        EXPECT_EQ(sprite->getPosition(), eng::Point(40, 70));
        EXPECT_EQ(sprite->getZOrder(), 2);
        EXPECT_FLOAT_EQ(sprite->getScale(), 1.f);
        // Stops one frame short of the end, where an update must still keep the entity. For
        // subtype 1 that is 9 of 10 frames; the tenth makes it done, and the update after it
        // removes entity and sprite.
        runFrames(c.frames - 1);
        update();
        EXPECT_TRUE(EntityController::I()->doesEntityExist(e));
        runFrames(1);
        EXPECT_TRUE(e->done());
        update();
        EXPECT_EQ(count(), 0);
        EXPECT_TRUE(surface().empty());
    }
}

TEST_F(EntityControllerTest, SplashesAreHalfSizeWhileTheFishIsShrunkButBitesAreNot) {
    loadObstacleSheets();
    tovik->setShrinked(true);
    const float scales[] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.f, 1.f, 1.f};
    for (int subtype = 0; subtype < 8; ++subtype) {
        // No frames run in this loop, so the earlier sprites stay on the sheet and the newest is
        // the last child.
        spawnAnimation(subtype);
        EXPECT_FLOAT_EQ(static_cast<eng::Sprite*>(surface().back())->getScale(), scales[subtype]) << subtype;
    }
}

TEST_F(EntityControllerTest, AnAnimationDestroyedInTheFrameItWasMadeLeavesNothingBehind) {
    loadObstacleSheets();
    spawnAnimation(1);
    spawnAnimation(5);
    // No frame has run since the two animations were made, so their actions are stopped before
    // their first step.
    EntityController::I()->request_destroyAll();
    EXPECT_TRUE(surface().empty());
    // The engine lets go of the stopped actions at the end of the frame, after the entities went.
    runFrames(2);
    spawnAnimation(2);
    runFrames(5);
    // Deletes the controller while an animation is 5 frames into its 22. The frame that follows
    // must run without the entity, and its sprite must be gone.
    delete EntityController::I();
    runFrames(1);
    EXPECT_TRUE(surface().empty());
}

TEST_F(EntityControllerTest, TheDebugTextShowsForOneHundredAndTwentyUpdates) {
    Entity* e = spawn(ENTITY_TYPES::ET_DEBUG_INFO, 0, "fps 60");
    EXPECT_EQ(textsUnder(guiRoot()), std::vector<std::string>{"fps 60"});
    // After 119 updates the text is not yet done; update 120 both finishes and removes it,
    // together with its GUI control.
    for (int i = 0; i < 119; ++i) update();
    EXPECT_FALSE(e->done());
    update();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
}

} // namespace
