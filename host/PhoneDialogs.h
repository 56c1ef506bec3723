#pragma once
#include <string>

#include "host/MessageBoxProcess.h"

// What the phone shows the player over the game, shown on the desktop as message boxes with the buttons
// the phone's would have: the activity's yes/no message box, the test store's purchase, a post and the
// browser (a like or a follow). Enter chooses the first button, Escape the second.
class PhoneDialogs {
public:
    // The player's choice for a presentation of the activity ("KIND\tSUBJECT" or "KIND\tSUBJECT\tDETAIL").
    struct Reply {
        // The activity's answer ("dialog yes", "store bought" ...) and its text; no answer when empty.
        std::string answer, text;
        // The browser came and went: the game was in the background meanwhile, as on the phone.
        bool roundTrip = false;
    };
    // Shows the box through the box's program and waits for the player. A box that cannot be shown declines,
    // so nothing waits for it. Over the window of SDL's id `windowId`.
    static Reply ask(const std::string& presentation, unsigned windowId,
                     const std::string& program = MessageBoxProcess::program());
};
