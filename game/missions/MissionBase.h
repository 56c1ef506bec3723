#pragma once
#include <string>

#include "game/core/IntRange.h"
#include "game/missions/MissionDef.h"
#include "game/platform/GameServiceManager.h"

// One mission: its row, and while it sits in a slot its progress and state.
class MissionBase {
public:
    enum STATE : int { NEW = 0, REOPENED = 1, ACCOMPLISHED = 2 };

    MissionBase(MissionDef::MISSION_TYPE type, int medals, const std::string& title, const std::string& text1,
                const std::string& text2, const std::string& shortText, int target, MISSION_TOGO_TYPE::type toGo,
                bool perRun, MISSION_GFX_TYPE::TYPE icon);

    MissionDef::MISSION_TYPE getMissionEventIdx() const { return type; }
    bool isMission(MissionDef::MISSION_TYPE other) const { return type == other; }
    int getStars() const { return medals; }
    std::string getMissionTitle() const { return title; }
    std::string getMissionText1() const { return text1; }
    std::string getMissionText2() const { return text2; }
    std::string getMissionShortTxt() const { return shortText; }
    bool containTwoLineText() const { return !text2.empty(); }
    MISSION_GFX_TYPE::TYPE getIconGfxType() const { return icon; }
    bool isResetable() const { return perRun; }
    bool isAccomplished() const { return state == ACCOMPLISHED; }
    int getState() const { return state; }
    int getTarget() const { return target; }
    int getProgress() const { return progress; }

    // The progress stops at the int range.
    void ntf_gotXMore(int n);
    int getXToGo() const { return clampToInt(static_cast<long long>(target) - progress); }
    bool showXToGo() const { return toGo != MISSION_TOGO_TYPE::NONE; }
    std::string getXToGoString() const;
    void request_resetXToGo() { progress = 0; }
    // A new run: per-run progress starts again. The state is kept, so that an accomplished mission waits
    // for its exchange whatever mode the run is played in.
    void reset();
    // Opens an accomplished mission again; only the advent day's missions are played again this way.
    void reopen() { state = REOPENED; }
    void TEST_forceAccomplish() { state = ACCOMPLISHED; }

private:
    void doTheFixFax();
    std::string withNumber(const std::string& text, int number) const;

    MissionDef::MISSION_TYPE type;
    int medals;
    std::string text1;
    std::string text2;
    std::string shortText;
    std::string title;
    int target;
    int progress = 0;
    MISSION_TOGO_TYPE::type toGo;
    int state = NEW;
    bool perRun;
    MISSION_GFX_TYPE::TYPE icon;
    GameServiceManager services;
};
