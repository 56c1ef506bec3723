#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"
#include "runtime/engine/KeptWorldTransform.h"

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
    void update();

    // Ignored while following is off.
    void setCameraTarget(const eng::Point& p);
    void disableCameraMovingForward() { followTarget = false; }
    void enableCameraMovingForward() { followTarget = true; }
    bool isCameraMovingForward() const { return followTarget; }

    void setCameraLookAtTarget(float f) { lookAtTarget = f; }
    float getCameraLookAtTarget() const { return lookAtTarget; }
    void moveCameraToLookAtTarget(float rate);
    void setCameraLookAt(float f);
    void moveCameraToWorldTarget(float rate);

    void request_shake(int frames, float strength);
    void updateShake();

    void setScale(float v);
    float getScale() const { return scale; }
    void setScaleZero(float z);
    float getScaleZero() const { return scaleZero; }

    eng::Node* getTranslationNode() const { return translationNode; }
    eng::Node* getScaleNode() const { return scaleNode; }
    eng::Point getCurPos() const;

    eng::Point convertWorldposToScreenPos(const eng::Point& p) const;
    eng::Point convertScreenPosToWorldpos(const eng::Point& p) const;
    void writeDbg() {}

private:
    void releaseNodes();

    eng::Point cameraTarget;
    eng::Node* translationNode = nullptr;
    eng::Node* scaleNode = nullptr;
    // Everything on the river asks for the camera's place every frame.
    mutable eng::KeptWorldTransform camera;
    eng::Point lookAtPoint;
    float scaleZero = 1.f;
    float lookAtTarget = 0.f;
    float lookAt = 0.f;
    int shakeFrames = 0;
    float shakeStrength = 0.f;
    float scale = 1.f;
    bool followTarget = true;
};
