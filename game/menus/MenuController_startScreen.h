#pragma once
#include "game/core/Singleton.h"
#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/GUIControl.h"

// The start screen's menu.
class MenuController_startScreen : public Singleton<MenuController_startScreen> {
public:
    // The start screen has nothing to pause.
    void ntf_android_device_go_pause() {
        UtilityController::I()->writeInfo("android device go pause (STARTSCREEN)", "");
    }
    // Modal messages over the start screen hang below it.
    GUIControl* getGuiRoot() { return &guiRoot; }

private:
    GUIControl guiRoot;
};
