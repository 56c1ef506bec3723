#pragma once
#include "game/menus/PageHolder.h"

// The goals page of the in-game strip. Without its after-run exchange, its first update hands the
// menu back: after a game over it reports the evaluation done, otherwise it enables the menu.
class MissionMenu : public PageHolder {
public:
    explicit MissionMenu(MENU_TYPE type = MENU_MISSIONS) : PageHolder(type) {}

    void update() override;
    // Too few stars ask for the not-enough-stars message; the unlock itself comes with the page.
    void callback_unlock_mission_user_accept();

private:
    bool updated = false;
};
