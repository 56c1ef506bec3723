/*
 * Turns finger movement into a shift or a zoom of the world. It asks for an existing world, so
 * touches without one do nothing, and three or more fingers are ignored.
 */
#include "game/level/TileMapTest.h"

#include <cmath>

#include "game/run/World.h"
#include "runtime/engine/Node.h"
#include "runtime/engine/Touch.h"

namespace {
float distance(const eng::Point& a, const eng::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

void TileMapTest::touchesMoved(const std::vector<eng::Touch*>& touches) {
    World* world = World::existing();
    if (!world) return;
    if (touches.size() == 1) {
        const eng::Touch* t = touches[0];
        // The world follows the finger at any zoom.
        const float zoom = world->getScaleNode()->getScale();
        // At zoom 2 a finger movement of 10 shifts the node by 5, which shows as 10 on screen.
        if (zoom > 0.f) move(world->getTranslationNode(), (t->getLocation() - t->getPreviousLocation()) * (1.f / zoom));
    } else if (touches.size() == 2) {
        const float before = distance(touches[0]->getPreviousLocation(), touches[1]->getPreviousLocation());
        const float now = distance(touches[0]->getLocation(), touches[1]->getLocation());
        // Fingers going from 100 to 150 apart multiply the zoom by 1.5. A zero result would stick,
        // since no later factor could raise it.
        if (before > 0.f && now > 0.f) scale(now / before);
    }
}

void TileMapTest::move(eng::Node* node, const eng::Point& by) {
    if (node) node->setPosition(node->getPosition() + by);
}

void TileMapTest::scale(float factor) {
    if (World* world = World::existing()) world->setScale(world->getScale() * factor);
}
