#pragma once
#include "libs/GuiSystem2/Event.h"
#include "game/core/Singleton.h"

// Chooses the cheaper effects; this device always counts as slow.
class SlowDevicePerformanceCtrl : public Singleton<SlowDevicePerformanceCtrl> {
public:
    Event<bool> performanceEvent; // nothing fires it
    // Kept for a frame-rate measurement that this device never needs; nothing reads them.
    int measureEvery = 1;
    bool slowReported = false;
    int slowFrames = 0;

    bool isFpsLow() const { return fpsLow; }
    void update() {}

protected:
    // Only a test plays a fast device.
    bool fpsLow = true;
};
