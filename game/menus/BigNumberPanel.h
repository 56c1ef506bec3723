#pragma once
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/FunkyUniWobbleAnimator.h"

class GUIControl;
class SpringAnimator;
class VXGuiLabel;

// The big points counter of the score page: it counts up to the run's points with a tick, pops when
// done and celebrates a new hi-score with a label, particles and a sound.
class BigNumberPanel {
public:
    BigNumberPanel();
    ~BigNumberPanel();
    BigNumberPanel(const BigNumberPanel&) = delete;
    BigNumberPanel& operator=(const BigNumberPanel&) = delete;

    GUIControl* getHolder() const { return holder; }
    // Counts from the shown value towards the points counter, from any state.
    void ntf_needUpdate() { state = COUNTING; }
    // The next counting update jumps to the end.
    void stopCounting() { skip = true; }
    void update();
    bool done() const { return state == DONE; }
    // True once, as the hi-score celebration ends.
    bool done_wobbling();
    bool gotHiScore() const { return hiScore; }

    int getState() const { return state; }
    VXGuiLabel* getPointsLabel() const { return pointsLabel; }
    // Null until a new hi-score is shown.
    VXGuiLabel* getHiScoreLabel() const { return hiScoreLabel; }
    GUIControl* getGlow() const { return glow; }

private:
    enum STATE {
        IDLE = 0,
        COUNTING = 1,
        COUNTED = 2,
        CHECK_HISCORE = 3,
        HISCORE = 4,
        HISCORE_SWING = 5,
        HISCORE_SETTLE = 6,
        HISCORE_DONE = 7,
        HISCORE_REPORTED = 8,
        DONE = 9
    };

    void count();
    void counted();
    void celebrate();
    void createHiScoreLabel();

    GUIControl* holder;
    GUIControl* glow;
    VXGuiLabel* pointsLabel;
    VXGuiLabel* hiScoreLabel = nullptr;
    float glowAngle = 0.f;
    FunkyUniWobbleAnimator wobble;
    int state = IDLE;
    int shownValue = 0;
    float phase = 3.1415927f;
    SpringAnimator* spring;
    int settleCounter = 0;
    bool skip = false;
    int tickCounter = 0;
    GameServiceManager services;
    bool hiScore = false;
};
