#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/level/TovikTypeController.h"
#include "game/missions/MissionDef.h"
#include "game/xmas/XmasBoosterInfo.h"

// The three booster offer slots of an advent day.
struct BOOSTER_SLOT {
    enum TYPE : int { SLOT_0 = 0, SLOT_1 = 1, SLOT_2 = 2, NUM_SLOTS = 3 };
};

// One advent day: its titles, character, three missions and three booster offers.
class XmasDayDef {
public:
    XmasDayDef(const std::string& titleA, const std::string& titleB, const std::string& text,
               TOVIKTYPE::TYPE characterType);

    void setMissions(MissionDef::MISSION_TYPE m0, MissionDef::MISSION_TYPE m1, MissionDef::MISSION_TYPE m2);
    // The three types, then the three prices, then the three free counts; slot s gets (type s, price s, free s).
    void setBoosters(BOOSTER::TYPE t0, BOOSTER::TYPE t1, BOOSTER::TYPE t2, int p0, int p1, int p2, int f0, int f1,
                     int f2);
    // An unknown slot gives slot 0's offer after a warning; null while no offers are set.
    XmasBoosterInfo* getBoosterInfo(BOOSTER_SLOT::TYPE slot);

    // The day's challenge name.
    const std::string& getTitleA() const { return titleA; }
    const std::string& getTitleB() const { return titleB; }
    const std::string& getText() const { return text; }
    TOVIKTYPE::TYPE getCharacterType() const { return characterType; }
    // An unknown slot gives no mission (154) after a warning.
    MissionDef::MISSION_TYPE getMission(int slot) const;

private:
    std::string titleA;
    std::string titleB;
    std::string text;
    std::array<MissionDef::MISSION_TYPE, BOOSTER_SLOT::NUM_SLOTS> missions;
    std::array<std::unique_ptr<XmasBoosterInfo>, BOOSTER_SLOT::NUM_SLOTS> boosters;
    TOVIKTYPE::TYPE characterType;
};
