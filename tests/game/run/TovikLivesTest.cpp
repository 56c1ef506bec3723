/*
 * Follows a fish from its killing contact or the net through the death sequence to the decision
 * whether it lives on. kill() starts a sequence, frames() advances it, and at its end a spare
 * life, an advent booster or the continue offer decides. The probe continueOffer counts how often
 * the offer was made and lets a test answer it, so its counter stands for "the fish really died"
 * and must be 0 before a sequence is timed. Further checks cover net refusals, calls without a
 * character and messages that pause the fish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "game/platform/ServerInfo.h"
#include "game/run/EntityController.h"
#include "game/run/Entity_animation.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/run/FacadeFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QuietModalMessage.h"

namespace {

using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;

class TovikLivesTest : public FacadeFixture {
protected:
    // A killing contact of that type in the next pass.
    void kill(OT::OBSTACLES_TYPE type) {
        // A depth of 1 is well past the killing limit. Only the after-collision step runs here, so
        // the sequence has begun but not advanced, and the next frames(1) is its first update.
        touch(type, 1.f);
        facade->update_afterCollision();
    }
    // The update of the sequence on which the fish is hidden, and the one on which it dies.
    std::pair<int, int> hiddenAndDead(int limit = 300) {
        // Stays -1 if the fish is not hidden before the offer comes. The death itself is
        // recognised by the offer, so a counter left above 0 would end the search on the first
        // update.
        int hidden = -1;
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            // Tested before the offer, so that hiding on the very update of the death is still
            // recorded.
            if (hidden < 0 && fish->getBody()->getOpacity() == 0) hidden = i;
            if (continueOffer->asked > 0) return {hidden, i};
        }
        return {hidden, -1};
    }
};

TEST_F(TovikLivesTest, EachSequenceDiesOnItsUpdate) {
    struct Case {
        const char* name;
        OT::OBSTACLES_TYPE type;
        bool diving;
        int hidden;
        int dies;
    };
    // The tumble and the fire hide the fish halfway, on update 62 of 124. The other three hide it
    // on their first update and play on without it.
    const Case cases[] = {
        {"tumble", OT::OBSTACLES_ROCK, false, 62, 124},
        {"fire", OT::OBSTACLES_LOG_SMALL_BURNING, false, 62, 124},
        {"drown", OT::OBSTACLES_ROCK, true, 1, 164},
        {"bridge", OT::OBSTACLES_BRIDGE_LONG, false, 1, 164},
        {"piranha", OT::OBSTACLES_PIRANHIA, false, 1, 95},
    };
    for (const Case& c : cases) {
        facade->reset();
        fish = facade->getTovik();
        continueOffer->asked = 0;
        if (c.diving) fish->request_dive();
        kill(c.type);
        EXPECT_EQ(hiddenAndDead(), std::make_pair(c.hidden, c.dies)) << c.name;
        EXPECT_FALSE(FishInteractive::I()->isMoveEnabled()) << c.name;
        // Answers the open offer, so that the next row does not start with a decision still
        // pending.
        continueOffer->decide(false);
    }
}

TEST_F(TovikLivesTest, ABurningLogWhileJumpingSetsTheFishOnFireWithoutTumbling) {
    fish->request_jump();
    kill(OT::OBSTACLES_LOG_BIG_BURNING);
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_FIRE_JUMPING);
    EXPECT_NE(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_TUMBLE);
    EXPECT_NE(fish->getParticles(Tovik::PARTICLES_FIRE), nullptr);
    const eng::Colour3 c = fish->getBody()->getColor();
    // Burnt black: the sum is 0 only if each of the three channels is 0.
    EXPECT_EQ(c.r + c.g + c.b, 0);
    // A revival brings the colour back.
    fish->request_revive();
    EXPECT_EQ(fish->getBody()->getColor().r, 255);
}

TEST_F(TovikLivesTest, ThePiranhaBitesWithTheCharactersOwnAnimation) {
    for (int type : {TOVIKTYPE::TOVIK, TOVIKTYPE::DAROR}) {
        // The character is switched before the reset, so that the new fish is built as the second
        // one.
        if (type == TOVIKTYPE::DAROR) playSecondCharacter();
        facade->reset();
        fish = facade->getTovik();
        kill(OT::OBSTACLES_PIRANHIA);
        // Drops entities left from before, so that I() starts with an empty controller and the
        // bite spawned in the next frame is the one at index 0.
        delete EntityController::existing();
        frames(1);
        ASSERT_EQ(EntityController::I()->getNumberOfEntities(), 1) << type;
        auto* bite = dynamic_cast<Entity_animation*>(EntityController::I()->getEntityAtIndex(0));
        ASSERT_NE(bite, nullptr);
        EXPECT_EQ(bite->getSubtype(), type == TOVIKTYPE::DAROR ? 6 : 5);
        // A tenth of the mean of screen width and height: on a 320 x 480 screen the mean is 400
        // and the bite sits 40 above the fish.
        const float up = 0.1f * (Globals::I()->getScreenWidth() + Globals::I()->getScreenHeight()) * 0.5f;
        // Where the fish was in the update that spawned it.
        EXPECT_FLOAT_EQ(bite->getSprite()->getPosition().y, fish->getPos().y + up);
        EXPECT_FLOAT_EQ(bite->getSprite()->getPosition().x, fish->getPos().x);
        continueOffer->decide(false);
    }
}

TEST_F(TovikLivesTest, TheNetDragsTheFishAlongACosineAndKillsItOnThe54thUpdate) {
    const eng::Point start = fish->getPos();
    ASSERT_TRUE(facade->ntf_pelinora_cannoo_attack());
    EXPECT_EQ(facade->getStateOfDeath(), TovikController::COD_NET);
    const float span = (Globals::I()->getScreenWidth() + Globals::I()->getScreenHeight()) * 0.5f;
    // The drag runs diagonally, right and down, over a length of span. With a span of 400 that is
    // about 282.8 on each axis.
    const eng::Point end = start + eng::Point(span, -span) * std::sqrt(0.5f);
    // After 21 updates the fish is still short of the end, and the 22nd brings it there. With the
    // 31 below that makes 53 updates without an offer, and the 54th makes it.
    frames(21);
    EXPECT_LT(fish->getPos().x, end.x);
    frames(1);
    EXPECT_NEAR(fish->getPos().x, end.x, 0.01f);
    EXPECT_NEAR(fish->getPos().y, end.y, 0.01f);
    frames(31);
    EXPECT_EQ(continueOffer->asked, 0);
    frames(1);
    EXPECT_EQ(continueOffer->asked, 1);
    // The net leaves the movement state and the pause button alone.
    EXPECT_NE(fish->getMoveState(), Tovik::MS_DEAD);
}

TEST_F(TovikLivesTest, TheNetIsRefusedWhenTheFishIsOutOfReachOrProtected) {
    struct Case {
        const char* name;
        std::function<void()> before;
        bool caught;
    };
    // Blinking does not help against the net, although it makes the fish ignore a rock. Diving
    // does, and so does surfacing, where the dive has ended but the fish is not yet swimming.
    const Case cases[] = {
        {"diving", [this] { fish->request_dive(); }, false},
        {"surfacing", [this] { fish->request_dive(); fish->request_dive_end(); }, false},
        {"killing collisions off", [] { ObstacleController::I()->request_disable_collision_with_killing_obstacles(); },
         false},
        {"rocket", [this] { fish->specialCaseBegin(SC::SC_ROCKET); }, false},
        {"shield", [this] { fish->specialCaseBegin(SC::SC_SHIELD); }, false},
        {"blinking", [this] { fish->request_blink_for_a_while(240); }, true},
        {"swimming", [] {}, true},
    };
    for (const Case& c : cases) {
        facade->reset();
        fish = facade->getTovik();
        // One row switches these collisions off, so each row switches them on again before its own
        // setup.
        ObstacleController::I()->request_enable_collision_with_killing_obstacles();
        // Differs from the net's cause, so a refused net can be seen to leave the recorded cause
        // alone.
        facade->setStateOfDeath(TovikController::COD_ROCK);
        c.before();
        EXPECT_EQ(facade->ntf_pelinora_cannoo_attack(), c.caught) << c.name;
        EXPECT_EQ(facade->getStateOfDeath(), c.caught ? TovikController::COD_NET : TovikController::COD_ROCK) << c.name;
        EXPECT_EQ(fish->getDeathDance(), c.caught ? Tovik::DDT_PELINORA_NET : Tovik::DDT_NONE) << c.name;
    }
    // The shield was used up by it.
    facade->reset();
    fish = facade->getTovik();
    fish->specialCaseBegin(SC::SC_SHIELD);
    facade->ntf_pelinora_cannoo_attack();
    // As with an ordinary contact, the shield's loss shows only after the next update.
    frames(1);
    EXPECT_FALSE(fish->isSpecialPowerupActive(SC::SC_SHIELD));
}

TEST_F(TovikLivesTest, TheSecondCharacterSurvivesItsFirstDeathAndABoughtContinueRestoresIt) {
    playSecondCharacter();
    facade->reset();
    fish = facade->getTovik();
    kill(OT::OBSTACLES_ROCK);
    EXPECT_EQ(updatesUntilDeathEnds(), 124);
    // The count goes from 1 to 0 and the fish swims on without an offer. The second death takes it
    // to -1, and only then is the player asked.
    EXPECT_EQ(DarorController::I()->getLives(), 0);
    EXPECT_EQ(continueOffer->asked, 0);
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);

    // A blinking fish ignores killing contacts, so the second rock would do nothing before the
    // blink is over.
    frames(245); // the revival's blink
    kill(OT::OBSTACLES_ROCK);
    EXPECT_EQ(updatesUntilDeathEnds(), 124);
    EXPECT_EQ(DarorController::I()->getLives(), -1);
    EXPECT_EQ(continueOffer->asked, 1);

    // Accepting undoes what the death had stopped: camera, collision detection and steering run
    // again, and the fish blinks for a while. The lives go from -1 straight back to 1, not to 0.
    continueOffer->decide(true);
    EXPECT_EQ(DarorController::I()->getLives(), 1);
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_NONE);
    EXPECT_TRUE(World::I()->isCameraMovingForward());
    EXPECT_TRUE(SphereCollisionController::I()->isCollisionDetectionEnabled());
    EXPECT_TRUE(FishInteractive::I()->isMoveEnabled());
    EXPECT_TRUE(fish->blinkActive());
    EXPECT_FLOAT_EQ(World::I()->getCameraLookAtTarget(), 0.075f);
}

TEST_F(TovikLivesTest, ADeclinedContinueEndsTheRunOnce) {
    kill(OT::OBSTACLES_ROCK);
    updatesUntilDeathEnds();
    ASSERT_EQ(continueOffer->asked, 1);
    EXPECT_TRUE(ContinueController::I()->active());
    // Swipes wait while the offer is open.
    facade->request_jump();
    EXPECT_NE(fish->getMoveState(), Tovik::MS_JUMP);
    continueOffer->decide(false);
    EXPECT_EQ(menu->state(), MenuLogicController::GAMEOVER);
    // The fish stops listening once the decision has come. The menu is then put back into the game
    // by hand, so that a second answer reaching the fish would show as a changed state or a
    // cleared sequence.
    EXPECT_EQ(continueOffer->ContinueResult.Count(), 0);
    menu->ntf_game_went_active();
    continueOffer->decide(true);
    EXPECT_EQ(menu->state(), MenuLogicController::GAME);
    EXPECT_NE(fish->getDeathDance(), Tovik::DDT_NONE);
}

// Without a continue to offer (the server turned it off), the decision comes at once.
TEST_F(TovikLivesTest, WithNoContinuePossibleTheRunEndsAtOnce) {
    delete continueOffer;
    // Cleared so that nothing uses the deleted probe through this pointer afterwards.
    continueOffer = nullptr;
    ServerInfo::I()->ntfInfoFetched_continueSettingSecCountdown(-1);
    kill(OT::OBSTACLES_ROCK);
    // The length of the tumble: the run ends on the very update that would otherwise have made the
    // offer.
    frames(124);
    EXPECT_EQ(menu->state(), MenuLogicController::GAMEOVER);
    EXPECT_EQ(ContinueController::I()->ContinueResult.Count(), 0);
    delete ContinueController::existing();
    delete ServerInfo::existing();
}

// A fish deleted while its offer is open (a season change, a teardown) is not called with the decision.
TEST_F(TovikLivesTest, AFishDeletedWhileTheOfferIsOpenIsNotCalledBack) {
    kill(OT::OBSTACLES_ROCK);
    updatesUntilDeathEnds();
    // Proves that the fish was listening, without which the count of 0 after its removal would
    // mean nothing.
    ASSERT_EQ(continueOffer->ContinueResult.Count(), 1);
    facade->removeTovik();
    fish = nullptr;
    EXPECT_EQ(continueOffer->ContinueResult.Count(), 0);
    continueOffer->decide(false);
    EXPECT_NE(menu->state(), MenuLogicController::GAMEOVER);
}

TEST_F(TovikLivesTest, AdventBoostersReviveByCause) {
    XmasController::I()->setActive(true);
    struct Case {
        BOOSTER::TYPE booster;
        OT::OBSTACLES_TYPE type;
        bool revives;
        size_t left;
    };
    // "left" is the number of boosters still held after the deaths: an immunity stays, the extra
    // life is spent. The muffin helps against a rock but not against a log or a bridge.
    const Case cases[] = {
        {BOOSTER::IMMUNITY_CANDYLOG, OT::OBSTACLES_LOG_SMALL, true, 1},
        {BOOSTER::IMMUNITY_FIRE, OT::OBSTACLES_LOG_BIG_BURNING, true, 1},
        {BOOSTER::IMMUNITY_MUFFIN, OT::OBSTACLES_ROCK, true, 1},
        {BOOSTER::IMMUNITY_PIRANHA, OT::OBSTACLES_PIRANHIA, true, 1},
        {BOOSTER::IMMUNITY_MUFFIN, OT::OBSTACLES_LOG_SMALL, false, 1},
        {BOOSTER::IMMUNITY_MUFFIN, OT::OBSTACLES_BRIDGE_SHORT, false, 1},
        {BOOSTER::EXTRA_LIFE, OT::OBSTACLES_BRIDGE_SHORT, true, 0},
    };
    for (const Case& c : cases) {
        // A new controller for each row, so that boosters given to earlier rows cannot revive this
        // one.
        delete XmasBoosterController::existing();
        boosters = new BoosterProbe();
        boosters->give(c.booster);
        // Immunities hold every time; the extra life only once.
        for (int death = 0; death < (c.left ? 3 : 2); ++death) {
            facade->reset();
            fish = facade->getTovik();
            continueOffer->asked = 0;
            kill(c.type);
            updatesUntilDeathEnds();
            const bool revived = continueOffer->asked == 0;
            // Extra life, left = 0: death 0 gives true, death 1 gives false. An immunity that fits
            // the cause has left = 1 and gives true for each of its three deaths; one that does
            // not fit gives false from the first.
            EXPECT_EQ(revived, c.revives && (c.left || death == 0)) << c.booster << " " << c.type << " " << death;
            if (!revived) continueOffer->decide(false);
        }
        EXPECT_EQ(boosters->count(), c.left) << c.booster;
    }
}

TEST_F(TovikLivesTest, ANetCaughtFishHasNoAdventImmunity) {
    XmasController::I()->setActive(true);
    for (BOOSTER::TYPE b : {BOOSTER::IMMUNITY_CANDYLOG, BOOSTER::IMMUNITY_FIRE, BOOSTER::IMMUNITY_MUFFIN,
                            BOOSTER::IMMUNITY_PIRANHA})
        boosters->give(b);
    // The four immunities go by the cause of death, and the net's cause matches none of them.
    facade->ntf_pelinora_cannoo_attack();
    updatesUntilDeathEnds();
    EXPECT_EQ(continueOffer->asked, 1);
}

// In the advent mode the rock booster revives a fish killed by a rock; a net thrown over it while it dies
// must not turn that death into another.
TEST_F(TovikLivesTest, TheNetIsRefusedWhileTheFishIsDying) {
    XmasController::I()->setActive(true);
    boosters->give(BOOSTER::IMMUNITY_MUFFIN);
    kill(OT::OBSTACLES_ROCK);
    frames(10);
    EXPECT_FALSE(facade->ntf_pelinora_cannoo_attack());
    EXPECT_EQ(facade->getStateOfDeath(), TovikController::COD_ROCK);
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_TUMBLE);
    // The revival depends on the cause still being the rock. Had the net replaced it, the booster
    // would no longer fit and the offer would be made.
    updatesUntilDeathEnds();
    EXPECT_EQ(continueOffer->asked, 0);
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_NONE);
}

TEST_F(TovikLivesTest, UnknownTypesWarnAndChangeNothingElse) {
    LogCapture log;
    facade->setStateOfDeath(TovikController::COD_LOG);
    kill(OT::OBSTACLES_SIGN_2);
    // The messages are matched letter for letter, misspellings included, so rewording a warning
    // means changing it here too.
    EXPECT_TRUE(log.contains("death type was not recognized"));
    EXPECT_EQ(facade->getStateOfDeath(), TovikController::COD_LOG);
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_NONE);
    log.clear();
    fish->deathSessionBegin(Tovik::DDT_NONE);
    EXPECT_TRUE(log.contains("SHOULD NOT REQEUST DEATH DANCE OF TYPE NONE"));
    fish->deathSessionBegin(Tovik::DDT_TUMBLE);
    // The second request comes while the tumble is running: it is logged and dropped, and the
    // first sequence stays.
    fish->deathSessionBegin(Tovik::DDT_DROWN);
    EXPECT_TRUE(log.contains("SHOULD NOT REQEUST DEATH DANCE while mCurDeathDanceType != DDT_NONE"));
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_TUMBLE);
}

TEST_F(TovikLivesTest, IsInFrontOfTovikByOffsetInTiles) {
    struct Case {
        float dx, dy;
        bool inFront;
    };
    // The limits belong to the area: one tile to either side and 0 to 1000 tiles ahead still
    // count, while 1.01 tiles aside or 1000.01 ahead do not.
    const Case cases[] = {{0, -1, false}, {0, 0, true}, {0, 1000, true}, {0, 1000.01f, false},
                          {1, 5, true},   {-1, 5, true}, {1.01f, 5, false}, {-1.01f, 5, false}};
    const float tile = Globals::I()->getTileSize();
    const eng::Point at = facade->getTovikPos();
    for (const Case& c : cases)
        EXPECT_EQ(facade->isInFrontOfTovik(at + eng::Point(c.dx * tile, c.dy * tile)), c.inFront)
            << c.dx << "," << c.dy;
}

TEST_F(TovikLivesTest, WithoutACharacterEveryOperationIsSafeAndNeutral) {
    facade->removeTovik();
    fish = nullptr;
    facade->update();
    facade->update_beforeCollision();
    facade->update_afterCollision();
    facade->request_jump();
    facade->requst_specialcase_begin(SC::SC_ROCKET);
    facade->request_revive();
    facade->ntf_combo_row();
    EXPECT_FALSE(facade->ntf_pelinora_cannoo_attack());
    EXPECT_FALSE(facade->ntf_warning_in_front());
    EXPECT_FALSE(facade->isTovikFlying());
    EXPECT_FALSE(facade->anySpecialPowerupActive());
    EXPECT_EQ(facade->getNumberOfActivePowerups(), 0);
    EXPECT_EQ(facade->getTovikPos(), eng::Point());
    // A reset builds a character again even if there was none, and the fixture's pointer is
    // renewed with it.
    facade->reset();
    EXPECT_NE(facade->getTovik(), nullptr);
    fish = facade->getTovik();
}

TEST_F(TovikLivesTest, DarorLivesCountDownAndResetPerGame) {
    DarorController* d = DarorController::I();
    EXPECT_TRUE(d->got_more_lives());
    EXPECT_TRUE(d->ntf_die());
    // Zero lives still counts as having more: the first death takes 1 to 0 and returns true, the
    // second takes 0 to -1 and returns false.
    EXPECT_TRUE(d->got_more_lives());
    EXPECT_FALSE(d->ntf_die());
    EXPECT_FALSE(d->got_more_lives());
    d->ntf_game_begin();
    EXPECT_EQ(d->getLives(), 1);
}
} // namespace

namespace {
// A continue dialog or its countdown freezes the fish and its swipes; other messages do not.
TEST_F(TovikLivesTest, APausingMessageHoldsTheFishAndItsSwipes) {
    delete ModalViewMessageController::existing();
    auto* modal = new ModalTypeProbe();
    struct Case {
        int type;
        bool paused;
    };
    for (const Case c : {Case{10, true}, Case{11, true}, Case{12, true}, Case{9, false}}) {
        facade->reset();
        fish = facade->getTovik();
        // The blink serves as a clock: held, it stays in state 2 at full opacity; running, it has
        // moved on from that after three frames.
        fish->request_blink_for_a_while(240);
        modal->show(c.type);
        // Requested while the message is showing. Under a pausing message the swipe is dropped,
        // under type 9 the fish jumps.
        facade->request_jump();
        frames(3);
        EXPECT_EQ(fish->getMoveState() == Tovik::MS_JUMP, !c.paused) << c.type;
        EXPECT_EQ(fish->getBlinkState() == 2 && fish->getBody()->getOpacity() == 255, c.paused) << c.type;
        modal->hide();
    }
    delete modal;
}
} // namespace
