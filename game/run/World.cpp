#include "game/run/World.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "runtime/engine/Layer.h"

namespace {
const float kPlayLookAt = 0.075f;
const float kLookAtTolerance = 0.01f;
} // namespace

World::World() { initialize(); }

World::~World() {
    // The scale node stays with the scene layer, which goes with the scene.
    translationNode->release();
    scaleNode->release();
}

void World::initialize() {
    cameraTarget = eng::Point();
    lookAtPoint = eng::Point();
    scale = 1.f;
    translationNode = new eng::Node();
    scaleNode = new eng::Node();
    eng::Layer* layer = Globals::I()->getActiveLayer();
    if (layer) layer->addChild(scaleNode, 1);
    else UtilityController::I()->writeWarning("World::", "initialize", " there is no active layer to show the world in");
    scaleNode->addChild(translationNode);
    translationNode->setPosition(0, 0);
    lookAt = lookAtTarget = 0.f;
    setCameraLookAtTarget(kPlayLookAt);
    moveCameraToLookAtTarget(1.f);
    moveCameraToWorldTarget(1.f);
}

void World::moveCameraToLookAtTarget(float rate) {
    const float diff = lookAtTarget - lookAt;
    if (std::fabs(diff) < kLookAtTolerance) return;
    lookAt += rate * diff;
    setCameraLookAt(lookAt);
}

// Moving the zoom pivot must not move the world on the screen.
void World::setCameraLookAt(float f) {
    Globals* g = Globals::I();
    lookAtPoint = eng::Point(g->getScreenWidth() * 0.5f, g->getScreenHeight() * f);
    const eng::Point shift = lookAtPoint - scaleNode->getPosition();
    scaleNode->setPosition(lookAtPoint);
    translationNode->setPosition(translationNode->getPosition() - shift);
}

void World::moveCameraToWorldTarget(float rate) {
    const eng::Point q = translationNode->convertToNodeSpace(lookAtPoint);
    translationNode->setPosition(translationNode->getPosition() + (q - cameraTarget) * rate);
}

eng::Point World::convertScreenPosToWorldpos(const eng::Point& p) const {
    return translationNode->convertToNodeSpace(p);
}

eng::Point World::convertWorldposToScreenPos(const eng::Point& p) const {
    return translationNode->convertToWorldSpace(p);
}
