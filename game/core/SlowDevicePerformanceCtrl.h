#pragma once
#include "libs/GuiSystem2/Event.h"
#include "game/core/Singleton.h"

// Chooses the cheaper effects; this device always counts as slow.
class SlowDevicePerformanceCtrl : public Singleton<SlowDevicePerformanceCtrl> {
public:
    Event<bool> performanceEvent; // nothing fires it

    bool isFpsLow() const { return true; }
    void update() {}
};
