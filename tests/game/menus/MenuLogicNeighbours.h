#pragma once
#include "game/core/GlobalEventController.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/run/DarorController.h"
#include "game/run/EntityController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/GiftController.h"
#include "game/xmas/XmasStateController.h"

// The singletons that the menu logic's transitions reach beyond a run's usual ones; after the menu logic and
// before the particle systems, whose weather is let go first as in a teardown.
inline void deleteMenuLogicNeighbours() {
    if (SeasonParticlesController* weather = SeasonParticlesController::existing()) weather->removeAll();
    delete SeasonParticlesController::existing();
    delete ModalViewMessageController::existing();
    delete AndroidQuitAppDialogController::existing();
    delete MenuViewController::existing();
    delete ContinueController::existing();
    delete GlobalEventController::existing();
    delete AutomaticPageSwipe::existing();
    delete GiftController::existing();
    delete XmasStateController::existing();
    delete DarorController::existing();
    delete SeasonAndTovikLoadUnloadController::existing();
    delete PostActiveMenuEvaluation::existing();
    delete EntityController::existing();
    delete SphereCollisionController::existing();
    delete AdController::existing();
    delete FlurryController::existing();
    // The sheets that attaching the art for play made.
    delete TextureSheet_tovik::existing();
    delete TextureSheet_pelinora::existing();
    delete AnimationGenerator_tovik::existing();
    delete AnimationGenerator_pelinora::existing();
}
