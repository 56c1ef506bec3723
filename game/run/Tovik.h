#pragma once
#include <list>
#include <memory>

#include "game/level/AnimationTypes.h"
#include "game/level/ObstaclesTypes.h"
#include "game/run/TovikOverlayBase.h"
#include "game/run/TovikTimedStates.h"
#include "game/run/ZLevels.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Layer.h"

class ParticleSys;
class Sphere;
class TovikEyes;
namespace eng {
class Sprite;
}

// One running special state.
struct OverlayActive {
    TOVIK_SPECIAL_CASES::type type = TOVIK_SPECIAL_CASES::SC_NONE;
    int life = 0;
    TovikOverlayBase* overlay = nullptr;
};

// The player character: its sprites, movement states, animations, extra animations, trails,
// blinking and shrink. It eases towards the steering node each update. A layer only to be the
// target of its animations' end callbacks; never added to a scene. Its owner deletes it directly.
class Tovik : public eng::Layer {
public:
    enum MOVE_STATE : int {
        MS_NONE = 0,
        MS_SWIM = 1,
        MS_SIDESTEP_LEFT = 2,
        MS_SIDESTEP_RIGHT = 3,
        MS_SIDESTEP_END = 4,
        MS_JUMP = 5,
        MS_JUMP_END = 6,
        MS_DIVE = 7,
        MS_DIVE_END = 8,
        MS_DEAD = 9
    };
    // A higher value is more important.
    enum EXTRA_ANIMATION_TYPE : int {
        EA_TILT_LEFT = 0,
        EA_TILT_RIGHT = 1,
        EA_EYES_BOOST = 2,
        EA_EYES_PELINORA = 3,
        EA_EYES_COMBO = 4,
        EA_EYES_SLIDE_BANKS = 5,
        EA_LOOK_FORWARD_SURPRISED = 6,
        EA_LOOK_BACK_SURPRISED = 7,
        EA_LOOK_BACK_SPITEFULL = 8,
        EA_NONE = 10
    };
    enum PARTICLES : int { PARTICLES_SWIM = 0, PARTICLES_ROCKET = 1, PARTICLES_FIRE = 2, PARTICLES_COUNT = 3 };
    enum DEATH_DANCE_TYPES : int {
        DDT_TUMBLE = 0,
        DDT_TUMBLE_JUMPING = 1,
        DDT_DROWN = 2,
        DDT_FIRE = 3,
        DDT_FIRE_JUMPING = 4,
        DDT_PIRANHIA = 5,
        DDT_PELINORA_NET = 6,
        DDT_NONE = 8
    };

    Tovik();
    ~Tovik() override;

    void update();

    // Around the sphere pass: the circle follows the fish, then the fish reacts to what it touched.
    void update_beforeCollision();
    void update_afterCollision();

    // Death and revival.
    void deathSessionBegin_(OBSTACLES_TYPES::OBSTACLES_TYPE t);
    void deathSessionBegin(DEATH_DANCE_TYPES type);
    void evalCauseOfDeath(OBSTACLES_TYPES::OBSTACLES_TYPE t);
    void setOnFire();
    void die();
    bool gotExtraLife();
    bool xmas_got_extra_lift();
    bool xmas_immunity_to_deathcause() const;
    void callback_userBoughtContinue(bool bought);
    void revive();
    void request_revive();
    // The chaser's net: whether it caught the fish.
    bool ntf_pelinora_cannoo_attack();
    DEATH_DANCE_TYPES getDeathDance() const { return deathDance; }

    // Timed special states.
    void requst_specialcase_begin(TOVIK_SPECIAL_CASES::type t) { specialCaseBegin(t); }
    void specialCaseBegin(TOVIK_SPECIAL_CASES::type t);
    void specialCaseEnd(TOVIK_SPECIAL_CASES::type t, TovikOverlayBase* overlay);
    void updateSpecialCase();
    void removeIfExist(TOVIK_SPECIAL_CASES::type t);
    // Updates of life by the shop item's upgrade step; 0 with a warning for a type without one.
    int powerup_livetime(TOVIK_SPECIAL_CASES::type t);
    void updateHeadstart();
    void updateZoomAndScaleWhenHeadstart(float progress);
    TovikOverlayBase* createOverlay(TovikOverlayBase::TYPE kind);
    void goAwayOverlay(TovikOverlayBase* overlay);
    bool isSpecialPowerupActive(TOVIK_SPECIAL_CASES::type t) const;
    bool anySpecialPowerupActive() const { return !specialCases.empty(); }
    int getNumberOfActivePowerups() const { return static_cast<int>(specialCases.size()); }
    bool gotRocket() const { return isSpecialPowerupActive(TOVIK_SPECIAL_CASES::SC_ROCKET); }
    bool useShield();
    void endAllPowerups();
    const std::list<OverlayActive*>& getSpecialCases() const { return specialCases; }

