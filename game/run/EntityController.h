#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/run/EntityTypes.h"

class Entity;

// Owns the run's live entities. Until they are here a spawn is only counted and yields none.
class EntityController : public Singleton<EntityController> {
public:
    Entity* request_spawnEntity(ENTITY_TYPES::types, int, const std::string&, float, float, float, float, float) {
        ++spawned;
        return nullptr;
    }
    int getNumberOfEntities() const { return spawned; }

private:
    int spawned = 0;
};
