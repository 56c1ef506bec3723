/*
 * Keeps the list of menu moves and steps them together. The pointer handed out by createAnimation
 * stays valid until removeAnimation or teardown; a finished move is not dropped by itself, so its
 * user has to remove it.
 */
#include "game/menus/MenuAnimationController.h"

#include <algorithm>
#include <iostream>

#include "game/core/UtilityController.h"
#include "game/menus/MenuAnimation.h"

// The moves still listed are owned too: a teardown would leak them otherwise.
MenuAnimationController::~MenuAnimationController() {
    for (MenuAnimation* animation : animations) delete animation;
}

MenuAnimation* MenuAnimationController::createAnimation(GUIControl* control, Vector2 from, Vector2 to, float speed) {
    auto* animation = new MenuAnimation(control, from, to, speed);
    animations.push_back(animation);
    return animation;
}

void MenuAnimationController::removeAnimation(MenuAnimation* animation) {
    auto found = std::find(animations.begin(), animations.end(), animation);
    // A pointer that is not listed, null for one, is reported and left alone, never deleted.
    if (found == animations.end()) {
        UtilityController::I()->writeWarning("MenuAnimationController::", "removeAnimation", "ANIM WAS NOT FOUND");
        return;
    }
    // Deleted before the erase, which invalidates the iterator.
    delete *found;
    animations.erase(found);
}

void MenuAnimationController::update() {
    // A move's update must not add or remove moves, since that would invalidate this loop's
    // iterators.
    for (MenuAnimation* animation : animations) animation->update();
}

void MenuAnimationController::writeDbg() const {
    std::cout << " MenuAnimationController : " << animations.size() << std::endl;
}
