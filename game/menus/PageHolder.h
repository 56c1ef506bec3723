#pragma once
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUIControl.h"

// A page of the in-game strip that shows nothing yet: only its holder, placed by the strip.
class PageHolder : public MenuItem {
public:
    explicit PageHolder(MENU_TYPE type) { mMenuType = type; }
    ~PageHolder() override = default;

    void onDestroy() override {}
    void update() override {}
    void setPos(eng::Point) override {}
    bool readyToDie() override { return false; }
    void writeDbg() override {}
    GUIControl* getHolder() override { return &holder; }
    void activate() override {}
    void deActivate() override {}

private:
    GUIControl holder;
};
