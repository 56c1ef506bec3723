#pragma once
#include "game/core/SceneController.h"

// Remembers the scene asked for and builds none.
struct SceneRecorder : SceneController {
    void runScene(SCENES::TYPE type) override { activeScene = type; }
};
