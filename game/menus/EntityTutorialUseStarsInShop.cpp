#include "game/menus/EntityTutorialUseStarsInShop.h"

#include "game/menus/TutorialController.h"

EntityTutorialUseStarsInShop::EntityTutorialUseStarsInShop(ENTITY_TYPES::types type) : EntityTutorialPrompt(type) {
    addPicture("tutorial/score_glow", Vector2(0.f, 0.05f), false, Vector2(2.f, 2.f));
    addPicture("info panels/star", Vector2(0.f, 0.05f), false);
    addLabel("TXT__TUTORIAL__COLLECT_STARS_TO_SPEND_IN_SHOP", Vector2(0.9f, 0.08f), Vector2(0.f, -0.125f));
    placeHolder(Vector2(0.5f, 0.5f));
}

void EntityTutorialUseStarsInShop::update() {
    if (mPromptState == STATE_CREATED) mPromptState = STATE_SHOWING;
    else if (mPromptState == STATE_FINISHING) mPromptState = STATE_DONE;
}

// The tutorial controller holds the run while it shows this hint: it must not wait for one that is gone.
void EntityTutorialUseStarsInShop::onDestroy() {
    EntityTutorialPrompt::onDestroy();
    if (TutorialController* tutorial = TutorialController::existing())
        tutorial->ntf_useStarsInShopMessage_destroyed(this);
}
