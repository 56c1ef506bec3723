#pragma once
#include "game/menus/MenuItem.h"

// A page of the in-game strip: placed, kept and deleted by the strip, so it has nothing to move, report or
// end of its own.
class MenuPage : public MenuItem {
public:
    explicit MenuPage(MENU_TYPE type) { mMenuType = type; }

    void onDestroy() override {}
    void setPos(eng::Point) override {}
    bool readyToDie() override { return false; }
    void writeDbg() override {}
};
