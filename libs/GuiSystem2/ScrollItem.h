#pragma once

class GUIControl;

// An item of a scroll panel, which places its holder in the list and deletes it through this type.
class ScrollItem {
public:
    virtual ~ScrollItem() = default;

    // Releases the item's controls; the panel frees the item right after.
    virtual void onDestroy() = 0;
    // The vertical space the item takes in the list.
    virtual float getHeight() = 0;
    // The owning page became visible or hidden.
    virtual void activate() = 0;
    virtual void deActivate() = 0;
    virtual GUIControl* getHolder() = 0;
};
