/*
 * Turns a scene type into a newly built engine scene and hands it to the director, which swaps it
 * in or starts with it. The remembered type follows only after that, so a type without a scene
 * leaves both as they were. The remembered type also decides whether the notice of multitasking
 * reaches the menu logic.
 */
#include "game/core/SceneController.h"

#include "game/core/SceneLayerFactory.h"
#include "game/core/Scene_game.h"
#include "game/core/Scene_gameOver.h"
#include "game/core/Scene_splashScreen.h"
#include "game/core/Scene_startScreen.h"
#include "game/core/Scene_test.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "runtime/engine/Director.h"

namespace {

eng::Scene* buildScene(SCENES::TYPE type) {
    switch (type) {
    case SCENES::SCENE_START_SCREEN: return SceneLayerFactory<Scene_startScreen>::scene();
    case SCENES::SCENE_GAME: return SceneLayerFactory<Scene_game>::scene();
    case SCENES::SCENE_GAME_OVER: return SceneLayerFactory<Scene_gameOver>::scene();
    case SCENES::SCENE_SPLASH_SCREEN: return SceneLayerFactory<Scene_splashScreen>::scene();
    case SCENES::SCENE_TEST: return SceneLayerFactory<Scene_test>::scene();
    }
    return nullptr;
}

} // namespace

void SceneController::runScene(SCENES::TYPE type) {
    eng::Scene* scene = buildScene(type);
    if (!scene) {
        UtilityController::I()->writeWarning("SceneController", "runScene", "SCENE WAS NOT FOUND");
        return;
    }
    eng::Director* director = eng::Director::get();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    // Set last: while the new layer's init runs, getActiveScene still answers the previous type.
    activeScene = type;
}

void SceneController::ntf_device_goes_multitasking() {
    if (activeScene == SCENES::SCENE_GAME) MenuLogicController::I()->ntf_device_goes_multitasking();
}
