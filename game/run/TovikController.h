#pragma once
#include "game/core/Singleton.h"
#include "game/run/TovikTimedStates.h"
#include "runtime/engine/Geometry.h"

class Tovik;
class TouchController_tovik2;

// The one door to the player character: owns it and its swipe input, forwards to them, and records
// what killed the fish last. Every forwarding operation does nothing and answers false, 0 or the
// zero point while there is no character.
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

    // Makes the character and its swipes, and switches the swipes on.
    TovikController();
    virtual ~TovikController();

    void update();
    void update_beforeCollision();
    void update_afterCollision();

    // Ignored while the continue offer is open or a modal message pauses the game.
    virtual void request_jump();
    virtual void request_dive();
    virtual void request_sidestep_left();
    virtual void request_sidestep_right();

    virtual bool sidestep_left() const;
    virtual bool sidestep_right() const;
    virtual eng::Point getTovikPos() const;
    Tovik* getTovik() const { return tovik; }

    // A fresh character at the steering node's start.
    virtual void reset();
    virtual void removeTovik();
    virtual void tovik_interaction_enable();
    virtual void tovik_interaction_disable();

    virtual void requst_specialcase_begin(TOVIK_SPECIAL_CASES::type t);
    void ntf_specialcase_begin(TOVIK_SPECIAL_CASES::type t);
    virtual bool isSpecialPowerupActive(TOVIK_SPECIAL_CASES::type t) const;
    bool anySpecialPowerupActive() const;
    virtual int getNumberOfActivePowerups() const;
    virtual bool isTovikFlying() const;
    virtual bool isShrinked() const;

    // Whether the chaser's net caught the fish.
    virtual bool ntf_pelinora_cannoo_attack();
    virtual void request_revive();

    void setStateOfDeath(TOVIK_CAUSE_OF_DEATH cause) { stateOfDeath = cause; }
    TOVIK_CAUSE_OF_DEATH getStateOfDeath() const { return stateOfDeath; }

    // Ahead of the fish, at most 1000 tiles up the river and at most a tile to either side.
    bool isInFrontOfTovik(const eng::Point& p) const;

    virtual void request_set_visible(bool visible);
    virtual void pause_animations();
    virtual void resume_animations();
    void ntf_surprising_stuff_from_behind();
    virtual void ntf_spitefull_stuff_from_behind();
    virtual void ntf_pelinora_canoo_active();
    virtual void ntf_pelinora_run_active();
    virtual void ntf_pelinora_canoo_disappeared();
    virtual void ntf_pelinora_run_disappeared();
    virtual void ntf_tovik_slide_banks();
    virtual void ntf_tovik_slide_banks_end();
    virtual void ntf_device_tilt_left();
    virtual void ntf_device_tilt_right();
    virtual void ntf_device_tilt_end();
    // The character's answer: whether it looked ahead in fright.
    virtual bool ntf_warning_in_front();
    void ntf_tovik_eyes_done();
    virtual void ntf_tovik_doing_combo();
    virtual void ntf_tovik_doing_combo_ended();
    virtual void ntf_combo_row();

protected:
    // Neither character nor swipes: for tests that stand in for the character through the virtual members.
    struct WithoutCharacter {};
    explicit TovikController(WithoutCharacter) {}

private:
    bool swipesRefused() const;

    Tovik* tovik = nullptr;
    TouchController_tovik2* touchController = nullptr;
    TOVIK_CAUSE_OF_DEATH stateOfDeath = COD_ROCK;
};
