#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/FunkyUniWobbleAnimator.h"
#include "runtime/engine/Geometry.h"

class CounterControls;

// The star counter at the top right of the screen: it wobbles and bursts at every new star. I() only
// constructs; the controls are built by the first operation that needs them, so deleting a panel
// never builds one.
class StarsPanel : public Singleton<StarsPanel> {
public:
    StarsPanel();
    ~StarsPanel();

    // Builds the controls once.
    void initialize();
    void request_setNewScore(int n, bool animate);
    // The number pops out from its right edge while the wobble plays.
    void update();
    // Where the collected stars fly to.
    eng::Point getStarPos();

private:
    CounterControls* controls = nullptr;
    eng::Point starPos;
    FunkyUniWobbleAnimator wobble;
};
