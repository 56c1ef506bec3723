#pragma once
#include <vector>

#include "game/core/Singleton.h"

class Sphere;

// Resolves the contacts of the river's collision circles once per frame: clears last frame's
// contacts, tests the fish's circle against every registered one, pushes overlapping circles
// apart and records each contact on both. What a contact means is left to the owners.
class SphereCollisionController : public Singleton<SphereCollisionController> {
public:
    SphereCollisionController() = default;
    // Frees every circle still registered.
    ~SphereCollisionController();

    // The circle belongs to the controller from now on.
    void add(Sphere* sphere);
    // Deletes a registered circle.
    void remove(Sphere* sphere);
    // The fish's circle: tested against all others, and owned by the fish.
    void setSingleCollisionSphere(Sphere* sphere) { singleCollisionSphere = sphere; }
    Sphere* getSingleCollisionSphere() const { return singleCollisionSphere; }

    void update();
    void performCollision();
    void performCollision(Sphere* a, Sphere* b);

    void disableCollisionDetection();
    void enableCollisionDetection() { enabled = true; }
    bool isCollisionDetectionEnabled() const { return enabled; }
    void removeAllCollisions();

private:
    void clearContacts();

    std::vector<Sphere*> spheres;
    Sphere* singleCollisionSphere = nullptr;
    bool enabled = true;
};
