#pragma once
#include <memory>
#include <vector>

#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// One touch slot: the controls that took the touch's Down, and where the finger last was.
class GUIInput {
public:
    GUIInput();
    ~GUIInput();
    GUIInput(const GUIInput&) = delete;
    GUIInput& operator=(const GUIInput&) = delete;

    void Down(GUIControl* root, int touchId, const Vector2& position);
    void Up(int touchId, const Vector2& position);
    // Ends the touch without a click, as when the system takes the screen away.
    void Cancel(int touchId, const Vector2& position);
    // Forgets the pressed controls, unsubscribing from those still attached.
    void Release() { ReleaseDownControls(); }

    void DownControlParentChanged(GUIControl* control);
    // A pressed control may be deleted while detached, where no parent change tells of it.
    void DownControlDeleted(GUIControl* control);
    void FindControls(std::vector<GUIControl*>* out, GUIControl* control, const Vector2& position);
    bool HitAny(GUIControl* control, const Vector2& position);
    static bool IsControlGlobalEnabled(GUIControl* control);

    Vector2 position;
    bool wasDown = false;

private:
    void Watch(GUIControl* control);
    void Unwatch(GUIControl* control);
    void DropDetached();
    void ReleaseDownControls();
    void Finish(int touchId, const Vector2& position, bool click);
    // Detached, or detached and attached again, since the slot last dropped its detached controls.
    bool HasMoved(GUIControl* control) const;

    std::vector<GUIControl*> downControls;
    // Maybe deleted: never touched, only erased from downControls.
    std::vector<GUIControl*> detachedControls;
    // Attached again after a detach, so alive: these are unsubscribed when dropped.
    std::vector<GUIControl*> reattachedControls;
    // What the watchers left in controls reach the slot through; emptied when the slot goes, since a
    // detached control may outlive the slot without the slot being able to tell whether it still exists.
    std::shared_ptr<GUIInput*> self;
};
