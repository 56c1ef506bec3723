#include "game/run/World.h"

#include <algorithm>
#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/SpeedController.h"
#include "runtime/engine/Layer.h"
#include "runtime/system/Random.h"
#include "runtime/system/LaunchValue.h"

namespace {
const float kPlayLookAt = 0.075f;
const float kLookAtTolerance = 0.01f;
const float kFollowRate = 0.05f;
const float kLookAtRate = 0.01f;
const float kRandomRange = 2147483648.f; // the 48-bit source answers [0, 2^31)
} // namespace

World::World() { initialize(); }

World::~World() {
    // The scale node stays with the scene layer, which goes with the scene.
    translationNode->release();
    scaleNode->release();
}

// A second call must not leave the previous world on the screen.
void World::releaseNodes() {
    if (!scaleNode) return;
    scaleNode->removeFromParentAndCleanup(true);
    translationNode->release();
    scaleNode->release();
    translationNode = scaleNode = nullptr;
    camera.watch(nullptr);
}

void World::initialize() {
    releaseNodes();
    cameraTarget = eng::Point();
    lookAtPoint = eng::Point();
    followTarget = true;
    scale = 1.f;
    translationNode = new eng::Node();
    scaleNode = new eng::Node();
    eng::Layer* layer = Globals::I()->getActiveLayer();
    if (layer) layer->addChild(scaleNode, 1);
    else UtilityController::I()->writeWarning("World::", "initialize", " there is no active layer to show the world in");
    scaleNode->addChild(translationNode);
    camera.watch(translationNode);
    translationNode->setPosition(0, 0);
    lookAt = lookAtTarget = 0.f;
    setCameraLookAtTarget(kPlayLookAt);
    moveCameraToLookAtTarget(1.f);
    moveCameraToWorldTarget(1.f);
    scaleZero = 1.f;
    shakeFrames = 0;
    shakeStrength = 0.f;
}

void World::update() {
    if (ModalViewMessageController::I()->gameShouldBePaused()) return;
    // The camera keeps up better when the run is faster.
    moveCameraToWorldTarget(kFollowRate * SpeedController::I()->getCurrentSpeedForce());
    moveCameraToLookAtTarget(kLookAtRate);
    updateShake();
}

void World::setCameraTarget(const eng::Point& p) {
    if (followTarget) cameraTarget = p;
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
    // A step of more than the whole way overshoots, a negative one (a run slowed below standstill) backs
    // away: either grows without bound, till the camera's position is no number.
    rate = std::clamp(rate, 0.f, 1.f);
    const eng::Point q = translationNode->convertToNodeSpace(lookAtPoint);
    translationNode->setPosition(translationNode->getPosition() + (q - cameraTarget) * rate);
}

void World::request_shake(int frames, float strength) {
    shakeFrames = frames;
    shakeStrength = strength;
}

// The offsets are left in place: following the target eases them away.
void World::updateShake() {
    if (shakeFrames < 1) return;
    static sys::LaunchValue<float> amplitudeKept;
    const float amplitude = amplitudeKept.get([&] { return 0.01f * Globals::I()->getScreenWH(); });
    auto offset = [this, amplitude] {
        const float u = static_cast<float>(sys::Random::next48()) / kRandomRange;
        return shakeStrength * (u * 2.f * amplitude - amplitude);
    };
    const float x = offset();
    const float y = offset();
    translationNode->setPosition(translationNode->getPosition() + eng::Point(x, y));
    --shakeFrames;
}

void World::setScale(float v) {
    scaleNode->setScale(scaleZero * v);
    scale = v;
}

void World::setScaleZero(float z) {
    scaleZero = z;
    setScale(1.f);
}

eng::Point World::getCurPos() const { return translationNode->getPosition(); }

eng::Point World::convertWorldposToScreenPos(const eng::Point& p) const {
    return camera.toWorld().apply(p);
}

eng::Point World::convertScreenPosToWorldpos(const eng::Point& p) const {
    return camera.fromWorld().apply(p);
}
