/*
 * Holds one pair of callbacks and forwards each notice to them; while a callback is null, its
 * notices are dropped.
 */
#include "game/core/InstanceWatch.h"

InstanceWatch::Made InstanceWatch::onMade = nullptr;
InstanceWatch::Gone InstanceWatch::onGone = nullptr;

void InstanceWatch::set(Made made, Gone gone) {
    onMade = made;
    onGone = gone;
}

void InstanceWatch::made(void* instance, const std::type_info& type, void (*destroy)(void*)) {
    if (onMade) onMade(instance, type, destroy);
}

void InstanceWatch::gone(void* instance) {
    if (onGone) onGone(instance);
}
