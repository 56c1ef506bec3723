/*
 * Decides when the tutorial's prompts appear and keeps the pause flag that goes with the shop
 * hint. Collected stars lead to the hint, and a touch or the destruction of the hint entity ends
 * it. The prompt pointer and mPaused change together, so the pause lasts as long as a hint is
 * remembered.
 */
#include "game/menus/TutorialController.h"

#include "game/menus/EntityTutorialUseStarsInShop.h"
#include "game/menus/TutorialMapController.h"
#include "game/run/EntityController.h"

namespace {
const int kStarsBeforeHint = 2;

Entity* spawn(ENTITY_TYPES::types type) {
    return EntityController::I()->request_spawnEntity(type, 0, "", 0.f, 0.f, 0.f, 0.f, 0.f);
}
} // namespace

TutorialController::TutorialController() { reset(); }

void TutorialController::reset() {
    mStarsCollected = 0;
    mUseStarsInShopPrompt = nullptr;
    mPaused = false;
    mFirstGame = true;
    TutorialMapController::I()->reset();
}

void TutorialController::ntf_star_collected() {
    // The old count is compared, so stars one and two see 0 and 1, and the third sees 2. Later
    // stars see higher values, so the hint does not return before a reset.
    if (mStarsCollected++ == kStarsBeforeHint) show_useStarsInShopMessage();
}

void TutorialController::show_useStarsInShopMessage() {
    if (mUseStarsInShopPrompt) return;
    mPaused = true;
    mUseStarsInShopPrompt =
        static_cast<EntityTutorialUseStarsInShop*>(spawn(ENTITY_TYPES::ET_TUTORIAL_USE_STARS_IN_SHOP));
}

void TutorialController::hide_useStarsInShopMessage() {
    if (!mUseStarsInShopPrompt) return;
    mUseStarsInShopPrompt->ntf_done();
    mUseStarsInShopPrompt = nullptr;
    mPaused = false;
}

void TutorialController::ntf_user_touch_screen() { hide_useStarsInShopMessage(); }

void TutorialController::ntf_game_begin_after_gameover() {
    if (!mFirstGame) spawn(ENTITY_TYPES::ET_TUTORIAL_AGAIN);
    mFirstGame = false;
}

void TutorialController::ntf_useStarsInShopMessage_destroyed(const EntityTutorialUseStarsInShop* prompt) {
    // A late notice from a hint already dismissed or replaced must not end the pause of the
    // current one.
    if (prompt != mUseStarsInShopPrompt) return;
    mUseStarsInShopPrompt = nullptr;
    mPaused = false;
}
