#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

// The one door to the player character.
class TovikController : public Singleton<TovikController> {
public:
    // Forwarded to the character; nothing happens while there is none.
    void ntf_surprising_stuff_from_behind() {}
    void ntf_tovik_doing_combo() { notices.push_back("ntf_tovik_doing_combo"); }
    void ntf_tovik_doing_combo_ended() { notices.push_back("ntf_tovik_doing_combo_ended"); }
    void ntf_combo_row() { notices.push_back("ntf_combo_row"); }
    // The running special states; none run while there is no character.
    int getNumberOfActivePowerups() const { return 0; }
    bool isShrinked() const { return shrinked; }
    eng::Point getTovikPos() const { return position; }

protected:
    // Until the character is here: where it stands, whether it is shrunk, and what it was told.
    bool shrinked = false;
    eng::Point position;
    std::vector<std::string> notices;
};
