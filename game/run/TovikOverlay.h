#pragma once
#include "game/run/TovikOverlayAppearing.h"
#include "runtime/engine/Geometry.h"

// The shield, magnet or superstar at the centre of the fish.
class TovikOverlay : public TovikOverlayAppearing {
public:
    // Types SHIELD, MAGNET and SUPERSTAR.
    TovikOverlay(TYPE type, eng::Sprite* parent);

    void onDestroy() override;
    void update() override;
    void ntf_collision() override {}

    eng::Sprite* getSprite() const { return sprite; }

private:
    eng::Sprite* sprite = nullptr;
    eng::Point basePos;
    float baseScale = 1.f;
    float angle = 0.f;
    float spin = 0.f;
};
