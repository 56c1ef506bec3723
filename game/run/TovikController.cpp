/*
 * Passes the game's calls on to the one Tovik it owns, and turns them into harmless no-ops while
 * there is none. Swipes pass an extra gate, swipesRefused, before they reach the character. Most
 * other calls are plain forwards behind a null check, so the pointer must be null whenever the
 * character is gone. The character can be removed and rebuilt during the life of this object,
 * while the touch controller stays the same.
 */
#include "game/run/TovikController.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/level/ObstacleController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/FishInteractive.h"
#include "game/run/TouchController_tovik2.h"
#include "game/run/Tovik.h"
#include "game/shop/ContinueController.h"
#include "runtime/system/LaunchValue.h"

TovikController::TovikController() : tovik(new Tovik()), touchController(new TouchController_tovik2()) {
    tovik_interaction_enable();
    stateOfDeath = COD_ROCK;
}

TovikController::~TovikController() {
    // Either pointer may be null here, after removeTovik or with the constructor that makes no
    // character; deleting null does nothing.
    delete tovik;
    delete touchController;
}

namespace {
bool gamePaused() { return ModalViewMessageController::I()->gameShouldBePaused(); }
} // namespace

void TovikController::update() {
    // The pause stops only this step. The two collision steps below run regardless of it.
    if (tovik && !gamePaused()) tovik->update();
}

void TovikController::update_beforeCollision() {
    if (tovik) tovik->update_beforeCollision();
}

void TovikController::update_afterCollision() {
    if (tovik) tovik->update_afterCollision();
}

bool TovikController::swipesRefused() const {
    // The character is tested first, so a caller that gets false may use tovik without a check of
    // its own.
    return !tovik || ContinueController::I()->active() || gamePaused();
}

void TovikController::request_jump() {
    if (!swipesRefused()) tovik->request_jump();
}

void TovikController::request_dive() {
    if (!swipesRefused()) tovik->request_dive();
}

void TovikController::request_sidestep_left() {
    if (!swipesRefused()) tovik->request_sidestep_left();
}

void TovikController::request_sidestep_right() {
    if (!swipesRefused()) tovik->request_sidestep_right();
}

bool TovikController::sidestep_left() const { return tovik && tovik->sidestepLeftActive(); }

bool TovikController::sidestep_right() const { return tovik && tovik->sidestepRightActive(); }

eng::Point TovikController::getTovikPos() const { return tovik ? tovik->getPos() : eng::Point(); }

void TovikController::reset() {
    FishInteractive::I()->goToInitPos();
    // The old character is destroyed before the new one is built, so two never exist together.
    // While the new one is being constructed tovik is null, and queries to this class give their
    // empty answers. The swipes and the last cause of death are not reset.
    removeTovik();
    tovik = new Tovik();
}

void TovikController::removeTovik() {
    delete tovik;
    // The null checks in the other methods depend on this; without it they would call into a
    // deleted object.
    tovik = nullptr;
}

void TovikController::tovik_interaction_enable() {
    if (touchController) touchController->enable();
}

void TovikController::tovik_interaction_disable() {
    if (touchController) touchController->goDisable();
}

void TovikController::requst_specialcase_begin(TOVIK_SPECIAL_CASES::type t) {
    if (tovik) tovik->requst_specialcase_begin(t);
}

void TovikController::ntf_specialcase_begin(TOVIK_SPECIAL_CASES::type t) {
    // This notice goes to the obstacles and not to the character; requst_specialcase_begin is the
    // call that reaches Tovik.
    if (t == TOVIK_SPECIAL_CASES::SC_DESTRUCTIVE) ObstacleController::I()->hack_tell_pelinora_to_go_away();
}

bool TovikController::isSpecialPowerupActive(TOVIK_SPECIAL_CASES::type t) const {
    return tovik && tovik->isSpecialPowerupActive(t);
}

