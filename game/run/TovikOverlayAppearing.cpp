/*
 * Sets the spring that subclasses multiply into their scale, first towards 1, then towards 0.
 */
#include "game/run/TovikOverlayAppearing.h"

TovikOverlayAppearing::TovikOverlayAppearing(TYPE t) : appear(1.f, 0.f, 0.05f, 0.1f), type(t) {
    appear.setSpringVel(0.25f);
}

void TovikOverlayAppearing::goAway() {
    leaving = true;
    appear.setSpringVel(0.5f);
    appear.setRestPos(0.f);
}
