/*
 * Passes touches on to the controller while one is set; without one, a beginning touch is left
 * unclaimed and later callbacks do nothing.
 */
#include "game/run/VXTouchDispatcher.h"

#include "game/run/VXTouchDispatcherController.h"

bool VXTouchDispatcher::touchBegan(eng::Touch* touch) { return controller && controller->touchBegan(touch); }

void VXTouchDispatcher::touchMoved(eng::Touch* touch) {
    if (controller) controller->touchMoved(touch);
}

void VXTouchDispatcher::touchEnded(eng::Touch* touch) {
    if (controller) controller->touchEnded(touch);
}

void VXTouchDispatcher::touchCancelled(eng::Touch* touch) {
    if (controller) controller->touchCancelled(touch);
}
