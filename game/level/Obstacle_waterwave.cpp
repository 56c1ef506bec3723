/*
 * Runs a wave as a small state machine: fade in, shown, fade out, done. One angle drives both
 * fades, since the opacity follows its cosine, and the distance rolled, counted from the first
 * update on, ends the shown phase. The phases advance without a sprite too, so a wave with no
 * picture still becomes ready to die.
 */
#include "game/level/Obstacle_waterwave.h"

#include <algorithm>
#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/run/TovikController.h"
#include "runtime/engine/Sprite.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
using OT = OBSTACLES_TYPES;

const int kFrame = 71;
const float kAngleStep = 0.24f;

struct Look {
    float scale;
    float speed;
};
// From the first wave on; another type rolls like the last.
const Look kLooks[] = {{6.f, -0.0018f}, {10.5f, -0.001f}, {12.5f, -0.001f}};

// A type before the first wave gives a negative index, which is raised to 0.
const Look& lookOf(OT::OBSTACLES_TYPE t) {
    const int i = std::min(std::max(t - OT::OBSTACLES_WATERWAVE_1, 0), 2);
    return kLooks[i];
}
} // namespace

Obstacle_waterwave::Obstacle_waterwave(OT::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_waterwave", type, TextureSheet_obstacles::SHEET_ABOVE, kFrame, 100),
      speed(lookOf(type).speed), angle(MathHelper::Pi), waveType(type), travelLimit(3.f * Globals::I()->getTileSize()) {
    const eng::Point fish = TovikController::I()->getTovikPos();
    if (!sprite) return;
    sprite->setScale(lookOf(type).scale);
    // Agrees with the starting angle Pi, whose cosine of -1 gives opacity 0.
    sprite->setOpacity(0);
    // Every wave rolls downstream, so it starts above the screen.
    sprite->setPosition(fish.x, fish.y + 2.f * Globals::I()->getScreenWH());
}

void Obstacle_waterwave::runAnimation(ANIMATIONS::ANITYPE a) {
    if (a == currentAnimation) return;
    currentAnimation = a;
    ObstacleBody::runAnimation(a);
}

void Obstacle_waterwave::setPos(eng::Point p) {
    if (sprite) sprite->setPosition(p.x, sprite->getPosition().y);
}

void Obstacle_waterwave::update_beforeCollision() {
    if (phase == PHASE_FADE_IN) {
        // From Pi to 2 Pi takes 14 updates: 13 steps of 0.24 make 3.12, just short of Pi. The
        // clamp then lands exactly on full opacity.
        angle += kAngleStep;
        if (angle > 2.f * MathHelper::Pi) {
            angle = 2.f * MathHelper::Pi;
            phase = PHASE_SHOWN;
            if (playsSound) SoundDef::I()->ntf_wave();
        }
        showAngle();
    } else if (phase == PHASE_SHOWN) {
        if (travelled > travelLimit) phase = PHASE_FADE_OUT;
    } else if (phase == PHASE_FADE_OUT) {
        angle += kAngleStep;
        if (angle > 3.f * MathHelper::Pi) {
            angle = 3.f * MathHelper::Pi;
            phase = PHASE_DONE;
        }
        showAngle();
    }
    const float wh = Globals::I()->getScreenWH();
    const float d = speed * wh;
    if (sprite) sprite->setPosition(sprite->getPosition() + eng::Point(0.f, d));
    // The speed is negative, so its absolute value is what counts up to the limit.
    travelled += std::fabs(d);
}

void Obstacle_waterwave::showAngle() {
    // Within 0 to 255 for every angle; a byte keeps the whole part.
    if (sprite) sprite->setOpacity(static_cast<unsigned char>((std::cos(angle) + 1.f) / 2.f * 255.f));
}
