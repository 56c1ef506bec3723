/*
 * Checks a group obstacle that swims down the river with a collision circle and holds piranhas
 * that may bite, more likely the nearer the fish is. Random draws are queued in draws ahead of the
 * call that uses them, so delays and bites come out the same on each run. The tests go from the
 * bite chance as a plain function of distance, through a piranha's waiting, swimming and attacking
 * states, to removal in mid-bite and the knock-out with its report, sounds and shake. Groups are
 * made through the controller, which also removes them: below the view, on request, or at its
 * update after a knock-out.
 */
#include "game/level/Obstacle_piranhia.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/level/AnimationController.h"
#include "game/level/EntityPiranhiaIsNockedOut.h"
#include "game/level/Piranhia.h"
#include "game/level/SpriteEffectCombo2.h"
#include "game/core/CleanupHelpController.h"
#include "game/core/SceneController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/run/Entity_animation.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/ChaserTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MissionEventRecorder.h"

namespace {

using OT = OBSTACLES_TYPES;
using A = ANIMATIONS;

const SOUND_ID kSpawn = 79;
const SOUND_ID kSnap = 78;
const SOUND_ID kSplash = 138;

class PiranhiaTest : public ChaserTest {
protected:
    void SetUp() override {
        ChaserTest::SetUp();
        missionEvents = new MissionEventRecorder();
    }
    // The pop-ups' menu side goes before the rest.
    void TearDown() override {
        delete SpriteEffectController::existing();
        if (MenuViewController::exists()) MenuViewController::I()->release();
        GUISkin::Skin()->Clear();
        delete VXGuiLabelAjustmentCtrl::existing();
        delete FontController::existing();
        delete MenuLogicController::existing();
        delete SceneController::existing();
        delete AndroidLocalization::existing();
        delete CleanupHelpController::existing();
        delete missionEvents;
        ChaserTest::TearDown();
    }
    // Walks the control tree depth first, a parent's text before those of its children. The
    // control passed in must not be null, since its children are read without a check.
    static void texts(GUIControl* c, std::vector<std::string>* out) {
        if (auto* label = dynamic_cast<GUILabel*>(c)) out->push_back(label->Text.Get());
        for (int i = 0; i < c->Children.Count(); ++i) texts(c->Children.Get(i), out);
    }
    Obstacle_piranhia* make(eng::Point p = eng::Point(0, 2000), uint32_t delayDraw = 0) {
        // The draw has to be queued before the create call, as the piranha's start delay is drawn
        // while the group is built.
        draws = {delayDraw};
        return create<Obstacle_piranhia>(OT::OBSTACLES_PIRANHIA, p);
    }
    static float swim() { return 0.0015f * Globals::I()->getScreenHeight(); }

