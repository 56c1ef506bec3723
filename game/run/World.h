#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}

// The camera of the run: every piece of world content hangs under the translation node, whose
// parent, the scale node, sits at the look-at point of the screen and carries the zoom.
class World : public Singleton<World> {
public:
    World();
    ~World();

    void initialize();

    void setCameraLookAtTarget(float f) { lookAtTarget = f; }
    void moveCameraToLookAtTarget(float rate);
    void setCameraLookAt(float f);
    void moveCameraToWorldTarget(float rate);

    eng::Point convertScreenPosToWorldpos(const eng::Point& p) const;
    eng::Point convertWorldposToScreenPos(const eng::Point& p) const;
    // The zoom, without the base scale.
    float getScale() const { return scale; }

private:
    eng::Point cameraTarget;
    eng::Node* translationNode = nullptr;
    eng::Node* scaleNode = nullptr;
    eng::Point lookAtPoint;
    float lookAtTarget = 0.f;
    float lookAt = 0.f;
    float scale = 1.f;
};
