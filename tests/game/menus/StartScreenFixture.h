#pragma once
#include <string>
#include <vector>

#include "game/core/SoundDef.h"
#include "tests/game/menus/MenuFixture.h"

class StartScreenMenu;

// The cue list, to read what the start screen queued.
struct StartCueProbe : SoundDef {
    std::vector<int> ids() const;
};

// The start screen over the running game layer: the flow activated and shown by the scene's frame step,
// the process-wide values put back, and every start-screen singleton deleted afterwards.
class StartScreenFixture : public MenuFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Activation and the first frame: the menu with its items is up.
    void showStartScreen();
    // The scene's frame step, then one engine frame (the GUI's Update events).
    void frame();
    void frames(int n);
    StartScreenMenu* menu();
    // A touch from one point to another in screen coordinates, y up.
    void drag(float x0, float y0, float x1, float y1);
    void click(GUIControl* control);

    StartCueProbe* cues = nullptr;
};
