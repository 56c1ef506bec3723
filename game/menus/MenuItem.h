#pragma once
#include "runtime/engine/Node.h"

class GUIControl;

// The base of every page and bar of the in-game menu and of the start screen's scenery. Only its
// reference count and page type are used: it never joins the scene tree, and its owner deletes it.
class MenuItem : public eng::Node {
public:
    // A page's x in the page strip is its value times the screen width.
    enum MENU_TYPE {
        MENU_STATS = 0,
        MENU_MISSIONS = 1,
        MENU_SCORE = 2,
        MENU_SHOP = 3,
        MENU_GET_STARS = 4,
        MENU_XMAS = 5,
        MENU_UNUSED = 6,
        MENU_BOTTOM = 7,
        MENU_TOP = 8,
        MENU_XMAS_CALENDAR = 9,
        MENU_XMAS_DAY = 10,
        MENU_NONE = 11
    };

    MenuItem() = default;
    ~MenuItem() override = default;

    virtual void onDestroy() = 0;
    virtual void update() = 0;
    virtual void setPos(eng::Point p) = 0;
    virtual bool readyToDie() = 0;
    virtual void writeDbg() = 0;
    // The page's root control, the same for its whole life.
    virtual GUIControl* getHolder() = 0;
    virtual void activate() = 0;
    virtual void deActivate() = 0;
    virtual void ntf_got_focus() {}
    virtual void ntf_touch() {}
    // Only the bottom bar hides and shows itself.
    virtual void moveOffscreen() {}
    virtual void moveOnscreen() {}

    MENU_TYPE getMenuType() const { return mMenuType; }

protected:
    MENU_TYPE mMenuType = MENU_NONE;
};
