/*
 * Replaces the eye look, removing the old one before building the next.
 */
#include "game/level/TovikEyes.h"

void TovikEyes::request_show_eyes(EYE_TYPES::TYPE t) {
    view.reset();
    view = std::make_unique<TovikEyesView>(body, t);
}

void TovikEyes::setOpacity(float o) {
    if (view) view->setOpacity(o);
}
