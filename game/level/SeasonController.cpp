#include "game/level/SeasonController.h"

SeasonController::SeasonController() {
    divoduviv.setPrefix("SeasonController");
    season_cur = static_cast<SEASONS::SEASON>(divoduviv.ReadInt("DIVODUVIV_SEASON_KEY", SEASONS::SUMMER));
    season_next = season_cur;
}
