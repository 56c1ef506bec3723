#pragma once
#include <vector>

#include "libs/GuiSystem2/GUIInput.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Touch;
}

// The eleven touch slots of a GUI layer, by the engine's touch id.
class GUIInputManager {
public:
    static const int kSlots = 11;

    void TouchesBegan(GUIControl* root, const std::vector<eng::Touch*>& touches);
    void TouchesMoved(GUIControl* root, const std::vector<eng::Touch*>& touches);
    void TouchesEnded(GUIControl* root, const std::vector<eng::Touch*>& touches);
    void TouchesCancelled(GUIControl* root, const std::vector<eng::Touch*>& touches);

    eng::Point ConvertTouchToView(eng::Touch* touch);
    Vector2 GetPosition(int id) const;
    bool AnyWasDown();
    // Every slot lets go of its pressed controls.
    void ReleaseAll();
    GUIInput& Slot(int id) { return slots[id]; }

private:
    enum Phase { Began, Moved, Ended, Cancelled };
    void Handle(Phase phase, GUIControl* root, const std::vector<eng::Touch*>& touches);

    GUIInput slots[kSlots];
};
