#pragma once
#include "game/run/TovikOverlayAppearing.h"
#include "runtime/engine/Geometry.h"

// The boxing glove on a springy arm of the destructive power-up; the arm pulses, and snaps short
// and out again each time the glove hits something.
class TovikOverlay_destructive : public TovikOverlayAppearing {
public:
    explicit TovikOverlay_destructive(eng::Sprite* parent);

    void onDestroy() override;
    void update() override;
    void ntf_collision() override { punch.setCurPos(0.25f); }

    eng::Sprite* getHolder() const { return holder; }
    eng::Sprite* getArm() const { return arm; }
    eng::Sprite* getGlove() const { return glove; }
    float getPunch() const { return punch.getVal(); }

private:
    void placeGlove();

    eng::Sprite* holder = nullptr;
    eng::Sprite* arm = nullptr;
    eng::Sprite* glove = nullptr;
    eng::Point basePos;
    SpringAnimator stretch;
    SpringAnimator punch;
    float baseScale = 1.f;
    float armHeight = 0.f;
};
