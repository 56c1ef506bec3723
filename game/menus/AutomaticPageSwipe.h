#pragma once
#include "game/core/Singleton.h"

// Turns the page strip by one page without a finger; no turn runs until the pages start one.
class AutomaticPageSwipe : public Singleton<AutomaticPageSwipe> {
public:
    void update() {}
    bool active() const { return false; }
};
