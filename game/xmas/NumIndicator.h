#pragma once
#include <memory>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/SpringAnimator.h"

class VXGuiLabel;

// A number badge that springs when its number changes. Changes only record the number; the next
// update shows it, so several changes in one frame cost one refresh.
class NumIndicator {
public:
    NumIndicator();
    ~NumIndicator();
    NumIndicator(const NumIndicator&) = delete;
    NumIndicator& operator=(const NumIndicator&) = delete;

    GUIControl* getHolder() const { return holder; }
    void needRefresh(int n);
    int getValue() const { return value; }
    void update();

    GUIControl* getBadge() const { return badge; }
    VXGuiLabel* getLabel() const { return label; }

private:
    void refresh();
    void makeSureExist();
    void cleanup();

    GUIControl* holder;
    GUIControl* badge = nullptr;
    VXGuiLabel* label = nullptr;
    bool refreshPending = false;
    std::unique_ptr<SpringAnimator> spring;
    bool created = false;
    int value = 0;
};
