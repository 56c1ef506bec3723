/*
 * Builds a scene holding one layer, which shows a single picture centred in the window. A picture
 * that cannot be loaded still leaves a usable scene.
 */
#include "host/LogoScene.h"

#include <algorithm>

#include "runtime/engine/Director.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Sprite.h"

eng::Scene* LogoScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    LogoScene* layer = new LogoScene();
    if (layer->init()) scene->addChild(layer);
    layer->release();
    return scene;
}

bool LogoScene::init() {
    eng::Sprite* logo = eng::Sprite::create("Default_frondel_retina.png");
    if (!logo) return true; // a black screen, the warning is logged
    const eng::Size win = eng::Director::get()->getWinSize();
    const eng::Size size = logo->getContentSize();
    // The larger ratio covers the window and lets the other side overhang: a 500x500 picture in a
    // 1000x500 window is scaled by 2.
    logo->setScale(std::max(win.width / size.width, win.height / size.height));
    logo->setPosition(win.width / 2, win.height / 2);
    addChild(logo);
    return true;
}
