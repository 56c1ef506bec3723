#pragma once
#include "game/run/TovikOverlayBase.h"
#include "game/run/TovikOverlayDisp.h"
#include "libs/GuiSystem2/SpringAnimator.h"

// A power-up overlay that pops in from nothing with a spring and, when told to go, swells once
// and shrinks away through zero.
class TovikOverlayAppearing : public TovikOverlayBase {
public:
    void ntf_ani_begin(ANIMATIONS::ANITYPE a) override { disp.ntf_ani_begin(a); }
    void goAway() override;
    bool done() override { return leaving && gone; }
    TYPE getType() override { return type; }

protected:
    explicit TovikOverlayAppearing(TYPE type);

    TovikOverlayDisp disp;
    SpringAnimator appear;
    bool leaving = false;
    bool gone = false;

private:
    TYPE type;
};
