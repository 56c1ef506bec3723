/*
 * Plays an animation's displacement list on a node, one value per update, always relative to the
 * given base. A new animation restarts from frame 0.
 */
#include "game/run/TovikOverlayDisp.h"

#include "game/level/AnimationGenerator_tovik.h"
#include "runtime/engine/Node.h"

void TovikOverlayDisp::ntf_ani_begin(ANIMATIONS::ANITYPE a) {
    disp = AnimationGenerator_tovik::I()->getCustomDispAnimation(a);
    dispActive = disp != nullptr;
    dispFrame = 0;
}

bool TovikOverlayDisp::update(eng::Node* node, const eng::Point& basePos) {
    if (!dispActive || !node) return false;
    node->setPosition(basePos + eng::Point(0, disp->getDisp(dispFrame)));
    // With three values, two calls return false; the third puts the node back at its base.
    if (++dispFrame < disp->getTotNumFrames()) return false;
    node->setPosition(basePos);
    dispActive = false;
    return true;
}
