#include "game/level/TovikTypeController.h"

TovikTypeController::TovikTypeController() {
    divoduviv.setPrefix("TovikTypeController");
    // Any stored number is kept: the art falls back to its defaults for unknown types.
    type_cur = static_cast<TOVIKTYPE::TYPE>(divoduviv.ReadInt("DIVODUVIV_TOVIKTYPE_KEY", TOVIKTYPE::TOVIK));
    type_next = type_cur;
}
