/*
 * Compares heights in world space, converting the edge on each call; a screen height of 800 puts
 * it at screen y -400.
 */
#include "game/level/ViewEdge.h"

#include "game/core/Globals.h"
#include "game/run/World.h"

bool ViewEdge::isBelowView(const eng::Point& p) {
    const eng::Point edge(0.f, -0.5f * Globals::I()->getScreenHeight());
    return p.y < World::I()->convertScreenPosToWorldpos(edge).y;
}
