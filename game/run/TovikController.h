#pragma once
#include "game/core/Singleton.h"

// The one door to the player character.
class TovikController : public Singleton<TovikController> {
public:
    // Forwarded to the character; nothing happens while there is none.
    void ntf_surprising_stuff_from_behind() {}
    // The running special states; none run while there is no character.
    int getNumberOfActivePowerups() const { return 0; }
    bool isShrinked() const { return false; }
};
