/*
 * Keeps two independent values for the whole program: the flow's state, where the last
 * notification wins whatever came before, and a flag for the page.
 */
#pragma once
#include "game/core/Singleton.h"

// Where the advent flow stands, and whether the advent page is the active menu page.
class XmasStateController : public Singleton<XmasStateController> {
public:
    enum STATE : int { FROM_STARTSCREEN = 0, NORMAL = 1, GAMEOVER = 2, INGAME = 3 };

    void ntf_going_to_xmas_from_startscreen() { state = FROM_STARTSCREEN; }
    void ntf_normal() { state = NORMAL; }
    void ntf_gameover() { state = GAMEOVER; }
    void ntf_gameBegin() { state = INGAME; }
    bool is_going_to_xmas_from_startscreen() const { return state == FROM_STARTSCREEN; }
    bool isNormal() const { return state == NORMAL; }
    bool isGameover() const { return state == GAMEOVER; }
    bool isIngame() const { return state == INGAME; }
    // Changing the state leaves this flag alone, so leaving the page has to be reported with
    // false.
    void ntf_xmas_menu1_or_menu2_active(bool active) { pageActive = active; }
    bool is_xmas_menu1_or_menu2_active() const { return pageActive; }

private:
    // Zero would mean `FROM_STARTSCREEN`, hence the explicit start value.
    int state = NORMAL;
    bool pageActive = false;
};
