#pragma once
#include "game/level/SpriteEffect.h"

// An effect that shows nothing and ends after 34 updates.
class SpriteEffectTest : public SpriteEffect {
public:
    SpriteEffectTest();
    ~SpriteEffectTest() override;
    void update() override;
    void setPos(const eng::Point&) override {}

private:
    GUIControl* holder;
};
