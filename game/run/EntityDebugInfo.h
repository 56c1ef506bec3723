#pragma once
#include <string>

#include "game/run/Entity.h"

class VXGuiLabel;

// A line of text near the top of the screen for about two seconds.
class EntityDebugInfo : public Entity {
public:
    explicit EntityDebugInfo(const std::string& text);

    void onDestroy() override;
    void update() override { ++updates; }
    bool done() override;

private:
    VXGuiLabel* label;
    int updates = 0;
};
