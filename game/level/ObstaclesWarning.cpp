/*
 * Keeps one icon in step with its obstacle by converting the obstacle's world position to the
 * screen on every move and switching the icon's opacity.
 */
#include "game/level/ObstaclesWarning.h"

#include "game/core/Globals.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/World.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/LaunchValue.h"

ObstaclesWarning::ObstaclesWarning(TYPE icon) {
    sprite = TextureSheet_obstacles::I()->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_SCREENSPACE,
                                                                      icon == TYPE_2 ? kFrameIcon2 : kFrameIcon1);
    if (sprite) {
        // The warning's own reference keeps the sprite valid even after its parent is gone.
        sprite->retain();
        sprite->setScale(World::I()->getScaleZero());
    }
    // The flag starts as true, so this call passes the early return and really sets the opacity to
    // 0.
    activate(false);
}

ObstaclesWarning::~ObstaclesWarning() {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}

void ObstaclesWarning::setPos(const eng::Point& p) {
    static sys::LaunchValue<float> lowestKept;
    const float lowest = lowestKept.get([&] { return Globals::I()->getScreenHeight(); });
    static sys::LaunchValue<float> highestKept;
    const float highest = highestKept.get([&] { return 2.f * lowest; });
    const eng::Point s = World::I()->convertWorldposToScreenPos(p);
    // Both bounds are exclusive: with a screen height of 1000, y = 1500 shows the icon, while 1000
    // and 2000 hide it.
    activate(s.y > lowest && s.y < highest);
    if (sprite) sprite->setPosition(s.x, 0.f);
}

void ObstaclesWarning::activate(bool on) {
    if (on == active) return;
    active = on;
    if (sprite) sprite->setOpacity(on ? 255 : 0);
}
