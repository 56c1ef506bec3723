#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Layer.h"

// Keeps the latest sideways tilt, which steers the fish, and turns clear tilts into the fish's tilt
// notices. Lives for the whole process: it keeps its own reference, so a scene layer that holds it
// never frees it.
class Accelerometer : public eng::Layer, public Singleton<Accelerometer> {
public:
    Accelerometer();
    ~Accelerometer() override;

    void enable() { setAccelerometerEnabled(true); }
    void disable() { setAccelerometerEnabled(false); }
    float getCurAcceleration_x() const { return curAccelerationX; }

    void didAccelerate(const eng::Acceleration& sample) override;

private:
    enum { TILT_NONE = 0, TILT_LEFT = 1, TILT_RIGHT = 2 };

    float curAccelerationX = 0.f;
    int tiltState = TILT_NONE;
    bool useYAxis = false;
};
