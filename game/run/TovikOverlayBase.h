#pragma once
#include "game/level/AnimationTypes.h"

namespace eng {
class Sprite;
}

// One sprite overlay on the fish, owned by TovikOverlayController, which calls onDestroy() and
// then deletes it through this type.
class TovikOverlayBase {
public:
    enum TYPE : int { SHIELD = 0, MAGNET = 1, SUPERSTAR = 2, DESTRUCTIVE = 3, COMBO = 4, OVERLAY_ENDS = 5 };

    TovikOverlayBase() = default;
    TovikOverlayBase(const TovikOverlayBase&) = delete;
    TovikOverlayBase& operator=(const TovikOverlayBase&) = delete;
    virtual ~TovikOverlayBase() = default;

    virtual void onDestroy() = 0;
    virtual void ntf_ani_begin(ANIMATIONS::ANITYPE a) = 0;
    virtual void goAway() = 0;
    virtual bool done() = 0;
    virtual TYPE getType() = 0;
    virtual void update() = 0;
    virtual void ntf_collision() = 0;

protected:
    // A sheet sprite added to the parent and retained, so that it outlives a parent deleted first.
    static eng::Sprite* addSprite(int frame, eng::Sprite* parent);
    static void removeSprite(eng::Sprite* sprite);
};
