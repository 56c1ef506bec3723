/*
 * Connects the application's life cycle to the game: launch sets up the director and runs the
 * splash scene, and the background and foreground callbacks pause and resume it.
 */
#include "game/core/TovikApplication.h"

#include <cstdlib>

#include "game/core/SceneController.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FacebookController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/View.h"

// std::exit does not return, so the base class destructor is not reached.
TovikApplication::~TovikApplication() { std::exit(0); }

// The retina mode is switched on and off again so that it ends off.
bool TovikApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::get();
    director->setView(eng::View::shared());
    director->enableRetinaDisplay(true);
    director->enableRetinaDisplay(false);
    director->setDisplayStats(false);
    director->setDepthTest(false);
    // The 1.0 matters: 1 / 60 in integers would be 0.
    director->setAnimationInterval(1.0 / 60);
    SceneController::I()->runScene(SCENES::SCENE_SPLASH_SCREEN);
    director->setProjection2D();
    return true;
}

// The notifications go out before the director pauses; coming back reverses this, resuming first
// and notifying afterwards.
void TovikApplication::applicationDidEnterBackground() {
    AndroidUtility::I()->ntf_android_device_pause();
    AndroidUtility::I()->ntf_app_enter_background();
    eng::Director::get()->pause();
}

void TovikApplication::applicationWillEnterForeground() {
    eng::Director::get()->resume();
    AndroidUtility::I()->ntf_app_enter_foreground();
    FacebookController::Instance()->AppGotFocus();
}
