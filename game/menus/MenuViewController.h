#pragma once
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"

// The game scene's GUI layer. Its single instance is kept here rather than by the Singleton base: that base
// casts to the derived class while the GUI layer under it is still being built.
class MenuViewController : public GUISystem {
public:
    static MenuViewController* I() {
        if (!instance) instance = new MenuViewController();
        return instance;
    }
    static MenuViewController* I_DONT_CREATE_IF_NULL() { return instance; }
    ~MenuViewController() override {
        if (instance == this) instance = nullptr;
    }

    GUIControl* getGuiRoot() { return Root(); }
    // Drops the batch that a deleted control opened.
    void ntf_guiControll_deleted_(GUIControl* control) { ntf_guicontrol_deleted(control); }

private:
    // Creation loads the in-game atlas into the skin.
    MenuViewController() { GUISkin::Skin()->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false); }

    static inline MenuViewController* instance = nullptr;
};
