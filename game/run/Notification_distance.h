/*
 * Declares the milestone banner: the controls it owns through plain pointers, and the counters
 * that update advances until done turns true.
 */
#pragma once
#include <string>

#include "game/platform/GameServiceManager.h"
#include "game/run/Entity.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXGuiLabel;

// The banner that announces each distance milestone: it appears, holds and leaves, about 104 updates.
class Notification_distance : public Entity {
public:
    explicit Notification_distance(int metres);

    // Must run before the object is deleted, as no destructor here frees the controls.
    void onDestroy() override;
    void update() override;
    bool done() override { return stage == 3; }

private:
    GUIControl* createSprite(const std::string& name, const Vector2& at);
    VXGuiLabel* createLabel(const std::string& text, bool number);

    GUIControl* root = nullptr;
    GUIControl* glow = nullptr;
    GUIControl* leftStar = nullptr;
    GUIControl* rightStar = nullptr;
    VXGuiLabel* numberLabel = nullptr;
    VXGuiLabel* textLabel = nullptr;
    float glowAngle = 0.f;
    // Starts at pi, set by the constructor.
    float phase;
    int holdTimer = 60;
    // 0 and 2 advance phase, 1 holds, 3 is the end; it only rises.
    int stage = 0;
    GameServiceManager services;
};
