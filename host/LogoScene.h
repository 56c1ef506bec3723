#pragma once
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"

// The host's own first scene: the maker's logo, full screen.
class LogoScene : public eng::Layer {
public:
    static eng::Scene* scene();
    bool init() override;
};
