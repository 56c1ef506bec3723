#pragma once
#include "game/core/Scene.h"
#include "runtime/engine/Layer.h"

// The start screen: its controllers live as long as this layer.
class Scene_startScreen : public eng::Layer, public Scene {
public:
    ~Scene_startScreen() override;

    bool init() override;
    void update(float dt) override { updateWrapper(dt); }
    void updateWrapper(float dt);
    void keyBackClicked() override;
    void onExit() override;
    void cleanup() override;
};
