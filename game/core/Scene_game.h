#pragma once
#include "game/core/Scene.h"
#include "runtime/engine/Layer.h"

// The game: loaded in stages, one a frame, behind the loading screen; then the run's fixed frame order.
class Scene_game : public eng::Layer, public Scene {
public:
    ~Scene_game() override;

    bool init() override;
    void update(float dt) override { updateWrapper(dt); }
    void updateWrapper(float seconds);
    void keyBackClicked() override;
    void onExit() override;
    void cleanup() override;

    bool isLoading() const { return loading; }
    float getLoadProgress() const { return loadProgress; }

private:
    struct Stage {
        // Answers false while the stage must run again on the next frame.
        bool (Scene_game::*work)();
        bool reported;
    };
    static const Stage stages[];

    void load();
    void frame();
    void updateGameAndMenu();
    void updateMenu();
    void updateGame();
    void updateCollision();

    bool stageGuiAndLoadingScreen();
    bool stageControllers();
    bool stageMusic();
    bool stageInputAndCamera();
    bool stageMissions();
    bool stageLevel();
    bool stageNewRun();
    bool stageDone();

    bool loading = false;
    int loadStage = 0;
    float loadProgress = 0.f;
};
