#pragma once
#include <vector>

#include "game/missions/MissionDef.h"
#include "game/platform/GameServiceManager.h"
#include "game/run/Entity.h"

class GUIControl;
class VXGuiLabel;

// The banner of a mission completed during a run: a turning glow behind the mission's icon, its medals
// and a line of text, fading in, held and fading out over the river.
class MissionCompletedNotification2 : public Entity {
public:
    enum STATE : int { FADE_IN = 0, HOLD = 1, FADE_OUT = 2, DONE = 3 };

    explicit MissionCompletedNotification2(int missionType);

    void onDestroy() override;
    void update() override;
    bool done() override { return state == DONE; }

    void setImage(MISSION_GFX_TYPE::TYPE icon);
    // One to three medals, centred under the icon.
    void setNumMedals(int medals);
    void setAlpha(float alpha);

    int getState() const { return state; }
    GUIControl* getHolder() const { return holder; }
    const std::vector<GUIControl*>& getMedals() const { return medals; }

private:
    GUIControl* holder = nullptr;
    GUIControl* glow = nullptr;
    GUIControl* icon = nullptr;
    VXGuiLabel* label = nullptr;
    std::vector<GUIControl*> medals;
    std::vector<GUIControl*> faded;
    GameServiceManager texts;
    float rotation = 0.f;
    float phase;
    int hold = 40;
    int state = FADE_IN;
};
