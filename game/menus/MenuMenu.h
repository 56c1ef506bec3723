#pragma once
#include <vector>

#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class TopMenu;
class TouchController_menu2;

// The in-game menu's strip of pages, one screen wide each, turned by a sideways drag. Pages are
// built when they are shown or become a neighbour of the shown page, and live as long as the strip.
class MenuMenu {
public:
    MenuMenu(MenuItem::MENU_TYPE page, bool withTouch);
    ~MenuMenu();
    MenuMenu(const MenuMenu&) = delete;
    MenuMenu& operator=(const MenuMenu&) = delete;

    GUIControl* getHolder() { return holder; }
    void makeSureMenuExist(MenuItem::MENU_TYPE type);
    bool doesMenuExist(MenuItem::MENU_TYPE type);
    // The page or bar of that type, or null.
    MenuItem* findMenu(MenuItem::MENU_TYPE type);
    void update();

    // Moves the strip page by page to the page at once.
    void request_show_menu_page(MenuItem::MENU_TYPE type);
    // A type that is no page leaves the strip where it is.
    void moveToMenu(MenuItem::MENU_TYPE type);

    // The page turn: p runs from -1 (the right-hand page shown) through 0 to 1 (the left-hand one).
    void ntf_curl_begin();
    void curl(float p);
    void ntf_curl_done();
    bool canCurlLeft() const { return leftMenu != MenuItem::MENU_NONE; }
    bool canCurlRight() const { return rightMenu != MenuItem::MENU_NONE; }

    void evalActiveMenu();
    void deactivateAllMenus();
    void disableMenuInteraction() { deactivateAllMenus(); }
    void enableMenuInteraction();
    void ntf_touch_menu();
    void hide_bottomMenu();
    void show_bottomMenu();
    void ntf_device_goes_multitasking();
    void ntf_enableCurl() {}
    MenuItem::MENU_TYPE getActiveMenu() const { return activeMenu; }

private:
    void init();
    MenuItem* createMenu(MenuItem::MENU_TYPE type);
    void helpPositionMenu(MenuItem* page);
    void evalMenus();
    void updateATP();
    void activateAll();

    GUIControl* holder = nullptr;
    GUIControl* pagesLayer = nullptr;
    GUIControl* bottomLayer = nullptr;
    GUIControl* topLayer = nullptr;
    std::vector<MenuItem*> menus;
    Vector2 pagesStart;
    Vector2 topStart;
    MenuItem::MENU_TYPE activeMenu = MenuItem::MENU_STATS;
    MenuItem::MENU_TYPE leftMenu = MenuItem::MENU_NONE;
    MenuItem::MENU_TYPE rightMenu = MenuItem::MENU_NONE;
    MenuItem::MENU_TYPE targetMenu = MenuItem::MENU_STATS;
    int curlState = 0;
    TouchController_menu2* touchController = nullptr;
    bool withTouch;
    MenuItem::MENU_TYPE pendingMenu = MenuItem::MENU_NONE;
    int pendingStep = 0;
    TopMenu* topMenu = nullptr;
};
