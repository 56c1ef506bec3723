#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial prompt to spend stars in the shop.
class EntityTutorialUseStarsInShop : public EntityShowingNothing {
public:
    explicit EntityTutorialUseStarsInShop(ENTITY_TYPES::types) {}
};
