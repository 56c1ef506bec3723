#pragma once
#include "game/core/Singleton.h"
#include "game/xmas/XmasController.h"

class GUIControl;

// Which advent screen the advent page shows and when: the calendar, or a day's page before play or
// after an advent run, with the menu's page turning and the day page's buttons switched to suit.
class XmasMenuLogicController : public Singleton<XmasMenuLogicController> {
public:
    enum STATE : int {
        NO_PAGE = 0,
        CREATE_MENU1 = 1,
        MENU1_SHOWN = 2,
        CREATE_MENU2_AFTER_RUN = 3,
        CREATE_MENU2 = 4,
        MENU2_EVALUATED = 5,
        MENU2_AFTER_RUN_SHOWN = 6,
        MENU2_SHOWN = 7
    };

    XmasMenuLogicController() = default;
    virtual ~XmasMenuLogicController() = default;

    void basemenu_onCreate(GUIControl* holder);
    void basemenu_destroy();
    void basemenu_update();
    void basemenu_activate();
    void basemenu_deActivate();
    void basemenu_ntf_got_focus();

    void ntf_menu1_butclick_play(XMAS_DAY::type day);
    void ntf_menu2_butclick_TEMPPLAY();
    void ntf_menu2_butclick_TEMPBACK();
    virtual void ntf_menu2_done_evalution() { state = MENU2_EVALUATED; }
    virtual void request_show_all_achievements();
    void update();

    int getState() const { return state; }

private:
    int state = NO_PAGE;
};
