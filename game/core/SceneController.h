#pragma once
#include "game/core/Singleton.h"

struct SCENES {
    enum TYPE {
        SCENE_START_SCREEN = 0,
        SCENE_GAME = 1,
        SCENE_GAME_OVER = 2,
        SCENE_SPLASH_SCREEN = 3,
        SCENE_TEST = 4
    };
};

// Switches the engine's scenes and remembers which one runs.
class SceneController : public Singleton<SceneController> {
public:
    SCENES::TYPE getActiveScene() const { return activeScene; }
    // Stand-in until the scenes are built: only remembers the type.
    void runScene(SCENES::TYPE type) { activeScene = type; }

protected:
    // The launch begins with the splash.
    SCENES::TYPE activeScene = SCENES::SCENE_SPLASH_SCREEN;
};
