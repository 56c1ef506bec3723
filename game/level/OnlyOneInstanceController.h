#pragma once
#include "game/core/Singleton.h"

// Counts the live chaser and power-up objects, so that only one chaser encounter exists at a time.
class OnlyOneInstanceController : public Singleton<OnlyOneInstanceController> {
public:
    void ntf_pelinora_created() { ++pelinoraCount; }
    void ntf_pelinora_deleted() { --pelinoraCount; }
    void ntf_powerup_created() { ++powerupCount; }
    void ntf_powerup_deleted() { --powerupCount; }
    bool pelinoraExist() const { return pelinoraCount > 0; }
    bool powerupExist() const { return powerupCount > 0; }

private:
    int powerupCount = 0;
    int pelinoraCount = 0;
};
