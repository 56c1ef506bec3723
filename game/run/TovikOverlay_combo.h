#pragma once
#include "game/run/TovikOverlayRing.h"

// The ring of a completed combo row; it follows the fish's jump and dive.
class TovikOverlay_combo : public TovikOverlayRing {
public:
    explicit TovikOverlay_combo(eng::Sprite* parent) : TovikOverlayRing(COMBO, parent, {0.1f, 1.04f}) {}
    void ntf_ani_begin(ANIMATIONS::ANITYPE a) override { disp.ntf_ani_begin(a); }
};
