#pragma once

#include <string>
#include <vector>

#include "game/level/ParticleController2.h"
#include "game/menus/TutorialController.h"
#include "game/run/TovikController.h"

// Records what reaches the character, in order, and plays its sidestep and flight.
struct TovikProbe final : TovikController {
    TovikProbe() : TovikController(WithoutCharacter()) {}
    void request_jump() override { told.push_back("jump"); }
    void request_dive() override { told.push_back("dive"); }
    void request_sidestep_left() override { told.push_back("left"); }
    void request_sidestep_right() override { told.push_back("right"); }
    void ntf_tovik_slide_banks() override { told.push_back("slide"); }
    void ntf_tovik_slide_banks_end() override { told.push_back("slide end"); }
    void ntf_device_tilt_left() override { told.push_back("tilt left"); }
    void ntf_device_tilt_right() override { told.push_back("tilt right"); }
    void ntf_device_tilt_end() override { told.push_back("tilt end"); }

    bool sidestep_left() const override { return side < 0; }
    bool sidestep_right() const override { return side > 0; }
    bool isTovikFlying() const override { return flying; }
    eng::Point getTovikPos() const override { return pos; }

    // -1 left, 1 right, 0 none.
    void sidestep(int s) { side = s; }
    void setFlying(bool on) { flying = on; }
    void setPos(const eng::Point& p) { pos = p; }
    // Answers what was told since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> was;
        was.swap(told);
        return was;
    }

    std::vector<std::string> told;
    int side = 0;
    bool flying = false;
    eng::Point pos;
};

// Counts the effects made.
struct ParticleProbe : ParticleController2 {
    size_t count() const { return getSystems().size(); }
};

// Counts the touches the tutorial is told of.
struct TutorialTouchProbe final : TutorialController {
    void ntf_user_touch_screen() override { ++touches; }
    int touches = 0;
};