bool TovikController::anySpecialPowerupActive() const { return tovik && tovik->anySpecialPowerupActive(); }

int TovikController::getNumberOfActivePowerups() const { return tovik ? tovik->getNumberOfActivePowerups() : 0; }

bool TovikController::isTovikFlying() const { return tovik && tovik->isTovikFlying(); }

bool TovikController::isShrinked() const { return tovik && tovik->isShrinked(); }

// More than a question: when the net catches the fish, Tovik starts its death sequence before true
// comes back.
bool TovikController::ntf_pelinora_cannoo_attack() { return tovik && tovik->ntf_pelinora_cannoo_attack(); }

void TovikController::request_revive() {
    // Restores the fish alone. Camera movement, collision detection and the pause button are
    // switched back on by Tovik::revive, which is not called here.
    if (tovik) tovik->request_revive();
}

bool TovikController::isInFrontOfTovik(const eng::Point& p) const {
    static sys::LaunchValue<float> tileKept;
    const float tile = tileKept.get([&] { return Globals::I()->getTileSize(); });
    const eng::Point d = p - getTovikPos();
    // Both ends count. With a tile size of 50, a point level with the fish and 50 to the side is
    // in front, while one 51 to the side or 1 behind is not. Without a character the distance is
    // measured from the zero point.
    if (d.y < 0 || d.y > 1000 * tile) return false;
    return std::fabs(d.x) <= tile;
}

void TovikController::request_set_visible(bool visible) {
    if (tovik) tovik->request_set_visible(visible);
}

void TovikController::pause_animations() {
    if (tovik) tovik->pause_animations();
}

void TovikController::resume_animations() {
    if (tovik) tovik->resume_animations();
}

void TovikController::ntf_surprising_stuff_from_behind() {
    if (tovik) tovik->ntf_surprising_stuff_from_behind();
}

void TovikController::ntf_spitefull_stuff_from_behind() {
    if (tovik) tovik->ntf_spitefull_stuff_from_behind();
}

void TovikController::ntf_pelinora_canoo_active() {
    if (tovik) tovik->ntf_pelinora_canoo_active();
}

void TovikController::ntf_pelinora_run_active() {
    if (tovik) tovik->ntf_pelinora_run_active();
}

void TovikController::ntf_pelinora_canoo_disappeared() {
    if (tovik) tovik->ntf_pelinora_canoo_disappeared();
}

void TovikController::ntf_pelinora_run_disappeared() {
    if (tovik) tovik->ntf_pelinora_run_disappeared();
}

void TovikController::ntf_tovik_slide_banks() {
    if (tovik) tovik->ntf_tovik_slide_banks();
}

void TovikController::ntf_tovik_slide_banks_end() {
    if (tovik) tovik->ntf_tovik_slide_banks_end();
}

void TovikController::ntf_device_tilt_left() {
    if (tovik) tovik->ntf_device_tilt_left();
}

void TovikController::ntf_device_tilt_right() {
    if (tovik) tovik->ntf_device_tilt_right();
}

void TovikController::ntf_device_tilt_end() {
    if (tovik) tovik->ntf_device_tilt_end();
}

// Tovik makes a random draw on each call, so asking twice about the same warning can give
// different answers.
bool TovikController::ntf_warning_in_front() { return tovik && tovik->ntf_warning_in_front(); }

void TovikController::ntf_tovik_eyes_done() {
    if (tovik) tovik->ntf_tovik_eyes_done();
}

void TovikController::ntf_tovik_doing_combo() {
    if (tovik) tovik->ntf_tovik_doing_combo();
}

void TovikController::ntf_tovik_doing_combo_ended() {
    if (tovik) tovik->ntf_tovik_doing_combo_ended();
}

void TovikController::ntf_combo_row() {
    // The character hands its own body to the overlay controller, so without a character no combo
    // overlay is requested.
    if (tovik) tovik->ntf_combo_row();
}
