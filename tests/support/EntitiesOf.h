#pragma once
#include "game/run/EntityController.h"

// How many of the live entities are of that kind.
template <class Kind>
int entitiesOf() {
    int n = 0;
    for (int i = 0; i < EntityController::I()->getNumberOfEntities(); ++i)
        n += dynamic_cast<Kind*>(EntityController::I()->getEntityAtIndex(i)) != nullptr;
    return n;
}
