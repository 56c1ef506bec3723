#pragma once
#include "game/core/Scene.h"
#include "runtime/engine/Layer.h"

// A game-over screen that nothing asks for.
class Scene_gameOver : public eng::Layer, public Scene {
public:
    bool init() override;
    void update(float dt) override { updateWrapper(dt); }
    void updateWrapper(float dt);
    void onExit() override;
};
