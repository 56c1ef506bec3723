#pragma once
#include "game/run/EntityShowingNothing.h"
#include "runtime/engine/Geometry.h"

// A piranha knocked out of the river.
class EntityPiranhiaIsNockedOut : public EntityShowingNothing {
public:
    explicit EntityPiranhiaIsNockedOut(const eng::Point&) {}
};
