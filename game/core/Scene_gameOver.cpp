/*
 * Shows the icon in the middle of the screen and leaves the rest to the start screen's controller,
 * which init activates and each frame updates. If the icon cannot be loaded, the screen starts
 * without it.
 */
#include "game/core/Scene_gameOver.h"

#include "game/core/Globals.h"
#include "game/menus/StartScreenController.h"
#include "runtime/engine/Sprite.h"

bool Scene_gameOver::init() {
    if (!eng::Layer::init()) return false;
    Globals::I()->setActiveLayer(this);
    if (eng::Sprite* icon = eng::Sprite::create("Icon.png")) {
        icon->setPosition(Globals::I()->getScreenCenter());
        addChild(icon, 10);
    }
    StartScreenController::I()->request_activate();
    scheduleUpdate();
    return true;
}

void Scene_gameOver::updateWrapper(float) { StartScreenController::I()->update(); }

void Scene_gameOver::onExit() {
    unscheduleUpdate();
    eng::Layer::onExit();
}
