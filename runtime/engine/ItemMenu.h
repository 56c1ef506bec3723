#pragma once
#include "runtime/engine/Layer.h"

namespace eng {

class ImageItem;

// A menu of image items. While its scene runs it takes touches ahead of everything at priority 0:
// it claims a touch that begins on an item, shows the item selected while the finger stays on it,
// and activates it when the touch ends there. A cancelled or dragged-off touch activates nothing.
class ItemMenu : public Layer {
public:
    static const int kTouchPriority = -128;

    static ItemMenu* create();
    ItemMenu();
    ~ItemMenu() override;

    void addItem(ImageItem* item);

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

private:
    // The topmost item under the point, in world space.
    ImageItem* itemAt(const Point& worldPoint) const;
    // Ends the claim: the item shows its normal image again.
    void letGo();

    ImageItem* claimed = nullptr;
};

} // namespace eng
