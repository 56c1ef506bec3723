#pragma once
#include <string>
#include <utility>
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"
#include "runtime/audio/Recorder.h"
#include "tests/game/run/RecordingTovikController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace eng {
class Layer;
}

// The character as the run's counters see it: where it is, whether it is shrunk, what it was told.
struct CounterTovikProbe : RecordingTovikController {
    void setHeight(float y) { tovikPos = eng::Point(0, y); }
    void setShrinked(bool on) { shrinked = on; }
    const std::vector<std::string>& told() const { return notices; }
};

// The controls the menu host keeps on its root: the store wait screen.
const int kHostControls = 1;

// A running game layer with the in-game GUI on it (the generated atlas and fonts), the sounds
// recorded, the missions at hand; every singleton of the run deleted afterwards.
class RunFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The obstacle sheets and the animations built from them, on the game layer.
    void loadObstacleSheets();
    // The effects started since the last call: file and pitch.
    std::vector<std::pair<std::string, float>> takeSounds();
    // Every text shown below the control, in tree order.
    static std::vector<std::string> textsUnder(GUIControl* control);
    GUIControl* guiRoot();
    // Missions of these types, counted by whatever the run reports: an advent day with them is played.
    static void playMissions(int a, int b, int c);
    // The progress of the mission of that type among them.
    static int progressOf(int type);

    // Set before SetUp to draw into a headless frame, 320 x 480 unless set otherwise.
    bool drawing = false;
    int drawWidth = 320;
    int drawHeight = 480;
    eng::Layer* layer = nullptr;
    CounterTovikProbe* tovik = nullptr;
    LogCapture log;
};
