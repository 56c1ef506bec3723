#pragma once
#include "game/run/TovikOverlayRing.h"

// The faster ring where a power-up's overlay ends; it stays where it was made.
class TovikOverlay_overlayEnds : public TovikOverlayRing {
public:
    explicit TovikOverlay_overlayEnds(eng::Sprite* parent) : TovikOverlayRing(OVERLAY_ENDS, parent, {0.25f, 1.14f}) {}
    void ntf_ani_begin(ANIMATIONS::ANITYPE) override {}
};
