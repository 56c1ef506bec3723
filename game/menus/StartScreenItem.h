#pragma once
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUIControl.h"

// A part of the start screen's picture: it owns a holder that the start menu parents into its own, and
// has none of a page's moves, focus or death.
class StartScreenItem : public MenuItem {
public:
    explicit StartScreenItem(MENU_TYPE type) : holder(new GUIControl()) { mMenuType = type; }
    ~StartScreenItem() override { delete holder; }
    StartScreenItem(const StartScreenItem&) = delete;
    StartScreenItem& operator=(const StartScreenItem&) = delete;

    GUIControl* getHolder() override { return holder; }
    void update() override {}
    void onDestroy() override {}
    void setPos(eng::Point) override {}
    bool readyToDie() override { return false; }
    void writeDbg() override {}
    void activate() override {}
    void deActivate() override {}

protected:
    GUIControl* holder;
};
