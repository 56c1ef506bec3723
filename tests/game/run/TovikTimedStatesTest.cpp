/*
 * Drives single fish states through the run facade and checks when each begins, how long it lasts
 * and what its end takes back. A test starts a state with requst_specialcase_begin, advances time
 * with frames, then reads the state's record from the fish together with what the state touches
 * elsewhere: speed, zoom, collision, overlays, particles. Upgrade steps live in PowerupController
 * and must be set before the start, because the expected life depends on them. Most states run on
 * a frame count, while the head start runs on distance.
 */
#include <gtest/gtest.h>

#include "tests/game/run/FacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using SC = TOVIK_SPECIAL_CASES;

class TovikTimedStatesTest : public FacadeFixture {
protected:
    // Null means the state has no record, so callers that read life or overlay rely on the state
    // having just been started. With two records of one type the first in the fish's list would be
    // returned.
    const OverlayActive* record(SC::type t) const {
        for (const OverlayActive* o : fish->getSpecialCases())
            if (o->type == t) return o;
        return nullptr;
    }
    // Updates until the state ends; -1 after the limit.
    int updatesUntilEnd(SC::type t, int limit = 3000) {
        // The check follows the frame, so the result is the number of the update in which the
        // state ended; a state that was already over gives 1. The default limit of 3000 lies above
        // the longest life tested here, 2100.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (!fish->isSpecialPowerupActive(t)) return i;
        }
        return -1;
    }
};

TEST_F(TovikTimedStatesTest, LifetimesByUpgradeStep) {
    struct Case {
        SC::type type;
        ShopDef::SHOP_ITEM_TYPE item;
        // Steps 0 and 1 share a life, as do 3 and 4, and step 5 gives 0.
        int lives[6]; // by step 0 to 5
    };
    const Case cases[] = {
        {SC::SC_ROCKET, ShopDef::POWERUP_ROCKET, {120, 120, 180, 240, 240, 0}},
        {SC::SC_SHIELD, ShopDef::POWERUP_SHIELD, {900, 900, 1500, 2100, 2100, 0}},
        {SC::SC_MAGNET, ShopDef::POWERUP_MAGNET, {600, 600, 900, 1200, 1200, 0}},
        {SC::SC_SUPERSTAR, ShopDef::POWERUP_SUPERSTAR, {600, 600, 900, 1200, 1200, 0}},
        {SC::SC_SHRINK, ShopDef::POWERUP_SHRINK, {600, 600, 900, 1200, 1200, 0}},
        {SC::SC_DESTRUCTIVE, ShopDef::POWERUP_DESTRUCTIVE, {600, 600, 900, 1200, 1200, 0}},
    };
    for (const Case& c : cases)
        for (int step = 0; step <= 5; ++step) {
            PowerupController::I()->setPowerupUpgradedStep(c.item, step);
            EXPECT_EQ(fish->powerup_livetime(c.type), c.lives[step]) << c.type << " step " << step;
            // powerup_livetime has just been asked without a reset, which shows it follows the
            // step at once. The reset clears the state of the previous turn, and fish is read
            // again because the fixture's pointer must be the one the facade now uses.
            facade->reset();
            fish = facade->getTovik();
            facade->requst_specialcase_begin(c.type);
            ASSERT_NE(record(c.type), nullptr);
            EXPECT_EQ(record(c.type)->life, c.lives[step]) << c.type << " step " << step;
        }
    facade->reset();
    fish = facade->getTovik();
    // Boost has no row in the table above: its life is a plain 30. It is active through update 31
    // and gone after update 32, two more than its life, just as the rocket below has life 180 and
    // ends on 182.
    facade->requst_specialcase_begin(SC::SC_BOOST);
    EXPECT_EQ(record(SC::SC_BOOST)->life, 30);
    EXPECT_EQ(updatesUntilEnd(SC::SC_BOOST), 32);
}

TEST_F(TovikTimedStatesTest, ARocketOfStepTwoEndsOnThe182ndUpdateThenSwimsAndBlinks) {
    PowerupController::I()->setPowerupUpgradedStep(ShopDef::POWERUP_ROCKET, 2);
    // Taken before the start, so that the added 0.03 and its removal are both measured against the
    // same base.
    const float speed = SpeedController::I()->getExtraSpeed();
    facade->requst_specialcase_begin(SC::SC_ROCKET);
    EXPECT_TRUE(facade->isTovikFlying());
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_ROCKET);
    EXPECT_NE(fish->getParticles(Tovik::PARTICLES_ROCKET), nullptr);
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
    EXPECT_FLOAT_EQ(SpeedController::I()->getExtraSpeed(), speed + 0.03f);
    // Flying, the fish takes no swipes and no extra animations.
    facade->request_jump();
    facade->request_dive();
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    fish->ntf_device_tilt_left();
    EXPECT_FALSE(fish->active_EA());

    EXPECT_EQ(updatesUntilEnd(SC::SC_ROCKET), 182);
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
    EXPECT_TRUE(fish->blinkActive());
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_ROCKET), nullptr);
    EXPECT_FLOAT_EQ(SpeedController::I()->getExtraSpeed(), speed);
}