    MissionEventRecorder* missionEvents = nullptr;
};

TEST_F(PiranhiaTest, TheChanceOfABiteByDistance) {
    // Flat at 0.8 up to 100, flat at 0.01 from 200, and a straight line between: at 175 three
    // quarters of the drop of 0.79 is gone, 0.8 - 0.5925 = 0.2075.
    const struct {
        double distance, chance;
    } rows[] = {{0, 0.8}, {50, 0.8}, {99.9, 0.8}, {100, 0.8}, {150, 0.405}, {175, 0.2075}, {200, 0.01}, {250, 0.01}, {1e6, 0.01}};
    for (const auto& r : rows) EXPECT_NEAR(Obstacle_piranhia::attackChance(r.distance), r.chance, 1e-12) << r.distance;
}

TEST_F(PiranhiaTest, OfAHundredDrawsTheDistanceDecidesHowManyBite) {
    const struct {
        float distance;
        // A draw d bites when d / 100 is below the chance. At 150 the chance is 0.405, so draws 0
        // to 40 bite, which makes 41; at 250 it is 0.01 and just the draw 0 bites.
        int bites;
    } rows[] = {{150, 41}, {250, 1}, {50, 80}};
    for (const auto& r : rows) {
        Obstacle_piranhia* group = make(eng::Point(0, 5000), 0);
        Piranhia* fishOfIt = group->getPiranhas().front();
        int bites = 0;
        for (uint32_t d = 0; d < 100; ++d) {
            // Placed so that after its swim it is exactly at the distance.
            group->setPos(eng::Point(0, r.distance + swim()));
            fish->stand(eng::Point(0, 0));
            draws = {d + 700}; // only the draw modulo 100 counts
            group->update_beforeCollision();
            if (fishOfIt->getState() == Piranhia::ATTACKING) {
                ++bites;
                // Ends the bite by hand. Without it the state would stay ATTACKING and later draws
                // would be counted as bites whatever their value.
                fishOfIt->callback_ani_done();
            }
        }
        EXPECT_EQ(bites, r.bites) << r.distance;
        controller->request_destroyAllObstacles();
    }
}

TEST_F(PiranhiaTest, AGroupSwimsDownWithItsCircleAndLeavesBelowTheView) {
    Obstacle_piranhia* group = make(eng::Point(40, 300));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(cues(), std::vector<SOUND_ID>{kSpawn});
    Sphere* circle = group->getSphere();
    EXPECT_TRUE(group->ownerOfSphere(circle));
    EXPECT_FALSE(group->ownerOfSphere(nullptr));
    EXPECT_EQ(circle->getWaterType(), Sphere::WT_SURFACE_UNDER);
    EXPECT_FLOAT_EQ(circle->getRadius(), tile());
    EXPECT_EQ(circle->getOwnerObstacle(), group);
    EXPECT_EQ(circle->getOwnerObjectType(), OT::OBSTACLES_PIRANHIA);
    fish->stand(eng::Point(40, 100000)); // far: the draws of 0 would bite only 1 in 100 anyway
    // One draw of 99 for each step: 0.99 is above even the highest chance of 0.8, so no bite
    // starts.
    draws = {99, 99, 99, 99, 99};
    step(5);
    EXPECT_NEAR(group->getPos().y, 300.f - 5 * swim(), 1e-3f);
    EXPECT_FLOAT_EQ(group->getPos().x, 40.f);
    EXPECT_EQ(circle->getPos(), group->getPos());

    group->disableCollidable();
    EXPECT_EQ(circle->getWaterType(), Sphere::WT_NONE);
    group->enableCollidable();
    EXPECT_EQ(circle->getWaterType(), Sphere::WT_SURFACE_UNDER);

    controller->request_destroyObstacleSphereOwner(circle);
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);

