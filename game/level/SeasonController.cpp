#include "game/level/SeasonController.h"

#include "game/core/SoundDef.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/xmas/XmasController.h"

SeasonController::SeasonController() {
    divoduviv.setPrefix("SeasonController");
    season_cur = static_cast<SEASONS::SEASON>(divoduviv.ReadInt("DIVODUVIV_SEASON_KEY", SEASONS::SUMMER));
    season_next = season_cur;
}

void SeasonController::setSeason_next(SEASONS::SEASON s) {
    if (s == season_next) return;
    season_next = s;
    UnloadLoadTextureSheetController::I()->request_unload();
    SoundDef::I()->ntf_toggle_season();
}

void SeasonController::ntf_did_update() {
    season_cur = season_next;
    if (!XmasController::I()->isActive()) divoduviv.Write("DIVODUVIV_SEASON_KEY", static_cast<int>(season_cur));
}
