#pragma once
#include <vector>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class ScrollItem;

// A vertical list in a bordered frame, dragged with one finger: it follows the finger, glides on
// with decaying speed after the release, springs back when pulled past either end, and keeps its
// items from being clicked once a drag has gone further than 15 units.
class ScrollPanel {
public:
    enum State { IDLE = 0, DRAGGING = 1, GLIDING = 2, SPRINGING_BACK = 3 };

    explicit ScrollPanel(const Vector2& size);
    ~ScrollPanel();
    ScrollPanel(const ScrollPanel&) = delete;
    ScrollPanel& operator=(const ScrollPanel&) = delete;

    // The owner attaches and places it; its position is the panel's top-left corner.
    GUIControl* getHolder() const { return holder; }
    // Takes ownership; the item goes below the ones already there.
    void addItem(ScrollItem* item);
    void deleteItems();
    // The owner's per-frame step.
    void update();
    void request_activate();
    void request_deActivate();

    int getState() const { return state; }

private:
    void Down(GUIControl::EventData* data);
    void Up(GUIControl::EventData* data);
    void Move(GUIControl::UpdateData data);
    // Whether a content position lies outside the list's range, and the bound it should go back to.
    bool needToAjust(const Vector2& p, float* bound) const;
    void moveTarget(const Vector2& by);

    GUIControl* holder;
    GUIControl* frame;
    GUIControl* content;
    GUIControl* target;
    Vector2 lastTouch;
    Vector2 snapTarget;
    int state = IDLE;
    float topY;
    Vector2 prevTarget;
    Vector2 velocity;
    float totalHeight = 0.f;
    Vector2 downTouch;
    // The finger of the running drag, or -1; other fingers are ignored until it lifts.
    int dragTouch = -1;
    std::vector<ScrollItem*> items;
};
