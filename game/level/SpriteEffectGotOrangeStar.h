#pragma once
#include "game/level/SpriteEffect.h"

// The points of an orange star beside a star icon: they grow, hold and shrink away.
class SpriteEffectGotOrangeStar : public SpriteEffect {
public:
    explicit SpriteEffectGotOrangeStar(int value);
    ~SpriteEffectGotOrangeStar() override;
    void update() override;
    void setPos(const eng::Point&) override {}

private:
    GUIControl* holder;
    GUIControl* icon;
    VXGuiLabel* label;
};
