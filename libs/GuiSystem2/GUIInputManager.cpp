/*
 * Hands each touch of an engine event to the slot numbered by its id, with its position converted
 * to screen coordinates. The four touch calls differ only in the phase they give to Handle; Began
 * and the two ending phases reach controls, while a move just updates the slot's position. Slots
 * share nothing here, so a finger must keep its id from Began to its end.
 */
#include "libs/GuiSystem2/GUIInputManager.h"

#include "game/core/Globals.h"
#include "runtime/engine/Touch.h"

void GUIInputManager::TouchesBegan(GUIControl* root, const std::vector<eng::Touch*>& touches) {
    Handle(Began, root, touches);
}

void GUIInputManager::TouchesMoved(GUIControl* root, const std::vector<eng::Touch*>& touches) {
    Handle(Moved, root, touches);
}

void GUIInputManager::TouchesEnded(GUIControl* root, const std::vector<eng::Touch*>& touches) {
    Handle(Ended, root, touches);
}

void GUIInputManager::TouchesCancelled(GUIControl* root, const std::vector<eng::Touch*>& touches) {
    Handle(Cancelled, root, touches);
}

void GUIInputManager::Handle(Phase phase, GUIControl* root, const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        if (!touch) return;
        const int id = touch->getId();
        // Ids index the slot array directly, so one outside 0 to 10 is passed over.
        if (id < 0 || id >= kSlots) continue;
        const Vector2 p = ConvertTouchToView(touch);
        GUIInput& slot = slots[id];
        switch (phase) {
        case Began: slot.Down(root, id, p); break;
        case Moved: slot.position = p; break;
        case Ended: slot.Up(id, p); break;
        case Cancelled: slot.Cancel(id, p); break;
        }
    }
}

eng::Point GUIInputManager::ConvertTouchToView(eng::Touch* touch) {
    return touch ? Globals::I()->convertTouchToScreenCoords(touch) : eng::Point(0, 0);
}

Vector2 GUIInputManager::GetPosition(int id) const {
    return id >= 0 && id < kSlots ? slots[id].position : Vector2(0, 0);
}

bool GUIInputManager::AnyWasDown() {
    bool any = false;
    // Reading clears the flags, so a second call gives false until another touch hits a control.
    // The loop runs through all slots even after a match, or later flags would survive.
    for (GUIInput& slot : slots) {
        any = any || slot.wasDown;
        slot.wasDown = false;
    }
    return any;
}

void GUIInputManager::ReleaseAll() {
    for (GUIInput& slot : slots) slot.Release();
}
