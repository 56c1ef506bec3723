#pragma once
#include "runtime/engine/Geometry.h"

namespace eng {
class Sprite;
}

// One warning icon at the top of the screen, shown while its obstacle is still above the screen.
class ObstaclesWarning {
public:
    enum TYPE : int { TYPE_1 = 1, TYPE_2 = 2 };
    static const int kFrameIcon1 = 127;
    static const int kFrameIcon2 = 126;

    // Created hidden; null sprite when the screen-space sheet is not loaded.
    explicit ObstaclesWarning(TYPE icon);
    // Takes the icon from its parent.
    ~ObstaclesWarning();
    ObstaclesWarning(const ObstaclesWarning&) = delete;
    ObstaclesWarning& operator=(const ObstaclesWarning&) = delete;

    eng::Sprite* getSprite() const { return sprite; }
    bool isActive() const { return active; }
    // Follows the obstacle at world position p: shown exactly while it is between one and two screen
    // heights up the screen, at its x.
    void setPos(const eng::Point& p);
    void activate(bool on);
    bool hasScaredTovik() const { return scared; }
    void ntf_tovikGotScared() { scared = true; }

private:
    bool active = true;
    eng::Sprite* sprite = nullptr;
    bool scared = false;
};
