#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/Singleton.h"
#include "game/run/TovikSpecialCases.h"
#include "runtime/engine/Geometry.h"

// The one door to the player character.
class TovikController : public Singleton<TovikController> {
public:
    enum TOVIK_CAUSE_OF_DEATH : int {
        COD_ROCK = 0,
        COD_LOG = 1,
        COD_NET = 2,
        COD_FIRE = 3,
        COD_PIRANHIA = 4,
        COD_BRIDGE = 5
    };

    virtual ~TovikController() = default;

    // What killed the character last.
    void setStateOfDeath(TOVIK_CAUSE_OF_DEATH cause) { stateOfDeath = cause; }
    TOVIK_CAUSE_OF_DEATH getStateOfDeath() const { return stateOfDeath; }

    // Forwarded to the character; nothing happens while there is none.
    void ntf_surprising_stuff_from_behind() {}
    void ntf_tovik_doing_combo() { notices.push_back("ntf_tovik_doing_combo"); }
    void ntf_tovik_doing_combo_ended() { notices.push_back("ntf_tovik_doing_combo_ended"); }
    void ntf_combo_row() { notices.push_back("ntf_combo_row"); }
    void ntf_spitefull_stuff_from_behind() { notices.push_back("ntf_spitefull_stuff_from_behind"); }
    void ntf_pelinora_canoo_active() { notices.push_back("ntf_pelinora_canoo_active"); }
    void ntf_pelinora_run_active() { notices.push_back("ntf_pelinora_run_active"); }
    void ntf_pelinora_canoo_disappeared() { notices.push_back("ntf_pelinora_canoo_disappeared"); }
    void ntf_pelinora_run_disappeared() { notices.push_back("ntf_pelinora_run_disappeared"); }
    void request_set_visible(bool visible) { notices.push_back(visible ? "shown" : "hidden"); }
    // The chaser's net: whether it caught the fish.
    bool ntf_pelinora_cannoo_attack() {
        notices.push_back("ntf_pelinora_cannoo_attack");
        return netAnswer;
    }
    void requst_specialcase_begin(TOVIK_SPECIAL_CASES::type t) {
        specialCases.push_back(t);
        notices.push_back("requst_specialcase_begin " + std::to_string(t));
    }
    // The character's answer: whether it looked ahead in fright.
    bool ntf_warning_in_front() {
        notices.push_back("ntf_warning_in_front");
        return warningAnswer;
    }
    // Starts a timed special state on the character.
    // Deletes the character; none is kept.
    void removeTovik() { notices.push_back("removeTovik"); }
    // The running special states; none run while there is no character.
    int getNumberOfActivePowerups() const { return 0; }
    bool isSpecialPowerupActive(TOVIK_SPECIAL_CASES::type t) const {
        return std::find(specialCases.begin(), specialCases.end(), t) != specialCases.end();
    }

    // Inert while there is no character; virtual so that tests can watch what reaches it.
    virtual void request_jump() {}
    virtual void request_dive() {}
    virtual void request_sidestep_left() {}
    virtual void request_sidestep_right() {}
    virtual void ntf_tovik_slide_banks() {}
    virtual void ntf_tovik_slide_banks_end() {}
    virtual void ntf_device_tilt_left() {}
    virtual void ntf_device_tilt_right() {}
    virtual void ntf_device_tilt_end() {}

    bool sidestep_left() const { return sidesteppingLeft; }
    bool sidestep_right() const { return sidesteppingRight; }
    bool isTovikFlying() const { return flying; }
    // The zero point without a character.
    eng::Point getTovikPos() const { return tovikPos; }
    bool isShrinked() const { return shrinked; }
    // Ahead of the fish, at most 1000 tiles up the river and at most a tile to either side.
    bool isInFrontOfTovik(const eng::Point& p) const {
        static const float tile = Globals::I()->getTileSize();
        const eng::Point d = p - tovikPos;
        if (d.y < 0 || d.y > 1000 * tile) return false;
        return std::fabs(d.x) <= tile;
    }

protected:
    TOVIK_CAUSE_OF_DEATH stateOfDeath = COD_ROCK;
    bool sidesteppingLeft = false;
    bool sidesteppingRight = false;
    bool flying = false;
    eng::Point tovikPos;
    bool shrinked = false;
    // What it was told, its states and its answer to a warning, until the character is here.
    std::vector<std::string> notices;
    std::vector<TOVIK_SPECIAL_CASES::type> specialCases;
    bool warningAnswer = false;
    bool netAnswer = false;
};
