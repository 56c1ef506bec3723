/*
 * Forwards calls to a left and a right arrow, and asks the menu logic which of them to show at the
 * moment of enabling.
 */
#include "game/menus/TopMenuArrowsNY.h"

#include "game/menus/MenuLogicController.h"
#include "game/menus/TopMenuArrow.h"
#include "libs/GuiSystem2/GUIControl.h"

TopMenuArrowsNY::TopMenuArrowsNY()
    : holder(new GUIControl()), left(new TopMenuArrow(ARROW_LEFT)), right(new TopMenuArrow(ARROW_RIGHT)) {
    holder->PassThrough = true;
    left->getHolder()->Parent = holder;
    right->getHolder()->Parent = holder;
}

TopMenuArrowsNY::~TopMenuArrowsNY() {
    delete holder;
    delete left;
    delete right;
}

// Only shows, never hides: an arrow already visible stays so until disable(), even if its side has
// no neighbour by now.
void TopMenuArrowsNY::enable() {
    MenuLogicController* logic = MenuLogicController::I();
    if (logic->canCurlLeft()) left->enable();
    if (logic->canCurlRight()) right->enable();
}

void TopMenuArrowsNY::disable() {
    left->disable();
    right->disable();
}

void TopMenuArrowsNY::update() {
    left->update();
    right->update();
}

// Both arrows record the start point, since which one was hit is decided only when the touch ends.
void TopMenuArrowsNY::touchBegan(const eng::Point& p) {
    left->touchBegan(p);
    right->touchBegan(p);
}

bool TopMenuArrowsNY::touchEnd_didClickArrowLeft(const eng::Point& p) const { return left->touchEnd(p); }

bool TopMenuArrowsNY::touchEnd_didClickArrowRight(const eng::Point& p) const { return right->touchEnd(p); }
