#pragma once
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// One cell of the trophy room: the day's frame, with its trophy once the day's achievement is unlocked.
class AchievementBox {
public:
    AchievementBox(GUIControl* parent, const Vector2& position, XMAS_DAY::type day);
    ~AchievementBox();
    AchievementBox(const AchievementBox&) = delete;
    AchievementBox& operator=(const AchievementBox&) = delete;

    GUIControl* getRoot() const { return root; }
    GUIControl* getContainer() const { return container; }
    // Null while the day is locked.
    GUIControl* getIcon() const { return icon; }

private:
    GUIControl* root;
    GUIControl* container;
    GUIControl* icon = nullptr;
};
