/*
 * Drives the fish through its moves and checks what the player sees of them: animations, camera
 * zoom, blinking, extra looks, particle trails, shrinking and overlays. A test makes a request or
 * sends a notice, advances with step(n), and reads the result from the fish, its body sprite or
 * the zoom controller. Much depends on the move state, since extra looks need the surface swim and
 * a jump ends both a pending look and the swim trail. Random draws are replaced where an outcome
 * depends on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/level/ParticleSys.h"
#include "game/run/TovikOverlay.h"
#include "runtime/engine/Emitter.h"
#include "runtime/system/Random.h"
#include "tests/game/run/TovikFixture.h"

namespace {

using A = ANIMATIONS::ANITYPE;

class TovikPresentationTest : public TovikFixture {
protected:
    // The override is static state of sys::Random and would carry over into later tests. It is
    // removed before the base fixture tears down the fish.
    void TearDown() override {
        sys::Random::override32(nullptr);
        TovikFixture::TearDown();
    }
    static float zoomExtra() { return CameraZoomController::I()->getTargetZoomExtra(); }
    // The blink and visibility tests read this as 255 for shown and 0 for hidden.
    unsigned char opacity() const { return fish->getBody()->getOpacity(); }
};

TEST_F(TovikPresentationTest, OnlyTheMovesAndLooksRunOnceEverythingElseLoops) {
    for (int a = ANIMATIONS::ANI_TOVIK_SWIM; a <= ANIMATIONS::ANI_TOVIK_LOOK_BLACK; ++a) {
        // The enumerators in this span are overlay and eye animations, not body animations of the
        // fish, so they are left out.
        if (a >= ANIMATIONS::ANI_MAGNET_OVERLAY && a <= ANIMATIONS::ANI_EYES_SLIDE_BANKS) continue;
        // These are numeric enumerator values: adding or moving an entry in ANITYPE shifts the
        // ranges and they have to be adjusted with it.
        const bool once = (a >= 4 && a <= 9) || (a >= 12 && a <= 18);
        // Puts the fish back into the swim so that the state left by the previous animation does
        // not count for this one.
        fish->request_swim();
        fish->runAnimation(static_cast<A>(a));
        EXPECT_EQ(fish->getCurrentAnimation(), a);
        runFrames(120); // longer than any of them
        // A one-shot has ended, or its end has started the swim again.
        const bool ended = fish->getBody()->actionCount() == 0u ||
                           (a != ANIMATIONS::ANI_TOVIK_SWIM && fish->getCurrentAnimation() == ANIMATIONS::ANI_TOVIK_SWIM);
        EXPECT_EQ(ended, once) << a;
    }
}

TEST_F(TovikPresentationTest, AJumpZoomsOutAndIsBackAtExactlyOneAfter63Updates) {
    fish->request_jump();
    for (int u = 1; u <= 62; ++u) {
        step(1);
        // The curve starts at pi, where the cosine is -1 and e is 0. It reaches 1 near update 31,
        // for a factor of about 0.8, and is back near 0 at update 62.
        const float angle = static_cast<float>(M_PI) + 0.1f * u;
        const float e = (std::cos(angle) + 1.f) * 0.5f;
        EXPECT_NEAR(zoomExtra(), 1.f - 0.2f * e, 1e-4f) << u;
        EXPECT_LT(zoomExtra(), 1.f) << u;
    }
    // 63 times 0.1 is 6.3, just past a full turn of 6.283, so the zoom finishes here and is
    // written as exactly 1 instead of a cosine result.
    step(1);
    EXPECT_EQ(zoomExtra(), 1.f);
    // A value the zoom would not produce by itself, so a write during the following updates would
    // be noticed.
    CameraZoomController::I()->setTargetZoomExtra(0.5f);
    step(5); // at rest nothing is written
    EXPECT_EQ(zoomExtra(), 0.5f);
}

TEST_F(TovikPresentationTest, ADiveEndingBeforeItsZoomCompletesLeavesItsLastFactor) {
    fish->request_dive();
    int updates = 0;
    while (fish->isDiving()) {
        step(1);
        ++updates;
    }
    EXPECT_EQ(updates, 52);
    const float last = zoomExtra();
    const float e = (std::cos(static_cast<float>(M_PI) + 5.2f) + 1.f) * 0.5f;
    EXPECT_NEAR(last, 1.f + 0.2f * e, 1e-4f);
    // More than the 11 updates the curve still lacked, so a zoom that went on after the dive would
    // have changed the factor.
    step(40);
    EXPECT_EQ(zoomExtra(), last);
}

TEST_F(TovikPresentationTest, Blink240HidesOnTheSecondUpdateThenEightShownAndEightHidden) {
    fish->request_blink_for_a_while(240);
    EXPECT_TRUE(fish->blinkActive());
    std::vector<bool> shown;
    for (int u = 1; u <= 241; ++u) {
        step(1);
        shown.push_back(opacity() == 255);
        EXPECT_TRUE(fish->blinkActive()) << u;
    }
    EXPECT_TRUE(shown[0]);
    // Phases of eight counted from update 2: even phases are hidden, odd ones shown. Updates 2 to
    // 9 are phase 0, 10 to 17 phase 1, and 234 to 241 phase 29, a shown one.
    for (int u = 2; u <= 241; ++u) EXPECT_EQ(shown[u - 1], ((u - 2) / 8) % 2 == 1) << u;
    step(1); // the end, and a phase ends with it: shown at once
    EXPECT_FALSE(fish->blinkActive());
    EXPECT_EQ(fish->getBlinkState(), 0);
    EXPECT_EQ(opacity(), 255);
    step(20);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(TovikPresentationTest, ABlinkEndingInAHiddenPhaseShowsTheFishWhenThatPhaseEnds) {
    // A duration of 245 runs out in update 247, in the middle of the hidden phase that covers 242
    // to 249. The fish then waits in state 3 until that phase is over, and does not reappear
    // early.
    fish->request_blink_for_a_while(245);
    step(246);
    EXPECT_TRUE(fish->blinkActive());
    step(1);
    EXPECT_EQ(fish->getBlinkState(), 3);
    EXPECT_EQ(opacity(), 0);
    step(2);
    EXPECT_EQ(opacity(), 0);
    step(1); // the 250th: the phase from the 242nd ends
    EXPECT_EQ(fish->getBlinkState(), 0);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(TovikPresentationTest, StoppingABlinkShowsTheFishAtOnce) {
    fish->request_blink_for_a_while(100);
    // Updates 2 and 3 belong to the first hidden phase, so the fish is invisible when the next
    // call has to show it.
    step(3);
    ASSERT_EQ(opacity(), 0);
    fish->makeSureTovikIsVisibleBlinkMode();
    EXPECT_EQ(opacity(), 255);
    step(1);
    // Unlike a blink that runs out, a stopped one does not wait for its phase to end.
    fish->request_stop_blink();
    EXPECT_EQ(opacity(), 255);
    EXPECT_FALSE(fish->blinkActive());
    // Longer than a hidden and a shown phase together, so a blink still running would have hidden
    // the fish again.
    step(30);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(TovikPresentationTest, ExtraAnimationsStartAfterTheirDelays) {
    struct Case {
        void (Tovik::*notice)();
        Tovik::EXTRA_ANIMATION_TYPE type;
        // Updates that pass before the start. With a delay of 3, nothing changes in updates 1 to 3
        // and the look begins in the fourth.
        int delay;
        A animation; // ANI_NONE for an eye look
    };
    const Case cases[] = {
        {&Tovik::ntf_device_tilt_left, Tovik::EA_TILT_LEFT, 1, ANIMATIONS::ANI_TOVIK_TILT_LEFT},
        {&Tovik::ntf_device_tilt_right, Tovik::EA_TILT_RIGHT, 1, ANIMATIONS::ANI_TOVIK_TILT_RIGHT},
        {&Tovik::ntf_pelinora_canoo_active, Tovik::EA_EYES_PELINORA, 3, ANIMATIONS::ANI_NONE},
        {&Tovik::ntf_pelinora_run_active, Tovik::EA_EYES_PELINORA, 3, ANIMATIONS::ANI_NONE},
        {&Tovik::ntf_tovik_doing_combo, Tovik::EA_EYES_COMBO, 3, ANIMATIONS::ANI_NONE},
        {&Tovik::ntf_tovik_slide_banks, Tovik::EA_EYES_SLIDE_BANKS, 3, ANIMATIONS::ANI_NONE},
        {&Tovik::ntf_surprising_stuff_from_behind, Tovik::EA_LOOK_BACK_SURPRISED, 10,
         ANIMATIONS::ANI_TOVIK_LOOK_BACK_SURPRISED},
        {&Tovik::ntf_spitefull_stuff_from_behind, Tovik::EA_LOOK_BACK_SPITEFULL, 40,
         ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL},
    };
    for (const Case& c : cases) {
        std::invoke(c.notice, fish);
        EXPECT_EQ(fish->getExtraAnimation(), c.type);
        // Eye looks are seen by their extra child on the body, so the count is taken while the
        // look is still pending.
        const size_t bodyChildren = fish->getBody()->getChildren().size();
        step(c.delay);
        EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM) << c.type;
        EXPECT_EQ(fish->getBody()->getChildren().size(), bodyChildren) << c.type;
        step(1);
        if (c.animation != ANIMATIONS::ANI_NONE) EXPECT_EQ(fish->getCurrentAnimation(), c.animation) << c.type;
        else EXPECT_EQ(fish->getBody()->getChildren().size(), bodyChildren + 1) << c.type; // the eyes
        EXPECT_TRUE(fish->active_EA());
        // Ends the look and also clears the way for the next case: two neighbouring cases share
        // EA_EYES_PELINORA, and a request of equal importance is refused while one is active.
        fish->terminate_current_EA();
        EXPECT_FALSE(fish->active_EA());
        EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
        EXPECT_EQ(fish->getBody()->getChildren().size(), bodyChildren);
    }
}

TEST_F(TovikPresentationTest, TheForwardLookStartsAfter20UpdatesAndEndsWithItsAnimation) {
    // 300 leaves a remainder of 0 when divided by 100, which is one of the two that trigger the
    // look.
    sys::Random::override32([] { return uint32_t(300); });
    EXPECT_TRUE(fish->ntf_warning_in_front());
    step(20);
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
    step(1);
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED);
    // The look started in update 21, so this reaches update 40, the last one before it ends.
    step(19);
    EXPECT_TRUE(fish->active_EA());
    step(1); // its 21 frames have run, the first in the frame it started
    EXPECT_FALSE(fish->active_EA());
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
}

TEST_F(TovikPresentationTest, AMoreImportantExtraAnimationReplacesAPendingOneAndNotTheOtherWayRound) {
    fish->ntf_pelinora_canoo_active(); // 3
    // Less important than the pending look, so neither the type nor the delay changes.
    fish->request_create_EA(Tovik::EA_EYES_BOOST);
    EXPECT_EQ(fish->getExtraAnimation(), Tovik::EA_EYES_PELINORA);
    EXPECT_EQ(fish->getExtraAnimationDelay(), 3);
    fish->request_create_EA(Tovik::EA_EYES_PELINORA); // equal: refused too
    step(1);
    EXPECT_EQ(fish->getExtraAnimationDelay(), 2);
    // The replacement brings its own delay of 20 and does not take over the 2 updates that were
    // left.
    fish->request_create_EA(Tovik::EA_LOOK_FORWARD_SURPRISED);
    EXPECT_EQ(fish->getExtraAnimation(), Tovik::EA_LOOK_FORWARD_SURPRISED);
    EXPECT_EQ(fish->getExtraAnimationDelay(), 20);
    fish->request_create_EA(Tovik::EA_NONE); // not a type: nothing changes
    EXPECT_EQ(fish->getExtraAnimation(), Tovik::EA_LOOK_FORWARD_SURPRISED);
}

TEST_F(TovikPresentationTest, ExtraAnimationsNeedTheSurfaceSwim) {
    fish->request_dive();
    fish->ntf_surprising_stuff_from_behind();
    EXPECT_FALSE(fish->active_EA());
    while (fish->getMoveState() != Tovik::MS_SWIM) step(1);
    fish->ntf_surprising_stuff_from_behind();
    // Three of the ten updates of delay, so the look is still pending when the jump begins.
    step(3);
    fish->request_jump(); // a pending one goes when the fish leaves the swim
    step(1);
    EXPECT_FALSE(fish->active_EA());
}

TEST_F(TovikPresentationTest, TheWarningInFrontAnswersTrueForTwoDrawsInAHundred) {
    struct Case {
        uint32_t draw;
        bool answer;
    };
    // The answer is true for remainders 0 and 1 of an unsigned division by 100. 4294967295 gives
    // 95 and 4294967201 gives 1; as signed numbers the first would be -1 and could pass for a
    // small draw.
    const Case cases[] = {{0, true},  {1, true},   {2, false},   {99, false},
                          {100, true}, {201, true}, {4294967295u, false}, {4294967201u, true}};
    for (const Case& c : cases) {
        sys::Random::override32([&c] { return c.draw; });
        // A look accepted in the previous case would otherwise still be set and spoil the check
        // for EA_NONE.
        fish->terminate_current_EA();
        EXPECT_EQ(fish->ntf_warning_in_front(), c.answer) << c.draw;
        EXPECT_EQ(fish->getExtraAnimation(), c.answer ? Tovik::EA_LOOK_FORWARD_SURPRISED : Tovik::EA_NONE) << c.draw;
    }
    fish->request_jump(); // refused outside the swim, still true
    sys::Random::override32([] { return uint32_t(1); });
    fish->terminate_current_EA();
    // The return value reports the draw alone, not whether a look was started.
    EXPECT_TRUE(fish->ntf_warning_in_front());
    EXPECT_FALSE(fish->active_EA());
}

TEST_F(TovikPresentationTest, LookRequestsRunOnlyWhileSwimming) {
    struct Case {
        void (Tovik::*request)();
        A animation;
    };
    const Case cases[] = {
        {&Tovik::request_look_forward_surprised, ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED},
        {&Tovik::request_look_back_surprised, ANIMATIONS::ANI_TOVIK_LOOK_BACK_SURPRISED},
        {&Tovik::request_look_back_spitefull, ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL},
        {&Tovik::request_swim_tilt_left, ANIMATIONS::ANI_TOVIK_TILT_LEFT},
        {&Tovik::request_swim_tilt_right, ANIMATIONS::ANI_TOVIK_TILT_RIGHT},
        {&Tovik::request_look_black, ANIMATIONS::ANI_TOVIK_LOOK_BLACK},
    };
    for (const Case& c : cases) {
        fish->request_swim();
        std::invoke(c.request, fish);
        EXPECT_EQ(fish->getCurrentAnimation(), c.animation);
        fish->request_jump();
        // The same request in mid-jump must leave the jump's animation in place.
        std::invoke(c.request, fish);
        EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_JUMP);
        // Long enough for the jump to finish, so the next case starts from the surface.
        step(100);
    }
}

TEST_F(TovikPresentationTest, TheSwimTrailFollowsTheFishAndStopsAtAJumpOrADive) {
    step(1);
    const float tile = Globals::I()->getTileSize();
    for (Tovik::PARTICLES slot : {Tovik::PARTICLES_ROCKET, Tovik::PARTICLES_FIRE}) {
        EXPECT_EQ(fish->getParticles(slot), nullptr);
        fish->createParticles(slot);
    }
    // The fish is moved in both directions. The emitters hang on the world's translation node and
    // not on the fish, so they follow only because their position is set again from the fish's.
    FishInteractive::I()->setPos(fish->getPos() + eng::Point(40, 90));
    step(3);
    struct Case {
        Tovik::PARTICLES slot;
        // The distance under the fish in tiles: the swim trail sits closer, at 0.4, than the
        // rocket and fire trails at a full tile.
        float tilesBelow;
        int z;
    };
    for (const Case& c : {Case{Tovik::PARTICLES_SWIM, 0.4f, 1}, Case{Tovik::PARTICLES_ROCKET, 1.f, 1},
                          Case{Tovik::PARTICLES_FIRE, 1.f, 100}}) {
        ParticleSys* p = fish->getParticles(c.slot);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getParticleSys(), nullptr);
        EXPECT_EQ(p->getParticleSys()->getParent(), World::I()->getTranslationNode());
        EXPECT_EQ(p->getParticleSys()->getPosition(), fish->getPos() - eng::Point(0, c.tilesBelow * tile)) << c.slot;
        EXPECT_EQ(p->getParticleSys()->getZOrder(), c.z) << c.slot;
    }
    // Only the swim trail moves with the sheet's depth, one under it.
    fish->reorderZ(Z_LEVELS::Z_SWIM);
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM)->getParticleSys()->getZOrder(), Z_LEVELS::Z_SWIM - 1);
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_ROCKET)->getParticleSys()->getZOrder(), 1);
    fish->request_jump();
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
    EXPECT_NE(fish->getParticles(Tovik::PARTICLES_ROCKET), nullptr);
    // The call clears every slot even when it is passed false, including the rocket and fire
    // trails that the jump left running.
    fish->callback_deviceIsSlow(false);
    for (int slot = 0; slot < Tovik::PARTICLES_COUNT; ++slot)
        EXPECT_EQ(fish->getParticles(static_cast<Tovik::PARTICLES>(slot)), nullptr);
}

TEST_F(TovikPresentationTest, TheSlowDeviceEventTakesTheTrails) {
    ASSERT_NE(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
    // Raised on the controller and not on the fish, so this also shows that the fish receives the
    // event.
    SlowDevicePerformanceCtrl::I()->performanceEvent(true);
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
}

TEST_F(TovikPresentationTest, HidingTheFishStopsItsSwimTrail) {
    fish->request_set_visible(false);
    EXPECT_EQ(opacity(), 0);
    EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
    fish->request_set_visible(true);
    EXPECT_EQ(opacity(), 255);
}

TEST_F(TovikPresentationTest, PausingHoldsTheBodysAnimation) {
    // The jump ends with the body's animation. While that is paused, 100 updates, more than a
    // whole jump, leave the fish in MS_JUMP, and the same number after resuming brings it back to
    // the swim.
    fish->request_jump();
    fish->pause_animations();
    step(100);
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_JUMP);
    fish->resume_animations();
    step(100);
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
}

TEST_F(TovikPresentationTest, ShrinkSpringsToHalfAndBack) {
    fish->request_shrink();
    step(1);
    // The flag changes in the first update, long before the spring has brought the scale to a
    // half.
    EXPECT_TRUE(fish->isShrinked());
    step(300);
    EXPECT_NEAR(fish->getRoot()->getScale(), 0.5f, 1e-3f);
    // The collision sphere shrinks with the picture. Its full radius is 0.65 of a tile, so a tile
    // of 100 would give 32.5 here.
    EXPECT_NEAR(fish->getSphere()->getRadius(), 0.5f * 0.65f * Globals::I()->getTileSize(), 1e-2f);
    EXPECT_NEAR(fish->getParticles(Tovik::PARTICLES_SWIM)->getParticleSys()->getScale(), 0.5f, 1e-3f);
    // Collects the smallest scale on the way back: growing must not dip below a half before it
    // rises.
    float least = 1.f;
    fish->request_grow();
    step(1);
    EXPECT_FALSE(fish->isShrinked());
    for (int i = 0; i < 300; ++i) {
        step(1);
        least = std::min(least, fish->getRoot()->getScale());
    }
    EXPECT_GE(least, 0.5f);
    EXPECT_NEAR(fish->getRoot()->getScale(), 1.f, 1e-3f);
}

TEST_F(TovikPresentationTest, OverlaysRiseAndSinkWithTheJumpAndTheDive) {
    auto* shield = static_cast<TovikOverlay*>(
        overlays()->request_create(TovikOverlayBase::SHIELD, fish->getOverlayAnchor()));
    const eng::Point base = shield->getSprite()->getPosition();
    fish->request_jump();
    // The jump request itself sets the overlays moving, without a notice from the test. The first
    // six values are 0, so the seventh update is the first that shows a lift.
    step(7); // the jump's seventh value: 10 up
    EXPECT_EQ(shield->getSprite()->getPosition(), base + eng::Point(0, 10));
    step(100);
    EXPECT_EQ(shield->getSprite()->getPosition(), base);
    fish->request_dive();
    step(3); // the dive's third value: 10 down
    EXPECT_EQ(shield->getSprite()->getPosition(), base + eng::Point(0, -10));
}

TEST_F(TovikPresentationTest, AComboRowRingsOnTheBody) {
    fish->ntf_combo_row();
    ASSERT_EQ(overlays()->getNumberOfOverlays(), 1);
    // A combo ring lives for 32 updates and is destroyed in the last of them.
    step(32);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 0);
}

} // namespace
