#include "game/level/TovikTypeController.h"

#include "game/level/UnloadLoadTextureSheetController.h"

namespace {
const char* const kKey = "DIVODUVIV_TOVIKTYPE_KEY";
}

TovikTypeController::TovikTypeController() {
    divoduviv.setPrefix("TovikTypeController");
    // Any stored number is kept: the art falls back to its defaults for unknown types.
    type_cur = static_cast<TOVIKTYPE::TYPE>(divoduviv.ReadInt(kKey, TOVIKTYPE::TOVIK));
    type_next = type_cur;
}

void TovikTypeController::setType_next(TOVIKTYPE::TYPE t) {
    if (t == type_next) return;
    type_next = t;
    UnloadLoadTextureSheetController::I()->request_unload_keeping_atlases();
}

void TovikTypeController::ntf_did_update() {
    type_cur = type_next;
    save();
}

void TovikTypeController::save() { divoduviv.Write(kKey, static_cast<int>(type_cur)); }
