/*
 * Creates, updates and destroys the entities shown during a run, kept as owned pointers in one
 * list. request_spawnEntity() has create() build the object and appends it; update() runs the list
 * and retires at most one finished entity per call. Every removal takes the pointer off the list
 * first and then goes through destroy(). Pointers given to callers are borrowed and end with the
 * entity.
 */
#include "game/run/EntityController.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "game/core/UtilityController.h"
#include "game/level/EntityPiranhiaIsNockedOut.h"
#include "game/menus/EntityTutorialAgain.h"
#include "game/menus/EntityTutorialArrow.h"
#include "game/menus/EntityTutorialSwipeToJump.h"
#include "game/menus/EntityTutorialTilt.h"
#include "game/menus/EntityTutorialUseStarsInShop.h"
#include "game/menus/EntityTutorialYouAreReady.h"
#include "game/missions/MissionCompletedNotification2.h"
#include "game/run/EntityDebugInfo.h"
#include "game/run/EntityStatsBanner.h"
#include "game/run/Entity_animation.h"
#include "game/run/Notification_distance.h"
#include "game/shop/TransactionNotification.h"
#include "runtime/engine/Geometry.h"

namespace {
void destroy(Entity* e) {
    // Screen clean-up belongs to onDestroy(), so a bare delete would leave the entity's parts on
    // the screen.
    e->onDestroy();
    delete e;
}
} // namespace

EntityController::~EntityController() { request_destroyAll(); }

// The last three floats are ignored. On a refused type nothing joins the list and the caller gets
// null.
Entity* EntityController::request_spawnEntity(ENTITY_TYPES::types type, int value, const std::string& text, float x,
                                              float y, float, float, float) {
    // Negative values are refused too: they would run off the table just as large ones.
    Entity* e = type >= 0 && type < ENTITY_TYPES::ET_COUNT ? create(type, value, text, x, y) : nullptr;
    if (!e) {
        UtilityController::I()->writeWarning("EntityController::", "request_spawnEntity",
                                             "entitry type was not recognized");
        return nullptr;
    }
    entities.push_back(e);
    return e;
}

Entity* EntityController::create(ENTITY_TYPES::types type, int value, const std::string& text, float x, float y) {
    const eng::Point point(x, y);
    // What value means depends on the type, and several types ignore it; text serves only the
    // debug info, and point only the animation and the piranhia. A new type needs a case here, or
    // its request ends in the warning.
    switch (type) {
    case ENTITY_TYPES::ET_MISSION_COMPLETED: return new MissionCompletedNotification2(value);
    case ENTITY_TYPES::ET_TRANSACTION: return new TransactionNotification(value);
    case ENTITY_TYPES::ET_ANIMATION: return new Entity_animation(value, point);
    case ENTITY_TYPES::ET_DISTANCE: return new Notification_distance(value);
    case ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP:
    // Two types share one class, which receives the type to tell them apart.
    case ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_DIVE: return new EntityTutorialSwipeToJump(type);
    case ENTITY_TYPES::ET_TUTORIAL_ARROW_JUMP:
    case ENTITY_TYPES::ET_TUTORIAL_ARROW_DIVE: return new EntityTutorialArrow(type);
    case ENTITY_TYPES::ET_TUTORIAL_TILT: return new EntityTutorialTilt(type);
    case ENTITY_TYPES::ET_TUTORIAL_YOU_ARE_READY: return new EntityTutorialYouAreReady(type);
    case ENTITY_TYPES::ET_TUTORIAL_AGAIN: return new EntityTutorialAgain(type);
    case ENTITY_TYPES::ET_TUTORIAL_USE_STARS_IN_SHOP: return new EntityTutorialUseStarsInShop(type);
    case ENTITY_TYPES::ET_STATS_BANNER: return new EntityStatsBanner();
    case ENTITY_TYPES::ET_DEBUG_INFO: return new EntityDebugInfo(text);
    case ENTITY_TYPES::ET_PIRANHIA_IS_NOCKED_OUT: return new EntityPiranhiaIsNockedOut(point);
    default: return nullptr;
    }
}

void EntityController::update() {
    // By index over the count at the start: an update may spawn, which may move the list.
    const size_t count = entities.size();
    // Entities spawned here get their first update on the next call. An update must not remove
    // entities, since the count is fixed beforehand.
    for (size_t i = 0; i < count; ++i) entities[i]->update();
    for (Entity* e : entities)
        if (e->done()) {
            request_destroyEntity(e);
            // Leaves at once because the erase invalidates the loop's iterators. If the first and
            // third of three are done, this call destroys the first; the next call updates the
            // remaining two and then destroys the other.
            return;
        }
}

void EntityController::request_destroyEntity(Entity* e) {
    const auto at = std::find(entities.begin(), entities.end(), e);
    // A pointer that is not listed, null included, is only reported and never freed.
    if (at == entities.end()) {
        std::cout << " WARNING ENEMY WAS NOT DELETED FROM THE VECTOR!!! " << std::endl;
        return;
    }
    entities.erase(at);
    destroy(e);
}

void EntityController::request_destroyAll() {
    // Taken out first, so that whatever a destruction spawns stays in the new list.
    std::vector<Entity*> all;
    all.swap(entities);
    for (Entity* e : all) destroy(e);
}

Entity* EntityController::getEntityAtIndex(int i) const {
    // The range check comes before the cast, which would turn a negative index into a huge one.
    // Indexes shift down when an earlier entity goes.
    return i >= 0 && i < getNumberOfEntities() ? entities[static_cast<size_t>(i)] : nullptr;
}

bool EntityController::doesEntityExist(Entity* e) const {
    // Compares addresses without following them, so it can be asked about an entity that may
    // already be gone.
    return std::find(entities.begin(), entities.end(), e) != entities.end();
}

void EntityController::writeDbg() const {
    std::cout << " EntityController  : num Entitis : " << entities.size() << std::endl;
}
