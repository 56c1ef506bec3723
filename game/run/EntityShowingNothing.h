#pragma once
#include "game/run/Entity.h"

// An entity kind whose owner does not show it yet: it adds nothing and is done at once.
class EntityShowingNothing : public Entity {
public:
    void onDestroy() override {}
    void update() override {}
    bool done() override { return true; }
};
