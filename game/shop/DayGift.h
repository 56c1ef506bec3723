#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXGuiLabel;

// A neighbouring day's launch present beside the day present: smaller and grey, with its day and stars.
class DayGift {
public:
    // At a screen fraction on the parent.
    DayGift(GUIControl* parent, const Vector2& position, int day, int stars);
    ~DayGift();
    DayGift(const DayGift&) = delete;
    DayGift& operator=(const DayGift&) = delete;

    GUIControl* getHolder() const { return holder; }

private:
    GUIControl* holder;
    GUIControl* glow;
    GUIControl* present;
    VXGuiLabel* label;
};
