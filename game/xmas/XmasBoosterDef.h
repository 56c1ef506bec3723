#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

struct BOOSTER {
    enum TYPE : int {
        IMMUNITY_CANDYLOG = 0,
        IMMUNITY_FIRE = 1,
        IMMUNITY_MUFFIN = 2,
        IMMUNITY_PIRANHA = 3,
        SPEED = 4,
        EXTRA_LIFE = 5,
        POWERUP_ROCKET = 6,
        POWERUP_SHIELD = 7,
        POWERUP_SUPERSTAR = 8,
        POWERUP_MAGNET = 9,
        DOUBLE_JUMP = 10,
        DOUBLE_DIVE = 11,
        DODGE = 12,
        NUM_BOOSTERS = 13
    };
};

// The icon, title and analytics name of every advent booster.
class XmasBoosterDef : public Singleton<XmasBoosterDef> {
public:
    std::string getBoosterIconGfxName(BOOSTER::TYPE type);
    // Looked up at every call, in the language of that moment.
    std::string getTitle(BOOSTER::TYPE type);
    std::string getDbgName(BOOSTER::TYPE type);

private:
    bool known(BOOSTER::TYPE type, const char* function);

    GameServiceManager services;
};
