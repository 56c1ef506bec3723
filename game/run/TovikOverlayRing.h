/*
 * Shared base for ring overlays: a subclass supplies the type and growth, and decides in
 * ntf_ani_begin() whether the ring follows the fish by passing the animation to disp.
 */
#pragma once
#include "game/run/TovikOverlayBase.h"
#include "game/run/TovikOverlayDisp.h"
#include "runtime/engine/Geometry.h"

// A ring that grows from the fish's centre and fades out over 32 updates.
class TovikOverlayRing : public TovikOverlayBase {
public:
    void onDestroy() override;
    // There is no leaving animation: the controller can destroy the ring on its next update.
    void goAway() override { finished = true; }
    bool done() override { return finished; }
    TYPE getType() override { return type; }
    void update() override;
    void ntf_collision() override {}

    eng::Sprite* getSprite() const { return sprite; }

protected:
    struct Growth {
        float add;
        float factor;
    };
    TovikOverlayRing(TYPE type, eng::Sprite* parent, Growth growth);

    TovikOverlayDisp disp;

private:
    eng::Sprite* sprite = nullptr;
    eng::Point basePos;
    float scale = 0.f;
    float fadeAngle = 0.f;
    bool finished = false;
    TYPE type;
    Growth growth;
};