    // Movement.
    void request_swim();
    void request_jump();
    void request_dive();
    void request_sidestep_left();
    void request_sidestep_right();
    void request_jump_end();
    void request_dive_end();
    void endSidestep();
    void ntf_tovik_slide_banks();
    void ntf_tovik_slide_banks_end() { terminate_current_EA(); }
    bool ability_enabled_double_jump() const;
    bool ability_enabled_double_dive() const;
    bool ability_enabled_sidestep() const;

    // Presentation.
    void runAnimation(ANIMATIONS::ANITYPE a);
    void callback_ani_done();
    void request_set_visible(bool visible);
    void pause_animations();
    void resume_animations();
    void setScale(float s);
    void reorderZ(Z_LEVELS::LEVEL level);
    void request_blink_for_a_while(int updates);
    void request_stop_blink();
    void makeSureTovikIsVisibleBlinkMode();
    void request_look_forward_surprised() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED); }
    void request_look_back_surprised() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_LOOK_BACK_SURPRISED); }
    void request_look_back_spitefull() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL); }
    void request_swim_tilt_left() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_TILT_LEFT); }
    void request_swim_tilt_right() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_TILT_RIGHT); }
    void request_look_black() { runSwimmingAnimation(ANIMATIONS::ANI_TOVIK_LOOK_BLACK); }

    // Extra animations.
    void request_create_EA(EXTRA_ANIMATION_TYPE t);
    void update_EA();
    void activate_EA();
    void terminate_current_EA();
    void ntf_device_tilt_left() { request_create_EA(EA_TILT_LEFT); }
    void ntf_device_tilt_right() { request_create_EA(EA_TILT_RIGHT); }
    void ntf_device_tilt_end() { terminate_current_EA(); }
    void ntf_pelinora_canoo_active() { request_create_EA(EA_EYES_PELINORA); }
    void ntf_pelinora_run_active() { request_create_EA(EA_EYES_PELINORA); }
    void ntf_pelinora_canoo_disappeared() {}
    void ntf_pelinora_run_disappeared() {}
    void ntf_surprising_stuff_from_behind() { request_create_EA(EA_LOOK_BACK_SURPRISED); }
    void ntf_spitefull_stuff_from_behind() { request_create_EA(EA_LOOK_BACK_SPITEFULL); }
    // Two times in a hundred: a surprised look ahead, answered true even when it cannot start.
    bool ntf_warning_in_front();
    void ntf_tovik_doing_combo() { request_create_EA(EA_EYES_COMBO); }
    void ntf_tovik_doing_combo_ended() { terminate_current_EA(); }
    void ntf_tovik_eyes_done() { terminate_current_EA(); }
    void ntf_combo_row();

    // Trails.
    void createParticles(PARTICLES slot);
    void destroyParticles(PARTICLES slot, bool immediately);
    void scaleParticles(float s);
    void reorderParticlesZ(Z_LEVELS::LEVEL level);
    void callback_deviceIsSlow(bool slow);

    // Queries.
    eng::Point getPos() const;
    bool isJumping() const { return moveState == MS_JUMP; }
    bool isDiving() const { return moveState == MS_DIVE; }
    bool sidestepActive() const { return sidestepLeftActive() || sidestepRightActive(); }
    bool sidestepLeftActive() const { return moveState == MS_SIDESTEP_LEFT; }
    bool sidestepRightActive() const { return moveState == MS_SIDESTEP_RIGHT; }
    bool isTovikFlying() const;
    bool isShrinked() const { return shrinkState != 0; }
    bool blinkActive() const { return blinkState == 1 || blinkState == 2; }
    bool active_EA() const { return extraAnimation != EA_NONE; }

    MOVE_STATE getMoveState() const { return moveState; }
    ANIMATIONS::ANITYPE getCurrentAnimation() const { return currentAnimation; }
    EXTRA_ANIMATION_TYPE getExtraAnimation() const { return extraAnimation; }
    int getExtraAnimationDelay() const { return extraAnimationDelay; }
    int getBlinkState() const { return blinkState; }
    ParticleSys* getParticles(PARTICLES slot) const { return trails[slot]; }
    eng::Sprite* getBody() const { return body; }
    eng::Sprite* getRoot() const { return root; }
    eng::Sprite* getOverlayAnchor() const { return overlayAnchor; }
    eng::Sprite* getDestructiveAnchor() const { return destructiveAnchor; }
    Sphere* getSphere() const { return sphere; }
    // 1 while the shrink spring rests at full size.
    float getShrinkValue() const { return shrinkSpring->getVal(); }
    void request_shrink() { shrinkState = 2; }
    void request_grow() { shrinkState = 3; }

