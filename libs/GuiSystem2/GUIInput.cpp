/*
 * Finds the controls under a touch and sends them Down, Up and Click, while their handlers may
 * detach or delete controls. Down watches all candidates, then offers them the touch in reverse
 * order of finding until one does not let it pass; those that take it wait in downControls for
 * Finish. The watches only note a moved control in detachedControls or reattachedControls, so a
 * pass over downControls keeps its places. DropDetached takes the noted controls out before the
 * next pass begins.
 */
#include "libs/GuiSystem2/GUIInput.h"

#include <algorithm>

#include "libs/GuiSystem2/GUIControl.h"

namespace {
bool contains(const std::vector<GUIControl*>& list, GUIControl* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

void eraseFirst(std::vector<GUIControl*>& list, GUIControl* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) list.erase(it);
}

void addOnce(std::vector<GUIControl*>& list, GUIControl* c) {
    if (!contains(list, c)) list.push_back(c);
}

// The slot's subscription to a down control's parent or deletion; it does nothing once the slot is gone.
class SlotWatch : public IDelegate<GUIControl*> {
public:
    using Handler = void (GUIInput::*)(GUIControl*);
    SlotWatch(std::shared_ptr<GUIInput*> slot, Handler handler) : slot(std::move(slot)), handler(handler) {}
    void Invoke(GUIControl* control) override {
        if (GUIInput* input = *slot) (input->*handler)(control);
    }
    // Compares slot and handler, not addresses, because Unwatch passes a newly built watch and not
    // the one that Watch added.
    bool Match(IDelegate<GUIControl*>* other) override {
        const auto* same = dynamic_cast<SlotWatch*>(other);
        return same && same->slot == slot && same->handler == handler;
    }

private:
    std::shared_ptr<GUIInput*> slot;
    Handler handler;
};
} // namespace

GUIInput::GUIInput() : self(std::make_shared<GUIInput*>(this)) {}

GUIInput::~GUIInput() {
    // Unsubscribes from the controls that can still be touched. Detached ones keep their watches,
    // which find the null stored next and do nothing.
    ReleaseDownControls();
    *self = nullptr;
}

void GUIInput::Watch(GUIControl* control) {
    control->Parent.Changed += new SlotWatch(self, &GUIInput::DownControlParentChanged);
    control->Deleting += new SlotWatch(self, &GUIInput::DownControlDeleted);
}

void GUIInput::Unwatch(GUIControl* control) {
    control->Parent.Changed -= new SlotWatch(self, &GUIInput::DownControlParentChanged);
    control->Deleting -= new SlotWatch(self, &GUIInput::DownControlDeleted);
}

void GUIInput::DropDetached() {
    for (GUIControl* c : detachedControls) eraseFirst(downControls, c);
    for (GUIControl* c : reattachedControls) {
        eraseFirst(downControls, c);
        Unwatch(c);
    }
    // With both lists empty, HasMoved is false for every control until the next parent change or
    // deletion.
    detachedControls.clear();
    reattachedControls.clear();
}

void GUIInput::ReleaseDownControls() {
    // Must come first: the loop below touches each control left in downControls, and a detached
    // one may no longer exist.
    DropDetached();
    for (GUIControl* c : downControls) Unwatch(c);
    downControls.clear();
}

bool GUIInput::HasMoved(GUIControl* control) const {
    return contains(detachedControls, control) || contains(reattachedControls, control);
}

void GUIInput::DownControlParentChanged(GUIControl* control) {
    // A pressed control that goes straight from one parent to another, with no null between,
    // enters neither list and stays pressed.
    if (!control->Parent.Get()) {
        eraseFirst(reattachedControls, control);
        addOnce(detachedControls, control);
    } else if (contains(detachedControls, control) || !contains(downControls, control)) {
        // Alive again, or still watched from a touch that dropped it: unsubscribe it at the next drop.
        eraseFirst(detachedControls, control);
        addOnce(reattachedControls, control);
    }
}

void GUIInput::DownControlDeleted(GUIControl* control) {
    // Left in downControls so that a pass over it keeps its places; the next drop erases it untouched.
    eraseFirst(reattachedControls, control);
    addOnce(detachedControls, control);
}

