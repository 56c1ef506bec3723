#pragma once
#include <vector>

#include "game/menus/MenuItem.h"

// The tab bar above the page strip: one tab per page, sliding at half the pages' speed so that the
// shown page's tab stands lit in the middle. Tapping a tab does nothing.
class TopMenu : public MenuItem {
public:
    TopMenu(MENU_TYPE type, MENU_TYPE focusType);
    ~TopMenu() override;

    // A negative page keeps the focus.
    void ntf_focus_changed(int page);
    void activate() override { updateFocus(focus); }
    void deActivate() override {}
    void update() override {}
    void onDestroy() override {}
    void setPos(eng::Point) override {}
    void writeDbg() override {}
    bool readyToDie() override { return false; }
    GUIControl* getHolder() override { return holder; }
    const std::vector<GUIControl*>& getTabs() const { return tabs; }

private:
    void init(MENU_TYPE focusType);
    void createTopImage(int page, MENU_TYPE focusType);
    void updateFocus(int page);

    std::vector<GUIControl*> tabs;
    GUIControl* holder;
    int focus;
};
