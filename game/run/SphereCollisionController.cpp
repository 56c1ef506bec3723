#include "game/run/SphereCollisionController.h"

#include <algorithm>
#include <cmath>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/run/Sphere.h"
#include "runtime/system/Random.h"

namespace {
const float kTwoPi = 6.28318530717958647692f;

float length(eng::Point d) { return std::sqrt(d.x * d.x + d.y * d.y); }

// One of 100 evenly spaced directions.
eng::Point randomDirection() {
    const float angle = static_cast<float>(sys::Random::next32() % 100u) * 0.01f * kTwoPi;
    return eng::Point(std::cos(angle), std::sin(angle));
}

// A circle of no size has no diameter to measure the overlap against.
float depthFraction(float overlapX, float radius) { return radius > 0.f ? overlapX / (2.f * radius) : 0.f; }

void warn(const char* function, const char* message) {
    UtilityController::I()->writeWarning("SphereCollisionController", function, message);
}
} // namespace

SphereCollisionController::~SphereCollisionController() {
    for (Sphere* s : spheres) delete s;
}

// A circle registered twice would be deleted twice, and a null one would crash the pass.
void SphereCollisionController::add(Sphere* sphere) {
    if (!sphere) {
        warn("add", " SPHERE IS NULL");
        return;
    }
    if (std::find(spheres.begin(), spheres.end(), sphere) != spheres.end()) {
        warn("add", " SPHERE WAS ALREADY ADDED");
        return;
    }
    spheres.push_back(sphere);
}

void SphereCollisionController::remove(Sphere* sphere) {
    auto it = std::find(spheres.begin(), spheres.end(), sphere);
    if (it == spheres.end()) {
        warn("remove", " SPHERE WAS NOT REMOVED");
        return;
    }
    spheres.erase(it);
    // Owners read their partner after the pass, and a circle can go in between (the piranha that
    // kills the fish), so none may keep pointing at the deleted one.
    if (singleCollisionSphere && singleCollisionSphere->getCollidingSphere() == sphere)
        singleCollisionSphere->setCollidingSphere(nullptr);
    for (Sphere* s : spheres)
        if (s->getCollidingSphere() == sphere) s->setCollidingSphere(nullptr);
    delete sphere;
}

void SphereCollisionController::update() {
    if (!enabled) return;
    clearContacts();
    performCollision();
}

void SphereCollisionController::clearContacts() {
    for (Sphere* s : spheres) {
        s->setCollision(false);
        s->setCollidingSphere(nullptr);
    }
    if (singleCollisionSphere) {
        singleCollisionSphere->setCollision(false);
        singleCollisionSphere->setCollidingSphere(nullptr);
    }
}

void SphereCollisionController::performCollision() {
    if (singleCollisionSphere) {
        for (Sphere* s : spheres)
            if (s != singleCollisionSphere) performCollision(s, singleCollisionSphere);
        return;
    }
    for (Sphere* a : spheres)
        for (Sphere* b : spheres)
            if (a != b) performCollision(a, b);
}

void SphereCollisionController::performCollision(Sphere* a, Sphere* b) {
    if (!Sphere::layersTouch(a->getWaterType(), b->getWaterType())) return;

    const eng::Point pa = a->getPos();
    const eng::Point pb = b->getPos();
    const float ra = a->getRadius();
    const float rb = b->getRadius();
    const eng::Point d = pb - pa;
    const float dist = length(d);
    if (ra + rb < dist) return;

    const float half = (ra + rb - dist) * 0.5f;
    const eng::Point n = dist <= Globals::I()->getZeroDelta() ? randomDirection() : d * (1.f / dist);

    // Only movable circles give way; two movable ones share the push.
    float fa = 0.f;
    float fb = 0.f;
    if (a->isMovable() && b->isMovable()) {
        fa = -0.5f;
        fb = 0.5f;
    } else if (b->isMovable()) {
        fb = 1.f;
    } else if (a->isMovable()) {
        fa = -1.f;
    }
    // A circle that does not give way is left alone: re-setting its centre could shift its anchor by rounding.
    if (fa != 0.f) a->setPos(pa + n * (fa * half));
    if (fb != 0.f) b->setPos(pb + n * (fb * half));

    a->setCollision(true);
    b->setCollision(true);

    const float overlapX = ra + rb - std::fabs(d.x);
    a->setPenetrationDepthX(depthFraction(overlapX, ra));
    b->setPenetrationDepthX(depthFraction(overlapX, rb));

    a->setCollisionObjectType(b->getOwnerObjectType());
    b->setCollisionObjectType(a->getOwnerObjectType());
    a->setCollidingSphere(b);
    b->setCollidingSphere(a);
}

void SphereCollisionController::disableCollisionDetection() {
    enabled = false;
    removeAllCollisions();
}

void SphereCollisionController::removeAllCollisions() {
    for (Sphere* s : spheres) s->setCollision(false);
    if (singleCollisionSphere) singleCollisionSphere->setCollision(false);
}
