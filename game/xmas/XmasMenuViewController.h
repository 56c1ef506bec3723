#pragma once
#include "game/core/Singleton.h"
#include "game/xmas/XmasMissionController.h"

class GUIControl;
class MenuItem;
class XmasMenu2;

// Builds the one advent screen that the advent page shows, the calendar or a day's page, fills the
// day page from the advent model and passes the advent flow's commands on to it.
class XmasMenuViewController : public Singleton<XmasMenuViewController> {
public:
    XmasMenuViewController() = default;
    // The screen belongs to the advent page, which is deleted first.
    virtual ~XmasMenuViewController() = default;

    virtual void basemenu_onCreate(GUIControl* pageHolder) { holder = pageHolder; }
    virtual void basemenu_destroy();
    virtual void basemenu_update();
    virtual void basemenu_activate();
    virtual void basemenu_deActivate();
    virtual void basemenu_ntf_got_focus() {}
    virtual void request_create_menu1();
    virtual void request_create_menu2();
    void cleanup();
    bool readyToCreateGui();

    void menu2_updateMissionInfo(XmasMenu2* menu, XmasMissionController::MISSIONIDX slot);
    void menu2_updateBoosterInfo(XmasMenu2* menu);
    void menu2_updateTitle(XmasMenu2* menu);

    // The day page's commands; without a day page they only warn.
    virtual void ntf_menu2_done_evaluation();
    virtual void request_menu2_enable_back_button(bool on);
    virtual void request_menu2_enable_play_button(bool on);
    virtual void request_menu2_show_accomplished_missions(bool done, bool notDone, bool clear);
    void BOT_TEST_request_buy_boosters(int n);

    MenuItem* getPage() const { return page; }

private:
    // The day page, or null after the command's warning.
    XmasMenu2* dayPage(const char* command);

    MenuItem* page = nullptr;
    GUIControl* holder = nullptr;
};
