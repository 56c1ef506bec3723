#pragma once
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUIControl.h"

// The in-game menu's page strip, as far as the menu host needs it: its holder and shown page.
class MenuMenu {
public:
    MenuMenu(MenuItem::MENU_TYPE page, bool withTouchReceiver) : page(page) { (void)withTouchReceiver; }
    MenuMenu(const MenuMenu&) = delete;
    MenuMenu& operator=(const MenuMenu&) = delete;

    GUIControl* getHolder() { return &holder; }
    MenuItem::MENU_TYPE getActiveMenu() const { return page; }
    void update() {}
    void request_show_menu_page(MenuItem::MENU_TYPE) {}
    void disableMenuInteraction() { interaction = false; }
    void enableMenuInteraction() { interaction = true; }
    bool isMenuInteractionEnabled() const { return interaction; }
    void ntf_enableCurl() {}
    void curl(float) {}
    void ntf_curl_begin() {}
    void ntf_curl_done() {}
    void ntf_touch_menu() {}
    void ntf_device_goes_multitasking() {}
    bool canCurlRight() const { return false; }
    bool canCurlLeft() const { return false; }

private:
    GUIControl holder;
    MenuItem::MENU_TYPE page;
    bool interaction = true;
};
