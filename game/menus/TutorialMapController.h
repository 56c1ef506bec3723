#pragma once
#include <string>

#include "game/core/Singleton.h"

struct TUTORIAL_STAGE {
    enum type { TS_TILT = 0, TS_JUMP = 1, TS_DIVE = 2, TS_END = 3 };
};

// The tutorial stage to build the river from, read from the map the fish died in, and the count of
// end pieces placed since the last death: the second ends the tutorial.
class TutorialMapController : public Singleton<TutorialMapController> {
public:
    TutorialMapController();

    void reset();
    int getActiveTutorial() const { return mActiveTutorial; }
    void ntf_new_tile_map_loaded(const std::string& file);
    // A death restarts the end-piece count.
    void ntf_tovik_died();
    // The stage of the oldest piece still in the stream; a piece that begins no stage keeps it.
    void eval_tilemap();

private:
    int mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    int mEndMapLoads = 0;
};