TEST_F(TovikTimedStatesTest, ASecondMagnetEndsTheFirstAndStartsAFullOne) {
    facade->requst_specialcase_begin(SC::SC_MAGNET);
    TovikOverlayBase* first = record(SC::SC_MAGNET)->overlay;
    ASSERT_NE(first, nullptr);
    // Far less than the life of 600, so the first magnet is still running when the second starts.
    // A full 600 afterwards therefore means a new record, not time added to the old one.
    frames(100);
    const int overlaysBefore = overlays()->getNumberOfOverlays();
    facade->requst_specialcase_begin(SC::SC_MAGNET);
    EXPECT_EQ(facade->getNumberOfActivePowerups(), 1);
    EXPECT_EQ(record(SC::SC_MAGNET)->life, 600);
    EXPECT_NE(record(SC::SC_MAGNET)->overlay, first);
    // The old one goes with its end ring; the new one is shown.
    EXPECT_EQ(overlays()->getNumberOfOverlays(), overlaysBefore + 2);
    // Leaves time for the end ring to finish; only then is the first overlay expected to be gone.
    // The pointer is just compared and looked up, not followed.
    frames(200);
    EXPECT_FALSE(overlays()->doesOverlayExist(first));
}

TEST_F(TovikTimedStatesTest, AHeadStartGrowsTheFishHalfwayAndHoldsLaterStates) {
    facade->requst_specialcase_begin(SC::SC_HEADSTART);
    facade->requst_specialcase_begin(SC::SC_MAGNET);
    EXPECT_TRUE(facade->isTovikFlying());
    EXPECT_FALSE(SphereCollisionController::I()->isCollisionDetectionEnabled());
    const float base = fish->getRoot()->getScale();
    miles->set(250);
    // Scale and zoom are read 50 frames after the distance reaches 250, half of 500, so the test
    // fixes their values by then and not the way they get there.
    frames(50);
    EXPECT_FLOAT_EQ(fish->getRoot()->getScale(), 4.f * base);
    EXPECT_FLOAT_EQ(CameraZoomController::I()->getTargetZoomExtra(), 0.5f);
    // Over 50 frames have passed and the magnet still has its full 600: its countdown stands still
    // while the head start runs.
    EXPECT_EQ(record(SC::SC_MAGNET)->life, 600);
    // The end needs more than 500 miles: at exactly 500 the state is still active, at 501 the next
    // frame ends it.
    miles->set(500);
    frames(1);
    EXPECT_TRUE(fish->isSpecialPowerupActive(SC::SC_HEADSTART));
    miles->set(501);
    frames(1);
    EXPECT_FALSE(fish->isSpecialPowerupActive(SC::SC_HEADSTART));
    EXPECT_FLOAT_EQ(fish->getRoot()->getScale(), base);
    EXPECT_FLOAT_EQ(CameraZoomController::I()->getTargetZoomExtra(), 1.f);
    EXPECT_TRUE(SphereCollisionController::I()->isCollisionDetectionEnabled());
    EXPECT_TRUE(fish->blinkActive());
    // Two frames have run since 501 but only one is counted, 600 to 599, so the frame that ends
    // the head start does not yet count for the magnet.
    frames(1);
    EXPECT_EQ(record(SC::SC_MAGNET)->life, 599);
}

TEST_F(TovikTimedStatesTest, StartingAnyStateStopsABlink) {
    for (SC::type t : {SC::SC_BOOST, SC::SC_SHIELD, SC::SC_SUPERSTAR, SC::SC_SHRINK}) {
        fish->request_blink_for_a_while(240);
        // Only 10 of the 240 blink frames have gone, so the blink cannot have ended by itself.
        // Opacity must be back at 255, since a blink cut short could otherwise leave the fish half
        // visible.
        frames(10);
        facade->requst_specialcase_begin(t);
        EXPECT_FALSE(fish->blinkActive()) << t;
        EXPECT_EQ(fish->getBody()->getOpacity(), 255) << t;
    }
}

TEST_F(TovikTimedStatesTest, EndsUndoTheirStarts) {
    facade->requst_specialcase_begin(SC::SC_DESTRUCTIVE);
    // The sphere is placed in this call, so it comes before each reading of the anchor: 75 above
    // the fish while the state runs, level with it after the end.
    facade->update_beforeCollision();
    EXPECT_FLOAT_EQ(fish->getSphere()->getAnchorPos().y - fish->getPos().y, 75.f);
    facade->requst_specialcase_begin(SC::SC_SHRINK);
    frames(100);
    EXPECT_TRUE(facade->isShrinked());
    fish->endAllPowerups();
    frames(2);
    EXPECT_FALSE(facade->anySpecialPowerupActive());
    facade->update_beforeCollision();
    EXPECT_FLOAT_EQ(fish->getSphere()->getAnchorPos().y, fish->getPos().y);
    // The states are gone after 2 frames, but the size is only checked after 300 more.
    frames(300);
    EXPECT_FALSE(facade->isShrinked());
}

TEST_F(TovikTimedStatesTest, UnknownTypesWarn) {
    LogCapture log;
    // SC_NONE is accepted silently, whereas 9, a value without a case, warns and starts nothing.
    facade->requst_specialcase_begin(SC::SC_NONE);
    EXPECT_TRUE(log.texts().empty());
    facade->requst_specialcase_begin(static_cast<SC::type>(9));
    EXPECT_TRUE(log.contains("SPECIAL CASE WAS NOT RECOGNICED"));
    EXPECT_FALSE(facade->anySpecialPowerupActive());
    log.clear();
    // A head start is ended by distance, so it has no lifetime: the query answers 0 and warns.
    EXPECT_EQ(fish->powerup_livetime(SC::SC_HEADSTART), 0);
    EXPECT_TRUE(log.contains("type WAS NOT RECOGNICED"));
    log.clear();
    fish->specialCaseEnd(static_cast<SC::type>(9), nullptr);
    EXPECT_TRUE(log.contains("SPECIAL CASE WAS NOT RECOGNICED"));
}
} // namespace
