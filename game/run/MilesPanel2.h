#pragma once
#include "game/core/Singleton.h"

class CounterControls;

// The metre counter at the top left of the screen. I() only constructs; the controls are built by
// the first operation that needs them, so deleting a panel never builds one.
class MilesPanel2 : public Singleton<MilesPanel2> {
public:
    MilesPanel2() = default;
    ~MilesPanel2();

    // Builds the controls once and shows 0.
    void initialize();
    void request_setMiles(int m);

private:
    CounterControls* controls = nullptr;
    int shownMiles = 0;
    bool shown = false; // no value before the first
};
