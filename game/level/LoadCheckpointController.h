#pragma once
#include "game/core/Singleton.h"

// Decides what a new run or a restart must load, drives the load one step per frame and tells the menus
// the progress and the end.
class LoadCheckpointController : public Singleton<LoadCheckpointController> {
public:
    enum STATE { INACTIVE = 0, REQUESTED = 1, PERFORM = 2, LOADING = 3, DONE = 4 };

    void clear();
    void ntf_loadNewCheckpoint();
    void performLoadTask() { state = PERFORM; }
    bool needLoadSession() const;
    void update();
    float updateLoading();

    int getState() const { return state; }
    int getLoadStep() const { return loadStep; }

private:
    // Picks the sub-step from the selections and resets the run unless it is continued as it stands.
    void decide();

    bool newCheckpoint = false;
    int state = INACTIVE;
    int waitCounter = 0;
    int loadStep = 0;
};
