#pragma once
#include "game/core/SceneController.h"

// The active scene, set by the test.
struct SceneProbe : SceneController {
    void set(SCENES::TYPE type) { activeScene = type; }
};