void GUIInput::FindControls(std::vector<GUIControl*>* out, GUIControl* c, const Vector2& p) {
    // A disabled or hidden control takes its whole subtree out of the search.
    if (!c->Enabled.Get() || !c->Visible.Get()) return;
    // A control with NoSelfDraw is never found itself.
    const bool hit = !c->NoSelfDraw.Get() && c->Hit(p);
    if (c->Children.Count() == 0) {
        if (hit) out->push_back(c);
        return;
    }
    if (c->clipChildren && !hit) return;
    // Parents go in before their children. A root R with children A and B, all hit, gives R, A, B,
    // so Down, which walks backwards, reaches B first and R last.
    if (hit) out->push_back(c);
    for (int i = 0; i < c->Children.Count(); ++i) FindControls(out, c->Children.Get(i), p);
}

bool GUIInput::HitAny(GUIControl* control, const Vector2& p) {
    std::vector<GUIControl*> found;
    FindControls(&found, control, p);
    return !found.empty();
}

bool GUIInput::IsControlGlobalEnabled(GUIControl* control) {
    for (GUIControl* c = control; c; c = c->Parent.Get())
        if (!c->Enabled.Get()) return false;
    return true;
}

void GUIInput::Down(GUIControl* root, int touchId, const Vector2& p) {
    position = p;
    // A touch still held by this slot is forgotten here without an Up.
    ReleaseDownControls();
    std::vector<GUIControl*> found;
    FindControls(&found, root, p);
    // Set by a mere hit, even if no handler takes the touch.
    wasDown = !found.empty();
    // Every candidate is watched before any handler runs, so one deleted by a handler is never reached.
    for (GUIControl* c : found) Watch(c);
    GUIControl::EventData data;
    data.touchId = touchId;
    data.position = p;
    size_t reached = 0;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        ++reached;
        GUIControl* c = *it;
        if (HasMoved(c)) continue; // detached or deleted by the handler of a control above it
        // Set again for each control, as the shared data still holds the value of the one before.
        // A control that does not pass the touch on ends the walk even when its event was not
        // taken.
        data.stop = !c->PassThrough.Get();
        if (c->InvokeEvent(&c->Down, &data)) {
            // Detaching itself in its own handler does not count: it still gets Up.
            eraseFirst(detachedControls, c);
            eraseFirst(reattachedControls, c);
            downControls.push_back(c);
        }
        if (data.stop) break;
    }
    // The controls never offered the touch are at the front of the list: with five found and two
    // reached, places 0 to 2 are unsubscribed. Moved ones are left alone because they may be
    // deleted.
    for (size_t i = 0; i + reached < found.size(); ++i)
        if (!HasMoved(found[i])) Unwatch(found[i]);
}

void GUIInput::Up(int touchId, const Vector2& p) { Finish(touchId, p, true); }

void GUIInput::Cancel(int touchId, const Vector2& p) { Finish(touchId, p, false); }

void GUIInput::Finish(int touchId, const Vector2& p, bool click) {
    position = p;
    GUIControl::EventData up;
    up.touchId = touchId;
    up.position = p;
    DropDetached();
    // Walked by index with the size read anew each time, because a handler that calls Release
    // empties downControls during the pass.
    for (size_t i = 0; i < downControls.size(); ++i) {
        GUIControl* c = downControls[i];
        if (HasMoved(c)) continue; // detached by an earlier Up handler of this touch
        up.stop = !c->PassThrough.Get();
        c->InvokeEvent(&c->Up, &up);
        if (up.stop) break;
    }
    if (!click) return;
    GUIControl::EventData clickData;
    clickData.touchId = touchId;
    clickData.position = p;
    // Starts again from the first control after all Up events, with a stop flag of its own.
    for (size_t i = 0; i < downControls.size(); ++i) {
        GUIControl* c = downControls[i];
        if (HasMoved(c)) continue;
        // The finger may have left the control since Down, and an Up handler may have disabled it
        // or one of its parents, so both are tested just before the click.
        if (!c->Hit(p, 2.f) || !IsControlGlobalEnabled(c)) continue;
        clickData.stop = !c->PassThrough.Get();
        c->InvokeEvent(&c->Click, &clickData);
        if (clickData.stop) break;
    }
}
