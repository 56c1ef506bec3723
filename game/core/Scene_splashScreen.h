#pragma once
#include "game/core/Scene.h"
#include "runtime/engine/Layer.h"

namespace eng {
class Sprite;
}

// The publisher's image, then the maker's logo twice, then the start screen; a tap ends it early.
class Scene_splashScreen : public eng::Layer, public Scene {
public:
    // The menu music starts once per process, on the first splash.
    static bool menuMusicStarted;

    bool init() override;
    void update(float dt) override { updateWrapper(dt); }
    void updateWrapper(float dt);
    void onExit() override;
    void cleanup() override;

    bool touchBegan(eng::Touch*) override { return true; }
    void touchMoved(eng::Touch*) override {}
    void touchEnded(eng::Touch*) override { end(); }

    int getState() const { return state; }

private:
    void stepOne();
    void stepTwo();
    // Counts a waiting state's frames; answers true on the frame it leaves.
    bool waited();
    void showLogo(bool first);
    void end();

    eng::Sprite* publisherSplash = nullptr;
    eng::Sprite* logoA = nullptr;
    eng::Sprite* logoB = nullptr;
    int frameCounter = 0;
    int state = 0;
    int nextState = 0;
    bool touchRegistered = false;
};