private:
    // The animation end's callback target, so that an end still waiting in the engine's release pool
    // when the fish is deleted reaches nothing.
    class AniEndRelay;
    // Rows of the movement tables, in the source.
    struct Takeoff;
    struct Landing;
    struct DoubleMove;
    static const Takeoff kJump, kDive;
    static const Landing kJumpEnd, kDiveEnd;
    static const DoubleMove kDoubleJump, kDoubleDive;
    // Shared by the class's source files.
    static constexpr float kPi = 3.14159265358979f;
    static constexpr double kThreePi = 3.0 * 3.14159265358979323846;
    static constexpr float kThreePiStored = static_cast<float>(kThreePi);
    // After a revival and the end of the states that protect the fish.
    static constexpr int kBlinkAfter = 240;
    static constexpr int kParticleZ = 11;

    void updatePos(float rate);
    void updateZoomWhenJumpDive();
    void updateBlink();
    void updateDeathSession(DEATH_DANCE_TYPES type);
    // One step of a running count: true on the update at which the count before it exceeds the limit.
    bool countTo(int limit) { return deathCounter++ > limit; }
    void hide();
    void spawnAt(int subtype, eng::Point p);
    void placeRootAboveCircle();
    void endSpecialCase(std::list<OverlayActive*>::iterator record);
    void unsubscribeContinue();
    bool secondCharacterHasLifeLeft() const;
    void updateDoubleJumpDive();
    void updateSidestep();
    void updateParticlePos();
    void updateOverlay();
    void update_shrink();
    // The jump or the dive; in its own state the request becomes the double move.
    void requestTakeoff(const Takeoff& t, MOVE_STATE refusedIn, const DoubleMove& twice, bool ability);
    void requestLanding(const Landing& l);
    void request_sidestep(MOVE_STATE state, ANIMATIONS::ANITYPE a);
    void runSwimmingAnimation(ANIMATIONS::ANITYPE a);
    void spawnSplash(int subtype);
    void setBodyOpacity(unsigned char o);
    bool deathSequenceRuns() const { return deathDance != DDT_NONE; }

    eng::Sprite* body = nullptr;
    eng::Sprite* root = nullptr;
    eng::Sprite* overlayAnchor = nullptr;
    eng::Sprite* destructiveAnchor = nullptr;
    float zoomAngle = 0.f;
    MOVE_STATE moveState = MS_NONE;
    ANIMATIONS::ANITYPE currentAnimation = ANIMATIONS::ANI_NONE;
    Sphere* sphere = nullptr;
    int blinkState = 0;
    int blinkPhaseCounter = 0;
    int blinkRemaining = 0;
    int specialLife = 0;
    float headstartStartMetres = 0.f;
    DEATH_DANCE_TYPES deathDance = DDT_NONE;
    int deathCounter = 0;
    int deathPhase = 0;
    float netAngle = 0.f;
    eng::Point netDrag;
    eng::Point netStart;
    bool positionFrozen = false;
    int jumpDiveFrames = 0;
    int jumpDivePhase = 0;
    int sidestepFrames = 0;
    float baseScale = 1.f;
    float headstartDistance = 0.f;
    float headstartInvDistance = 0.f;
    ParticleSys* trails[PARTICLES_COUNT] = {nullptr, nullptr, nullptr};
    EXTRA_ANIMATION_TYPE extraAnimation = EA_NONE;
    int extraAnimationDelay = -1;
    TovikEyes* eyes = nullptr;
    std::list<OverlayActive*> specialCases;
    std::unique_ptr<SpringAnimator> shrinkSpring;
    int shrinkState = 0;
    float sphereOffsetY = 0.f;
    float currentScale = 1.f;
    // The head start's growth, kept so that the shrink spring's scale does not undo it.
    float headstartGrowth = 1.f;
    MOVE_STATE moveStateAtContact = MS_NONE;
    bool continueSubscribed = false;
    AniEndRelay* aniEnd = nullptr;
};
