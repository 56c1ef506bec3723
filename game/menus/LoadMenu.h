#pragma once
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Box.h"

class GUIControl;
class VXGuiLabel;

// The loading screen: a random tip of two lines and a bar whose middle layer slides its texture window
// with the progress.
class LoadMenu {
public:
    LoadMenu();
    ~LoadMenu();
    LoadMenu(const LoadMenu&) = delete;
    LoadMenu& operator=(const LoadMenu&) = delete;

    void init();
    // Clamped to 0 ... 1; ignored when there is no bar.
    void request_show_loadProgress(float progress);
    void update() {}
    // What the bar shows, clamped.
    float getLoadProgress() const { return shownProgress; }
    GUIControl* getHolder() const { return holder; }

private:
    GUIControl* createBarControl(const std::string& sprite);

    GUIControl* holder;
    GUIControl* barLayer1 = nullptr;
    GUIControl* barLayer2 = nullptr;
    GUIControl* barLayer3 = nullptr;
    GUIControl* fish = nullptr;
    Box fullBox;
    float shownProgress = 0.f;
    float windowStart = 0.f;
    float left = 0.f;
    float width = 0.f;
    float halfWidth = 0.f;
    VXGuiLabel* tipA = nullptr;
    VXGuiLabel* tipB = nullptr;
    GameServiceManager services;
};
