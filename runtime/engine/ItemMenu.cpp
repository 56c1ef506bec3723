/*
 * Follows one touch at a time from its start on an item to its end. The claimed item is retained
 * from touchBegan until touchEnded or letGo, so the pointer stays good if the item leaves the
 * tree. Cancelling, leaving the scene and destruction all end the claim through letGo, without
 * activating.
 */
#include "runtime/engine/ItemMenu.h"

#include "runtime/engine/ImageItem.h"
#include "runtime/engine/Touch.h"
#include "runtime/engine/TouchDispatcher.h"

namespace eng {

ItemMenu* ItemMenu::create() {
    auto* menu = new ItemMenu();
    menu->autorelease();
    return menu;
}

ItemMenu::ItemMenu() { setTouchEnabled(true); }

ItemMenu::~ItemMenu() { letGo(); }

void ItemMenu::addItem(ImageItem* item) { addChild(item); }

void ItemMenu::registerWithTouchDispatcher() { TouchDispatcher::get()->addTargetedDelegate(this, kTouchPriority, true); }

ImageItem* ItemMenu::itemAt(const Point& worldPoint) const {
    const auto& items = getChildren();
    // Children are kept in drawing order, so walking backwards finds the one drawn on top first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<ImageItem*>(*it);
        if (item && item->isVisible() && item->contains(worldPoint)) return item;
    }
    return nullptr;
}

bool ItemMenu::touchBegan(Touch* touch) {
    // A second finger is refused while the first holds an item.
    if (claimed || !isVisible()) return false;
    claimed = itemAt(touch->getLocation());
    if (!claimed) return false;
    // Held while claimed: the item may leave the menu before the touch ends.
    claimed->retain();
    claimed->setSelected(true);
    return true;
}

void ItemMenu::touchMoved(Touch* touch) {
    // Sliding off deselects but keeps the claim, so sliding back selects the item again.
    if (claimed) claimed->setSelected(itemAt(touch->getLocation()) == claimed);
}

void ItemMenu::touchEnded(Touch* touch) {
    if (!claimed) return;
    ImageItem* item = claimed;
    const bool onItem = itemAt(touch->getLocation()) == item;
    // Cleared before the callback: if that makes the menu exit, letGo finds no claim and does not
    // release the item a second time.
    claimed = nullptr;
    item->setSelected(false);
    // The callback may take the menu down with its items.
    retain();
    if (onItem) item->activate();
    item->release();
    release();
}

void ItemMenu::touchCancelled(Touch*) { letGo(); }

void ItemMenu::onExit() {
    letGo();
    Layer::onExit();
}

void ItemMenu::letGo() {
    if (!claimed) return;
    claimed->setSelected(false);
    claimed->release();
    claimed = nullptr;
}

} // namespace eng
