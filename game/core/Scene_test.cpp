/*
 * Prints a banner to the console and becomes the active layer. Its scheduled update then does
 * nothing.
 */
#include "game/core/Scene_test.h"

#include <cstdio>
#include <string>

#include "game/core/Globals.h"

bool Scene_test::init() {
    if (!eng::Layer::init()) return false;
    const std::string stars(81, '*');
    std::printf("%s\n************************************ NEW TEST SCENE *****************************\n%s\n",
                stars.c_str(), stars.c_str());
    Globals::I()->setActiveLayer(this);
    scheduleUpdate();
    return true;
}
