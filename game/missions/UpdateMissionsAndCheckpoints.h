#pragma once
#include "game/missions/MissionController.h"
#include "libs/GuiSystem2/Vector2.h"

class CheckpointPanel;
class GUIControl;
class MenuAnimation;
class MissionPanel;

// The medal exchange of the score page after a run: each accomplished mission's panel slides in, its
// medals fly one by one into the rank panel and are stored as they land, a full rank panel makes way
// for the next rank's, and at the end the slots are refilled.
class UpdateMissionsAndCheckpoints {
public:
    UpdateMissionsAndCheckpoints();
    ~UpdateMissionsAndCheckpoints();
    UpdateMissionsAndCheckpoints(const UpdateMissionsAndCheckpoints&) = delete;
    UpdateMissionsAndCheckpoints& operator=(const UpdateMissionsAndCheckpoints&) = delete;

    GUIControl* getHolder() const { return holder; }
    // One step a frame; true once the exchange is finished, and on every later call.
    bool update();
    bool updateMissionExchange();
    bool updateStarsExchange();
    bool updateCheckpointExchange();

    int getState() const { return state; }
    CheckpointPanel* getCheckpointPanel() const { return rankPanel; }
    MissionPanel* getMissionPanel() const { return missionPanel; }
    GUIControl* getFlyingMedal() const { return flyingMedal; }

private:
    void reachNewRank();
    static void removeAnimation(MenuAnimation*& animation);
    // The running slide is removed once it is done.
    static bool finished(MenuAnimation*& animation);

    GUIControl* holder;
    MenuAnimation* missionSlide = nullptr;
    MenuAnimation* rankSlide = nullptr;
    CheckpointPanel* rankPanel;
    int state = 0;
    int slotCounter = 0;
    int missionStep = 0;
    MissionPanel* missionPanel = nullptr;
    MissionController::MISSIONIDX slot = MissionController::MISSION_0;
    int medalStep = 0;
    GUIControl* flyingMedal = nullptr;
    MenuAnimation* medalFlight = nullptr;
    int rankStep = 0;
    Vector2 target;
    bool completed = false;
    // The slides' points, from the left off-screen place through the middle to the right.
    Vector2 rankLeft, rankMiddle, rankRight;
    Vector2 missionLeft, missionMiddle, missionRight;
};
