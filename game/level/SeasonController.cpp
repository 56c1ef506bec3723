/*
 * Reads the committed season from storage at start, takes changes as pending, and copies them over
 * and saves them in ntf_did_update().
 */
#include "game/level/SeasonController.h"

#include "game/core/SoundDef.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/xmas/XmasController.h"

namespace {
const char* const kKey = "DIVODUVIV_SEASON_KEY";
}

SeasonController::SeasonController() {
    divoduviv.setPrefix("SeasonController");
    season_cur = static_cast<SEASONS::SEASON>(divoduviv.ReadInt(kKey, SEASONS::SUMMER));
    season_next = season_cur;
}

void SeasonController::setSeason_next(SEASONS::SEASON s) {
    // The test is against the pending season: with summer committed and winter pending, asking for
    // summer again still unloads the art.
    if (s == season_next) return;
    season_next = s;
    UnloadLoadTextureSheetController::I()->request_unload_keeping_atlases();
    SoundDef::I()->ntf_toggle_season();
}

void SeasonController::ntf_did_update() {
    season_cur = season_next;
    save();
}

void SeasonController::save() {
    if (XmasController::I()->isActive()) return;
    divoduviv.Write(kKey, static_cast<int>(season_cur));
}
