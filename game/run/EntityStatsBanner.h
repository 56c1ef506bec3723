#pragma once
#include "game/platform/GameServiceManager.h"
#include "game/run/Entity.h"
#include "libs/GuiSystem2/Vector2.h"
#include "runtime/engine/Geometry.h"

class GUIControl;
class VXGuiLabel;

// The rank and best-score banner at the start of a run: it enters at the top edge, drifts down
// with the river and the zoom, and is done half a screen unit below the bottom edge.
class EntityStatsBanner : public Entity {
public:
    EntityStatsBanner();

    void onDestroy() override;
    void update() override;
    bool done() override { return finished; }

private:
    VXGuiLabel* createLabel(const std::string& text, bool title, const Vector2& at);

    GUIControl* holder = nullptr;
    GUIControl* banner = nullptr;
    VXGuiLabel* rankTitle = nullptr;
    VXGuiLabel* rankValue = nullptr;
    VXGuiLabel* hiscoreTitle = nullptr;
    VXGuiLabel* hiscoreValue = nullptr;
    eng::Point worldAnchor;
    bool finished = false;
    float screenWH;
    GameServiceManager services;
};