    make(eng::Point(40, -200));
    step();
    EXPECT_EQ(controller->getNumberOfObstacles(), 1);
    // The group survived the step before this, so it is the camera's move up by 200 that puts it
    // below the view.
    moveCamera(200.f);
    step();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

TEST_F(PiranhiaTest, APiranhaStartsAfterItsDelayAndBitesOnlyWhenNotBiting) {
    Obstacle_piranhia* group = make(eng::Point(0, 5000), 1107); // a delay of int(0.07 x 31) = 2
    Piranhia* p = group->getPiranhas().front();
    EXPECT_EQ(p->getStartDelay(), 2);
    EXPECT_FLOAT_EQ(p->getSprite()->getScale(), 1.25f);
    EXPECT_EQ(p->getSprite()->getParent(), group->getSprite());
    // A delay of 2 holds through two updates; the third one starts the swim.
    p->update();
    p->update();
    EXPECT_EQ(p->getState(), Piranhia::WAITING);
    p->update();
    EXPECT_EQ(p->getState(), Piranhia::SWIMMING);
    EXPECT_EQ(p->getSprite()->getZOrder(), 0);

    EXPECT_TRUE(p->attack());
    EXPECT_EQ(p->getState(), Piranhia::ATTACKING);
    EXPECT_EQ(p->getSprite()->getZOrder(), 10);
    // The refused bite plays no snap: the cues below hold one for the two calls.
    EXPECT_FALSE(p->attack());
    EXPECT_EQ(cues(), (std::vector<SOUND_ID>{kSpawn, kSnap}));
    // The limit of 120 frames turns a bite that does not end into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 120 && p->getState() == Piranhia::ATTACKING; ++i) runFrames(1);
    EXPECT_EQ(p->getState(), Piranhia::SWIMMING); // the bite's end
    EXPECT_EQ(p->getSprite()->getZOrder(), 0);
    EXPECT_TRUE(p->attack());
}

TEST_F(PiranhiaTest, APiranhaAskedBeforeItSwimsBitesAtOnceAndSwimsAfterwards) {
    // The draw of 30 gives a delay of int(0.30 x 31) = 9 updates, so the piranha is still waiting
    // when it is asked.
    Obstacle_piranhia* group = make(eng::Point(0, 5000), 30);
    Piranhia* p = group->getPiranhas().front();
    ASSERT_EQ(p->getState(), Piranhia::WAITING);
    EXPECT_TRUE(p->attack());
    EXPECT_EQ(p->getState(), Piranhia::ATTACKING);
    for (int i = 0; i < 120 && p->getState() == Piranhia::ATTACKING; ++i) runFrames(1);
    // The bite ends in SWIMMING and not back in WAITING, so what was left of the delay is dropped.
    EXPECT_EQ(p->getState(), Piranhia::SWIMMING);
}

TEST_F(PiranhiaTest, APiranhaWhoseBiteCannotRunSwimsOnWithOneWarningAndBitesAgain) {
    Obstacle_piranhia* group = make(eng::Point(0, 5000), 0);
    Piranhia* p = group->getPiranhas().front();
    AnimationController::I(); // built, then gone from the cache
    // With the registry emptied the bite's animation is not found. The controller is built first,
    // so that building it during the bite cannot fill the registry again.
    eng::AnimationRegistry::get()->purge();
    LogCapture log;
    EXPECT_TRUE(p->attack());
    // The bite was accepted, yet no animation will call back to end it, so the piranha has to
    // return to swimming within the call itself.
    EXPECT_EQ(p->getState(), Piranhia::SWIMMING);
    EXPECT_EQ(p->getSprite()->getZOrder(), 0);
    long warned = 0;
    for (const std::string& line : log.texts()) warned += line.find("the bite cannot run") != std::string::npos;
    EXPECT_EQ(warned, 1);
    EXPECT_TRUE(p->attack());
    EXPECT_EQ(cues(), (std::vector<SOUND_ID>{kSpawn, kSnap, kSnap}));
}

TEST_F(PiranhiaTest, AGroupRemovedMidBiteLeavesNoCallToItsPiranha) {
    Obstacle_piranhia* group = make(eng::Point(0, 5000), 0);
    group->getPiranhas().front()->attack();
    runFrames(3);
    controller->request_destroyAllObstacles();
    // Lets frames go by after the removal, so that a callback still aimed at the removed piranha
    // would have time to fire.
    runFrames(60);
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

TEST_F(PiranhiaTest, TheKnockOutReportsSplashesShakesAndScoresOnce) {
    Obstacle_piranhia* group = make(eng::Point(60, 400));
    Sphere* circle = group->getSphere();
    group->destroyByTovik();
    group->destroyByTovik(); // a second contact before it goes
    EXPECT_EQ(missionEvents->count("ntf_destructive_powerup_destroy_obstacle"), 1);
    EXPECT_EQ(entitiesOf<Entity_animation>(), 1);
    EXPECT_EQ(entitiesOf<EntityPiranhiaIsNockedOut>(), 1);
    const std::vector<SpriteEffect*>& popups = SpriteEffectController::I()->getEffects();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NE(dynamic_cast<SpriteEffectCombo2*>(popups.front()), nullptr);
    GUIControl* root = MenuViewController::I()->getGuiRoot();
    std::vector<std::string> shown;
    texts(root->Children.Get(root->Children.Count() - 1), &shown);
    EXPECT_EQ(shown, std::vector<std::string>{"+100pts"});
    const std::vector<SOUND_ID> heard = cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kSplash), 2); // the cue and the splash entity's own
    EXPECT_TRUE(group->isDestroyed());
    EXPECT_TRUE(group->readyToDie());
    EXPECT_TRUE(group->ownerOfSphere(circle)); // the circle stays until the next update

    int shakes = 0;
    // Twenty updates outlast the shake: 12 of them move the view and 8 leave it still, which shows
    // that it stops by itself.
    for (int i = 0; i < 20; ++i) {
        const eng::Point before = World::I()->getCurPos();
        World::I()->updateShake();
        shakes += !(World::I()->getCurPos() == before);
    }
    EXPECT_EQ(shakes, 12);

    controller->update();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

} // namespace
