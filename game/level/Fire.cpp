/*
 * Scatters flame sprites over another sprite by drawing an angle and two radii for each, and
 * starts their endless animation. Flames are added as children, so their positions are in the
 * target sprite's own coordinates.
 */
#include "game/level/Fire.h"

#include <algorithm>
#include <cmath>

#include "game/core/Globals.h"
#include "game/level/ObstacleBody.h"
#include "game/level/TextureSheet_obstacles.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

namespace {
const int kFlameFrame = 9;
const float kTwoPi = 6.28318530718f;

// Uniform in [0, 1).
float draw() { return static_cast<float>(sys::Random::next48()) / 2147483648.f; }
} // namespace

void Fire::setOnFire(eng::Sprite* sprite, eng::Point centre, int count, float minRadiusX, float maxRadiusX,
                     float minRadiusY, float maxRadiusY, float offsetX, float offsetY) {
    // About a third of the flames, but at least one: 10 become 3, and 2, cut to 0, become 1.
    if (Globals::I()->getLowMemDevice()) count = std::max(1, static_cast<int>(static_cast<float>(count) * 0.33f));
    const float hd = Globals::I()->isHd() ? 2.f : 1.f;
    for (int i = 0; i < count; ++i) {
        const float angle = kTwoPi * draw();
        const float rx = minRadiusX + draw() * (maxRadiusX - minRadiusX);
        const float ry = minRadiusY + draw() * (maxRadiusY - minRadiusY);
        const eng::Point offset(std::cos(angle) * rx + offsetX, std::sin(angle) * ry + offsetY);
        // HD doubles the ring and its shift but not the centre, which has to come already in the
        // sprite's scale.
        createFire(sprite, centre + offset * hd);
    }
}

void Fire::createFire(eng::Sprite* sprite, eng::Point p) {
    if (!sprite) return;
    // Kept out of the sheet because the flame becomes the target's child below.
    eng::Sprite* flame =
        TextureSheet_obstacles::I()->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_SURFACE, kFlameFrame);
    if (!flame) return;
    runAnimation(flame, ANIMATIONS::ANI_FIRE);
    flame->setPosition(p);
    sprite->addChild(flame);
}

void Fire::runAnimation(eng::Sprite* sprite, ANIMATIONS::ANITYPE n) { ObstacleBody::runForever(sprite, n); }
