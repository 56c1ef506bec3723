#pragma once
#include "libs/GuiSystem2/SpringAnimator.h"

class GUIControl;
class VXGuiLabel;

// The result diploma: the run's points in the middle of three quarters of the screen, pulsing on a
// spring. Its picture is drawn only on the simulator.
class MpSharemenu_diplom {
public:
    MpSharemenu_diplom(GUIControl* parent, int points);
    ~MpSharemenu_diplom();
    MpSharemenu_diplom(const MpSharemenu_diplom&) = delete;
    MpSharemenu_diplom& operator=(const MpSharemenu_diplom&) = delete;

    void update();
    GUIControl* getHolder() const { return holder; }

private:
    GUIControl* holder = nullptr;
    VXGuiLabel* points = nullptr;
    SpringAnimator pulse;
};
