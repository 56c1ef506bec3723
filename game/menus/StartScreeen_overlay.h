#pragma once
#include "game/menus/StartScreenItem.h"
#include "libs/GuiSystem2/Box.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class StartScreenController;

// The bouncing swipe sign that shrinks away when the screen stops waiting, and the chaser's silhouette
// walking to and fro along the bottom edge.
class StartScreeen_overlay : public StartScreenItem {
public:
    static constexpr float kStartDelay = 2.f; // seconds, on the first visit of the process only

    explicit StartScreeen_overlay(MENU_TYPE type);
    ~StartScreeen_overlay() override;

    void init();

    void UpdateLoop(GUIControl::UpdateData data);
    void SwipeStarted(StartScreenController*) {}

    // The delay lives for the process; tests put it back.
    static float getStartDelay() { return startDelay; }
    static void resetStartDelay() { startDelay = kStartDelay; }

    GUIControl* getSign() { return sign; }
    GUIControl* getChaser() { return chaser; }
    Vector2 getSignBase() const { return signBase; }
    bool isWalkingLeft() const { return walkingLeft; }
    float getWalkProgress() const { return walkProgress; }

private:
    float signProgress = 1.f;
    GUIControl* sign = nullptr;
    Vector2 signBase{0, 0};
    float bounceTimer = 0.f;
    GUIControl* chaser = nullptr;
    float walkProgress = 0.f;
    bool walkingLeft = false;
    Box box;
    Box mirroredBox;

    static inline float startDelay = kStartDelay;
};
