#pragma once
#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

struct SEASONS {
    enum SEASON : int { SUMMER = 0, AUTOMN = 1, WINTER = 2 }; // any stored int is a value
};

// The season the art was committed for, and the pending one. A pending change unloads the art at
// once; the menus commit it and load the art again.
class SeasonController : public Singleton<SeasonController> {
public:
    SeasonController();

    // Every choice of art and sound by season sees summer; the stored season only feeds the comparison.
    SEASONS::SEASON getSeason_cur() const { return SEASONS::SUMMER; }
    SEASONS::SEASON getSeason_next() const { return season_next; }
    // A change unloads the art and toggles the season's sounds.
    void setSeason_next(SEASONS::SEASON s);
    bool need_update() const { return season_cur != season_next; }
    // Commits the pending season and stores it.
    void ntf_did_update();
    // Nothing is stored while the advent challenge runs: it plays in winter only for itself.
    void save();

private:
    SEASONS::SEASON season_cur;
    SEASONS::SEASON season_next;
    Divoduviv divoduviv;
};
