#pragma once

class GUIControl;
class SpringAnimator;
class VXGuiLabel;

// A badge with the number of shop items the wallet can pay, gone while there is none. It looks at the
// wallet only in the first update after needRefresh. The owner parents and places the holder.
class AffordIndicator {
public:
    AffordIndicator();
    ~AffordIndicator();
    AffordIndicator(const AffordIndicator&) = delete;
    AffordIndicator& operator=(const AffordIndicator&) = delete;

    void needRefresh() { refreshWanted = true; }
    void update();
    void refresh();
    void makeSureExist();
    void cleanup();
    GUIControl* getHolder() const { return holder; }
    // Null while no badge is shown.
    GUIControl* getContainer() const { return container; }
    VXGuiLabel* getLabel() const { return label; }

private:
    GUIControl* holder;
    GUIControl* container = nullptr;
    VXGuiLabel* label = nullptr;
    bool refreshWanted = false;
    SpringAnimator* spring = nullptr;
    bool badgeShown = false;
};
