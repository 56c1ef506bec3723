#pragma once
#include "game/core/Singleton.h"
#include "game/menus/ModalViewMessageController.h"

// The presents: nothing offers one, so the flag the menus poll stays down.
class GiftController : public Singleton<GiftController> {
public:
    // Answers the pending-present flag and clears it.
    bool get_user_has_got_a_present() {
        const bool got = mUserHasGotAPresent;
        mUserHasGotAPresent = false;
        return got;
    }
    bool request_show_user_got_present() { return false; }
    bool is_showing_modal_message() { return ModalViewMessageController::I()->modalviewActive(); }

private:
    bool mUserHasGotAPresent = false;
};
