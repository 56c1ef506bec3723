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
    virtual ~SceneController() = default;
    // Replaces the running scene, or runs the first one; an unknown type changes nothing. Virtual so that
    // the flows that switch scenes can be tested without building the scenes.
    virtual void runScene(SCENES::TYPE type);
    SCENES::TYPE getActiveScene() const { return activeScene; }
    void ntf_device_goes_multitasking();

protected:
    // The launch begins with the splash.
    SCENES::TYPE activeScene = SCENES::SCENE_SPLASH_SCREEN;
};
