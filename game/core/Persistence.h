#pragma once
#include "game/core/Singleton.h"

// Saves everything the player owns at once; every change is already stored as it happens.
class Persistence : public Singleton<Persistence> {
public:
    // The star wallet, then every inventory count.
    void request_save();
};
