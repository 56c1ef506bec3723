#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDayDef.h"

// The 25 advent days, built once on first use.
class XmasDef : public Singleton<XmasDef> {
public:
    XmasDef();

    // Null after a warning for a day without an entry (25, 26, anything outside 0 to 24).
    XmasDayDef* getDayDef(XMAS_DAY::type day);
    void createDayDef(XMAS_DAY::type day, const std::string& titleA, const std::string& titleB, const std::string& text,
                      TOVIKTYPE::TYPE characterType);
    void setMissions(XMAS_DAY::type day, MissionDef::MISSION_TYPE m0, MissionDef::MISSION_TYPE m1,
                     MissionDef::MISSION_TYPE m2);
    // The three types, then the three prices, then the three free counts.
    void setBoosters(XMAS_DAY::type day, BOOSTER::TYPE t0, BOOSTER::TYPE t1, BOOSTER::TYPE t2, int p0, int p1, int p2,
                     int f0, int f1, int f2);

private:
    void init();
    void init_text();
    void init_missions();
    void init_boosters();
    XmasDayDef* find(XMAS_DAY::type day, const char* function);

    std::map<XMAS_DAY::type, std::unique_ptr<XmasDayDef>> days;
    GameServiceManager services;
};
