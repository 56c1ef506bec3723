/*
 * Pairs an arrow's picture with its hit test, which is centred on the placed picture.
 */
#include "game/menus/TopMenuArrow.h"

#include "game/menus/TopMenuArrow_touch.h"

// touch is declared before view, so it is created in the body, once view can give the centre.
TopMenuArrow::TopMenuArrow(ARROW_TYPE type) : type(type), touch(nullptr), view(new TopMenuArrow_view(type)) {
    touch = new TopMenuArrow_touch(view->getCenterPos());
}

TopMenuArrow::~TopMenuArrow() {
    delete view;
    delete touch;
}

void TopMenuArrow::disable() {
    view->hide();
    armed = false;
}

void TopMenuArrow::touchBegan(const eng::Point& p) {
    beginPos = p;
    armed = true;
}

bool TopMenuArrow::touchEnd(const eng::Point& p) const { return armed && touch->didClick(beginPos, p, type); }
