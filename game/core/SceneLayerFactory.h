#pragma once
#include "runtime/engine/Scene.h"

// The factories every scene layer shares: a layer that fails to build gives an empty scene.
template <class L>
class SceneLayerFactory {
public:
    static L* node() {
        L* layer = new L();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    static eng::Scene* scene() {
        eng::Scene* s = eng::Scene::create();
        if (L* layer = node()) s->addChild(layer);
        return s;
    }
};
