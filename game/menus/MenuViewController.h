#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/GUISystem.h"

// The game scene's GUI layer.
class MenuViewController : public GUISystem, public Singleton<MenuViewController> {
public:
    // Loads the in-game atlas into the skin.
    MenuViewController();

    static MenuViewController* I_DONT_CREATE_IF_NULL() { return existing(); }

    // The in-game counters, banners and effects hang below it.
    GUIControl* getGuiRoot() { return Root(); }

    // Drops the batch that a deleted control opened.
    void ntf_guiControll_deleted_(GUIControl* control) { ntf_guicontrol_deleted(control); }

    // While off, the pages take no touches.
    void enableMenuInteraction() { menuInteraction = true; }
    void disableMenuInteraction() { menuInteraction = false; }
    bool isMenuInteractionEnabled() const { return menuInteraction; }

private:
    bool menuInteraction = true;
};
