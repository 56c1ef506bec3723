#pragma once
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUIControl.h"

// The advent page and its two screens: a menu item with its own holder, deleted last, and nothing
// to do in the calls it does not use.
class XmasPage : public MenuItem {
public:
    explicit XmasPage(MENU_TYPE type) : holder(new GUIControl()) { mMenuType = type; }
    ~XmasPage() override { delete holder; }

    void onDestroy() override {}
    void update() override {}
    void setPos(eng::Point) override {}
    bool readyToDie() override { return false; }
    void writeDbg() override {}
    GUIControl* getHolder() override { return holder; }
    void activate() override {}
    void deActivate() override {}

protected:
    GUIControl* holder;
};
