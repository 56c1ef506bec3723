#pragma once
#include "game/menus/EntityTutorialPrompt.h"

// The hint to spend stars in the shop; it stays until the tutorial controller lets it go.
class EntityTutorialUseStarsInShop : public EntityTutorialPrompt {
public:
    explicit EntityTutorialUseStarsInShop(ENTITY_TYPES::types type);

    void onDestroy() override;
    void update() override;
    // Finishes on the next update.
    void ntf_done() { mPromptState = STATE_FINISHING; }
};
