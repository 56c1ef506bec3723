#pragma once
#include "game/level/SpriteEffect.h"
#include "game/platform/GameServiceManager.h"

// The count of a star combo with its "in a row" caption: it grows, holds and shrinks away.
class SpriteEffectCombo1 : public SpriteEffect {
public:
    explicit SpriteEffectCombo1(int value);
    ~SpriteEffectCombo1() override;
    void update() override;
    void setPos(const eng::Point&) override {}

private:
    GUIControl* holder;
    VXGuiLabel* numberLabel;
    VXGuiLabel* captionLabel;
    GameServiceManager services;
};
