#include "libs/GuiSystem2/ScrollPanel.h"

#include <algorithm>

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollItem.h"

namespace {
const float kClickSlop = 15.f;   // a drag this long is no tap any more
const float kGlideDecay = 0.9f;  // per frame
const float kSpringBack = 0.15f; // of the remaining way per frame
const float kFollow = 0.1f;      // the content trails the target by this much of the way per frame
const float kOutOfBoundsPull = 0.25f;
const float kRestSpeed = 0.01f;
const float kEndOffset = 0.f; // room below the last item
const Vector2 kTopLeft(0.f, 1.f);
} // namespace

ScrollPanel::ScrollPanel(const Vector2& size)
    : holder(new GUIControl()), frame(new GUIControl()), content(new GUIControl()), target(new GUIControl()) {
    holder->NoSelfDraw = true;

    frame->Size = size;
    frame->Pivot = kTopLeft;
    frame->Position = Vector2(0.f, 0.f);
    frame->TextureBox = GUISkin::Skin()->RectHardEdge("score menu/box_boarder");
    frame->Parent = holder;
    frame->Down += event_handler(this, &ScrollPanel::Down);
    frame->Up += event_handler(this, &ScrollPanel::Up);

    content->Size = Vector2(0.f, 0.f);
    content->Pivot = Vector2(0.5f, 0.5f);
    content->TextureBox = GUISkin::Skin()->Rect("score menu/medal_container");
    content->Parent = frame;
    FitToScreenController::I()->ajustPos(content, kTopLeft, frame);

    target->Visible = false;
    target->Parent = frame;
    FitToScreenController::I()->ajustPos(target, kTopLeft, frame);

    topY = content->Position.Get().y;
}

ScrollPanel::~ScrollPanel() {
    delete holder;
    delete frame;
    delete content;
    delete target;
    deleteItems();
}

void ScrollPanel::addItem(ScrollItem* item) {
    GUIControl* h = item->getHolder();
    h->Parent = content;
    h->Position = Vector2(0.f, -totalHeight);
    totalHeight += item->getHeight();
    items.push_back(item);
}

void ScrollPanel::deleteItems() {
    for (ScrollItem* item : items) {
        totalHeight -= item->getHeight();
        item->onDestroy();
        delete item;
    }
    items.clear();
}

void ScrollPanel::request_activate() {
    for (ScrollItem* item : items) item->activate();
}

void ScrollPanel::request_deActivate() {
    for (ScrollItem* item : items) item->deActivate();
}

// A press during a glide keeps the glide going until the finger has moved far enough to drag.
void ScrollPanel::Down(GUIControl::EventData* data) {
    if (dragTouch >= 0) return; // one finger drags; the others are ignored until it lifts
    dragTouch = data->touchId;
    frame->Update += event_handler(this, &ScrollPanel::Move);
    lastTouch = downTouch = data->position;
    prevTarget = target->Position.Get(); // the speed of the first drag frame is measured from here
}

void ScrollPanel::Up(GUIControl::EventData* data) {
    if (data->touchId != dragTouch) return;
    dragTouch = -1;
    frame->Update -= event_handler(this, &ScrollPanel::Move);
    state = GLIDING;
}

void ScrollPanel::Move(GUIControl::UpdateData data) {
    if (!data.input) return;
    const Vector2 p = data.input->GetPosition(dragTouch);
    const Vector2 d(0.f, p.y - lastTouch.y); // the list moves only up and down
    lastTouch = p;
    moveTarget(d);
    if ((p - downTouch).Length() > kClickSlop) {
        content->Enabled = false; // the items get no click from a drag
        state = DRAGGING;
    }
}

void ScrollPanel::moveTarget(const Vector2& by) { target->Position = target->Position.Get() + by; }

// Above the top the list goes back to its start; below the end, to where its last item ends at the
// frame's bottom. A list shorter than the frame has only its start.
bool ScrollPanel::needToAjust(const Vector2& p, float* bound) const {
    const float end = std::max(topY, kEndOffset + totalHeight);
    if (p.y < topY) {
        *bound = topY;
        return true;
    }
    if (p.y > end) {
        *bound = end;
        return true;
    }
    return false;
}

void ScrollPanel::update() {
    float bound = 0.f;
    switch (state) {
    case IDLE: content->Enabled = true; break;
    case DRAGGING:
        velocity = target->Position.Get() - prevTarget;
        prevTarget = target->Position.Get();
        break;
    case GLIDING:
        content->Enabled = true;
        if (needToAjust(target->Position.Get(), &bound)) {
            state = SPRINGING_BACK;
            snapTarget = Vector2(target->Position.Get().x, bound);
            velocity = Vector2(0.f, 0.f); // spent against the end; a later tap must not glide on with it
            return;
        }
        velocity *= kGlideDecay;
        moveTarget(velocity);
        if (velocity.Length() < kRestSpeed) state = IDLE;
        break;
    case SPRINGING_BACK: {
        const Vector2 step = (snapTarget - target->Position.Get()) * Vector2(kSpringBack);
        moveTarget(step);
        if (step.Length() < kRestSpeed) state = IDLE;
        break;
    }
    }
    Vector2 p = content->Position.Get();
    p += (target->Position.Get() - p) * Vector2(kFollow);
    if (needToAjust(p, &bound)) p.y += (bound - p.y) * kOutOfBoundsPull;
    content->Position = p;
}
