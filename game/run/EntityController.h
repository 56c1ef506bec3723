#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/run/EntityTypes.h"

class Entity;

// Owns the run's live entities, in spawn order.
class EntityController : public Singleton<EntityController> {
public:
    EntityController() = default;
    ~EntityController();

    // Null with a warning for a type outside the table; x and y form the point, the last three
    // values are not used.
    Entity* request_spawnEntity(ENTITY_TYPES::types type, int value, const std::string& text, float x, float y,
                                float, float, float);
    // Every entity steps; then the first that is done goes. At most one is deleted per frame.
    void update();
    void request_destroyEntity(Entity* e);
    void request_destroyAll();

    int getNumberOfEntities() const { return static_cast<int>(entities.size()); }
    // Null outside the list.
    Entity* getEntityAtIndex(int i) const;
    bool doesEntityExist(Entity* e) const;
    void writeDbg() const;

private:
    Entity* create(ENTITY_TYPES::types type, int value, const std::string& text, float x, float y);

    std::vector<Entity*> entities;
};
