/*
 * Keeps the run's count and pushes each change straight to the panel, animating gains but not the
 * reset.
 */
#include "game/run/Stars.h"

#include "game/run/StarsPanel.h"

void Stars::ntf_gotNewStar(int value) {
    stars += 2 * value;
    StarsPanel::I()->request_setNewScore(stars, true);
}

void Stars::reset() {
    stars = 0;
    StarsPanel::I()->request_setNewScore(0, false);
}

void Stars::update() { StarsPanel::I()->update(); }
