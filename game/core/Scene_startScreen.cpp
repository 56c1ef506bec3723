/*
 * Sets up the start screen and drives it frame by frame. init makes this the active layer, asks
 * for the menu music, activates the controller and reports the star total and the launch to the
 * platform side. Each frame then updates menu, sound, particles, platform and ads, while the back
 * key goes to the menu controller. cleanup deletes the two menu controllers, but the feed view
 * shown in init is hidden only when the layer is destroyed.
 */
#include "game/core/Scene_startScreen.h"

#include "game/core/CleanupHelpController.h"
#include "game/core/DebugMemoryController.h"
#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreenController.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/AdController.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/FrameRegistry.h"
#include "runtime/engine/TextureCache.h"

Scene_startScreen::~Scene_startScreen() { AndroidUtility::I()->hideFeedView(); }

bool Scene_startScreen::init() {
    if (!eng::Layer::init()) return false;
    Globals::I()->setActiveLayer(this);
    // The same request as the splash makes, again at volume 0. The sound updates in updateWrapper
    // carry the fade on.
    SoundController::I()->request_playBackgroundMusic(0, 0.f);
    StartScreenController::I()->request_activate();
    scheduleUpdate();
    AndroidUtility::I()->showFeedView();
    AndroidUtility::I()->morbankNtfStars(IngameValutaController::I()->getTotal());
    AndroidUtility::I()->morbankNtfLaunch();
    setKeypadEnabled(true);
    return true;
}

// The frame time is not used here: nothing on this screen moves by it.
void Scene_startScreen::updateWrapper(float) {
    MenuController_startScreen::I()->update();
    StartScreenController::I()->update();
    SoundDef::I()->update();
    SoundController::I()->update();
    DebugMemoryController::I()->update();
    ParticleController2::I()->update();
    AndroidUtility::I()->update();
    GlobalEventController::I()->update();
    AdController::I()->update();
}

void Scene_startScreen::keyBackClicked() {
    AndroidUtility::I()->debugLog("keyBackClicked", 0);
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
}

void Scene_startScreen::onExit() {
    setKeypadEnabled(false);
    unscheduleUpdate();
    eng::Layer::onExit();
}

void Scene_startScreen::cleanup() {
    // Both controllers go before the skin is cleared and the caches are swept, since controls
    // still alive would keep their pictures in use.
    delete StartScreenController::I();
    delete MenuController_startScreen::I();
    CleanupHelpController::I()->writeDbg();
    // The skin would keep the start screen's atlas through the game; its controls are gone with the menu.
    GUISkin::Skin()->Clear();
    eng::FrameRegistry::get()->removeUnused();
    eng::TextureCache::get()->removeUnused();
    eng::Layer::cleanup();
}
