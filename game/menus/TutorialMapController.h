#pragma once
#include <string>

#include "game/core/Singleton.h"

struct TUTORIAL_STAGE {
    enum type { TS_TILT = 0, TS_JUMP = 1, TS_DIVE = 2, TS_END = 3 };
};

// Tracks the tutorial stage to start from, read from the map the fish died in.
class TutorialMapController : public Singleton<TutorialMapController> {
public:
    TutorialMapController();

    void reset();
    int getActiveTutorial() const { return mActiveTutorial; }
    // Counts the end pieces placed; the tutorial's end follows from the count with the session's end.
    void ntf_new_tile_map_loaded(const std::string& file);
    // The stage to start again from is the one whose map the fish died in.
    void ntf_tovik_died();

private:
    int mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    int mEndMapLoads = 0;
};
