/*
 * Takes the window size from the director once, at construction, and puts the anchor at the
 * centre.
 */
#include "runtime/engine/Scene.h"

#include "runtime/engine/Director.h"

namespace eng {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    ignoreAnchorForPosition = true;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::get()->getWinSize());
}

} // namespace eng
