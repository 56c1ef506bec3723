#pragma once
#include "game/core/Singleton.h"
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUISystem.h"

class GUIFont;
class LoadMenu;
class MenuBlackOverlay;
class MenuMenu;
class MenuPauseButton;
class StoreWaitScreen;

// The game scene's GUI layer. It shows one view at a time: the pause button over the run, the page
// strip over a dark overlay, or the loading screen over an opaque one.
class MenuViewController : public GUISystem, public Singleton<MenuViewController> {
public:
    // Loads the in-game atlas and fonts.
    MenuViewController();
    ~MenuViewController() override;

    static MenuViewController* I_DONT_CREATE_IF_NULL() { return existing(); }
    // The in-game GUI's atlas for this device.
    static std::string guiAtlasFile();
    void setGuiParentLayer(eng::Node* parent);

    // The in-game counters, banners, prompts and modal messages hang below it.
    GUIControl* getGuiRoot() { return Root(); }
    // The menu font while the menu logic owns the screen.
    GUIFont* getFont();
    GUIFont* getFont_TEST() { return firstFont; }
    GUIFont* getFont_ingame() { return firstFont; }
    GUIFont* getPointFont() { return pointFont; }

    void request_show_ingame_menu();
    void request_show_pause_menu(MenuItem::MENU_TYPE page);
    void request_show_load_screen();
    void request_show_load_screen_progress(float progress);
    void deActivateAllMenu();
    // Null unless the loading screen is shown.
    const LoadMenu* getLoadMenu() const { return mLoadMenu; }
    void update();

    void request_show_menu_page(MenuItem::MENU_TYPE page);
    void disableMenuInteraction();
    void enableMenuInteraction();
    void disableCurl();
    void ntf_enableCurl();
    // Any real page turn closes the open modal message.
    void curl(float position);
    void ntf_curl_begin();
    void ntf_curl_done();
    void ntf_touch_menu();
    void ntf_device_goes_multitasking();
    bool canCurlRight() const;
    bool canCurlLeft() const;
    MenuItem::MENU_TYPE getActiveMenu() const;
    MenuMenu* getMenu() const { return menu; }
    StoreWaitScreen* getStoreWaitScreen() const { return storeWaitScreen; }

    void disable_pause_button();
    void enable_pause_button();

    // Drops the batch that a deleted control opened.
    void ntf_guiControll_deleted_(GUIControl* control) { ntf_guicontrol_deleted(control); }

private:
    GUIFont* firstFont;
    GUIFont* secondFont;
    GUIFont* pointFont;
    MenuMenu* menu = nullptr;
    MenuPauseButton* pauseButton = nullptr;
    MenuBlackOverlay* overlay = nullptr;
    LoadMenu* mLoadMenu = nullptr;
    StoreWaitScreen* storeWaitScreen;
};
