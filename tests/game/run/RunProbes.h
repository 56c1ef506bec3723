#pragma once

#include <string>
#include <vector>

#include "game/level/ParticleController2.h"
#include "game/menus/TutorialController.h"
#include "game/run/TovikController.h"

// Records what reaches the character, in order, and plays its sidestep and flight.
struct TovikProbe final : TovikController {
    void request_jump() override { told.push_back("jump"); }
    void request_dive() override { told.push_back("dive"); }
    void request_sidestep_left() override { told.push_back("left"); }
    void request_sidestep_right() override { told.push_back("right"); }
    void ntf_tovik_slide_banks() override { told.push_back("slide"); }
    void ntf_tovik_slide_banks_end() override { told.push_back("slide end"); }
    void ntf_device_tilt_left() override { told.push_back("tilt left"); }
    void ntf_device_tilt_right() override { told.push_back("tilt right"); }
    void ntf_device_tilt_end() override { told.push_back("tilt end"); }

    // -1 left, 1 right, 0 none.
    void sidestep(int side) {
        sidesteppingLeft = side < 0;
        sidesteppingRight = side > 0;
    }
    void setFlying(bool on) { flying = on; }
    void setPos(const eng::Point& p) { tovikPos = p; }
    // Answers what was told since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> was;
        was.swap(told);
        return was;
    }

    std::vector<std::string> told;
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
