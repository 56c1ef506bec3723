#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"

// The game scene's GUI layer.
class MenuViewController : public GUISystem, public Singleton<MenuViewController> {
public:
    MenuViewController() { GUISkin::Skin()->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false); }

    static MenuViewController* I_DONT_CREATE_IF_NULL() { return existing(); }

    GUIControl* getGuiRoot() { return Root(); }

    // Drops the batch that a deleted control opened.
    void ntf_guiControll_deleted_(GUIControl* control) { ntf_guicontrol_deleted(control); }
};
