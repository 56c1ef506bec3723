#pragma once
#include "game/core/Singleton.h"

// The presents for completing the game and the advent; nothing gives one yet.
class GiftController : public Singleton<GiftController> {
public:
    // Answers the pending present once.
    bool get_user_has_got_a_present() {
        const bool got = userHasGotPresent;
        userHasGotPresent = false;
        return got;
    }
    bool request_show_user_got_present() { return false; }

private:
    bool userHasGotPresent = false;
};
