#pragma once
#include "game/level/SpriteEffect.h"

// A digit of the countdown before play resumes: it fades in, holds and fades out, rising.
class SpriteEffectCountdown : public SpriteEffect {
public:
    explicit SpriteEffectCountdown(int value);
    ~SpriteEffectCountdown() override;
    void update() override;
    void setPos(const eng::Point&) override {}

private:
    GUIControl* holder;
    GUIControl* image;
    float rise;
};
