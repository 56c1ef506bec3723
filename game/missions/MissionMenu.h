#pragma once

// The goals page, as far as the unlock offer needs it.
class MissionMenu {
public:
    // Too few stars ask for the not-enough-stars message; the unlock itself comes with the page.
    void callback_unlock_mission_user_accept();
};
