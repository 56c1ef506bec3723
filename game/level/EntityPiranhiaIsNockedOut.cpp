/*
 * Animates one throw as a function of a phase t that runs from 0 to just past pi, then asks the
 * controller for an animation entity at the landing point and reports done. The constructor draws
 * the throw's random shape and takes the first step itself, so the sprite is already placed before
 * the controller's first update.
 */
#include "game/level/EntityPiranhiaIsNockedOut.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/EntityController.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
const int kFrame = 55;
const int kZ = 9;

// Uniform in [0, 1) from the 48-bit source.
float uniform() { return static_cast<float>(sys::Random::next48()) / 2147483648.f; }

bool halfChance() { return static_cast<float>(sys::Random::next32() % 100) * 0.01f < 0.5f; }
} // namespace

EntityPiranhiaIsNockedOut::EntityPiranhiaIsNockedOut(const eng::Point& at)
    : sprite(TextureSheet_obstacles::I()->createSprite(TextureSheet_obstacles::SHEET_SURFACE, kFrame, kZ)),
      peakScale(1.5f + 0.5f * uniform()) {
    const float vx = 10.f + 10.f * uniform();
    // The whole distance covered, not a speed: update multiplies it by a factor that goes from 0
    // to 1.
    velocity = eng::Point(vx, 100.f + 100.f * uniform());
    if (halfChance()) velocity.x = -velocity.x;
    start = at;
    spin = 20.f + 40.f * uniform();
    if (halfChance()) spin = -spin;
    const bool mirrored = halfChance();
    if (sprite) sprite->setFlipX(mirrored);
    if (Globals::I()->isHd()) velocity = velocity * 2.f;
    update();
}

void EntityPiranhiaIsNockedOut::update() {
    // Done waits for the controller, which deletes one entity a frame: it must not land twice.
    if (isDone) return;
    // Pi is passed on the 32nd step, at 3.2, counting the one in the constructor.
    t += 0.1f;
    const float s = std::sin(t);
    // Eases from 0 through 0.5 at pi/2, where the scale peaks, to 1 at pi.
    const float k = (1.f - std::cos(t)) * 0.5f;
    const eng::Point at = start + velocity * k;
    if (sprite) {
        sprite->setScale(1.f + (peakScale - 1.f) * s);
        sprite->setPosition(at);
        sprite->setRotation(spin * k);
    }
    if (t <= MathHelper::Pi) return;
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_ANIMATION, 0, "", at.x, at.y, 0.f, 0.f, 0.f);
    isDone = true;
}

void EntityPiranhiaIsNockedOut::onDestroy() {
    if (sprite) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}
