#pragma once
#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

struct SEASONS {
    enum SEASON : int { SUMMER = 0, AUTOMN = 1, WINTER = 2 }; // any stored int is a value
};

// The season the art was committed for, and the pending one.
class SeasonController : public Singleton<SeasonController> {
public:
    SeasonController();

    // Every choice of art and sound by season sees summer; the stored season only feeds the comparison.
    SEASONS::SEASON getSeason_cur() const { return SEASONS::SUMMER; }
    SEASONS::SEASON getSeason_next() const { return season_next; }
    void setSeason_next(SEASONS::SEASON season) { season_next = season; }

private:
    SEASONS::SEASON season_cur;
    SEASONS::SEASON season_next;
    Divoduviv divoduviv;
};
