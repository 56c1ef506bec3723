#pragma once
#include "game/core/Scene.h"
#include "runtime/engine/Layer.h"

// A developer's scratch screen that nothing asks for.
class Scene_test : public eng::Layer, public Scene {
public:
    bool init() override;
    void update(float dt) override { updateWrapper(dt); }
    void updateWrapper(float) {}
};
