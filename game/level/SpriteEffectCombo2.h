#pragma once
#include "game/level/SpriteEffect.h"
#include "game/platform/GameServiceManager.h"

// Points with a plus sign and the short word for points: they fade in, hold and fade out, rising.
class SpriteEffectCombo2 : public SpriteEffect {
public:
    explicit SpriteEffectCombo2(int value);
    ~SpriteEffectCombo2() override;
    void update() override;
    void setPos(const eng::Point&) override {}

private:
    VXGuiLabel* label;
    GameServiceManager services;
    float rise;
};
