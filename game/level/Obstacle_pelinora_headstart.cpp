/*
 * Plays the opening in which the chaser holds the fish and kicks it off into a headstart. The
 * first update hides the fish and blocks its movement, a countdown holds the scene, and the end of
 * the kick animation moves the state on. The following update shows the fish again, starts its
 * headstart and unblocks movement.
 */
#include "game/level/Obstacle_pelinora_headstart.h"

#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/SpriteAnimator.h"
#include "game/level/ViewEdge.h"
#include "game/run/FishInteractive.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Sprite.h"

namespace {
using A = ANIMATIONS;
using SC = TOVIK_SPECIAL_CASES;
} // namespace

Obstacle_pelinora_headstart::Obstacle_pelinora_headstart(OBSTACLES_TYPES::OBSTACLES_TYPE)
    : Obstacle_pelinora(eng::Point(0.5f, 0.f), "Obstacle_pelinora_headstart") {}

void Obstacle_pelinora_headstart::setPos(eng::Point p) {
    if (sprite) sprite->setPosition(p);
}

// She stays in the world after the kick until she has dropped out of view.
bool Obstacle_pelinora_headstart::readyToDie() { return state == FINISHED && ViewEdge::isBelowView(getPos()); }

void Obstacle_pelinora_headstart::callback_ani_done() {
    // Only a running kick can end, so a late or repeated callback cannot start the headstart
    // again.
    if (state == KICKING) state = KICKED;
}

void Obstacle_pelinora_headstart::startAnimation(ANIMATIONS::ANITYPE a) {
    if (a != A::ANI_PELINORA_HEADSTART_KICK) {
        Obstacle_pelinora::startAnimation(a);
        return;
    }
    if (SpriteAnimator::onceThen(sprite, a,
                                 eng::CallMember::create(this, &Obstacle_pelinora_headstart::callback_ani_done)))
        return;
    // No kick, no end of it: the run would wait for ever with the fish hidden.
    UtilityController::I()->writeWarning("Obstacle_pelinora_headstart::", "startAnimation",
                                         " the kick cannot run, the fish is let go without it ");
    callback_ani_done();
}

void Obstacle_pelinora_headstart::update() {
    switch (state) {
    case START:
        runAnimation(A::ANI_PELINORA_HEADSTART_HOLD);
        SphereCollisionController::I()->disableCollisionDetection();
        TovikController::I()->request_set_visible(false);
        FishInteractive::I()->disable_move();
        counter = 0;
        state = HOLDING;
        break;
    case HOLDING:
        // The counter is read before it grows, so the 62nd update in this state is the first to
        // see more than 60.
        if (counter++ > 60) state = KICK;
        break;
    case KICK:
        // Must be set before the animation starts: if the kick cannot run, callback_ani_done is
        // called right inside runAnimation and would be ignored in any other state.
        state = KICKING;
        runAnimation(A::ANI_PELINORA_HEADSTART_KICK);
        SoundDef::I()->ntf_pelinoraTalk_headstart();
        break;
    case KICKED: letGo(); break;
    default: break;
    }
}

void Obstacle_pelinora_headstart::letGo() {
    runAnimation(A::ANI_PELINORA_HEADSTART_AFTER);
    SoundDef::I()->ntf_headstart_hit();
    TovikController* fish = TovikController::I();
    fish->request_set_visible(true);
    const bool mega = UtilityShopItemSelectedController2::I()->isSelected(ShopDef::UTILITY_HEADSTART_MEGA);
    // The selected shop item decides which of the two headstarts the fish gets.
    fish->requst_specialcase_begin(mega ? SC::SC_HEADSTART_MEGA : SC::SC_HEADSTART);
    FishInteractive::I()->enable_move();
    counter = 0;
    state = FINISHED;
}
