#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "libs/GuiSystem2/GUISystem.h"

class GUIFont;
class StartScreenMenu;

// The start screen's GUI system: the season's start atlas, the start font and the start menu, on the active
// layer above the scene.
class MenuController_startScreen : public GUISystem, public Singleton<MenuController_startScreen> {
public:
    MenuController_startScreen();
    ~MenuController_startScreen() override;

    // The atlas's base name for a season: summer for any value that is not autumn or winter.
    static std::string atlasBaseName(int season);
    // The current season's atlas image.
    static std::string atlasFile();

    void update();
    void show();
    void ntf_button_click_option();
    void ntf_button_click_hardware_backbutton();
    // The start screen has nothing to pause.
    void ntf_android_device_go_pause();
    // Modal messages over the start screen hang below it.
    GUIControl* getGuiRoot() { return Root(); }
    GUIFont* getFont() { return font; }
    StartScreenMenu* getStartScreenMenu() { return mStartScreenMenu; }

protected:
    // Loads the season's atlas into the global skin.
    static void loadAtlas(int season);

private:
    GUIFont* font = nullptr;
    StartScreenMenu* mStartScreenMenu = nullptr;
};
