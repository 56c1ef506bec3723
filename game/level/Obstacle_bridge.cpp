/*
 * Assembles a bridge from a left end, one to three middle pieces and a right end, then lays
 * circles along the measured width. Smashing it only counts contacts and throws debris, since
 * nothing here marks the bridge as destroyed.
 */
#include "game/level/Obstacle_bridge.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "runtime/engine/Sprite.h"

namespace {
using OT = OBSTACLES_TYPES;
const int kLeftEnd = 17, kMiddle = 18, kRightEnd = 19;
// Every fifth frame of contact breaks off more.
const int kDebrisEvery = 5;
} // namespace

Obstacle_bridge::Obstacle_bridge(OT::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_bridge", type, TextureSheet_obstacles::SHEET_ABOVE, TextureSheet_obstacles::kEmptyFrame,
                   4) {
    const int pieces = type == OT::OBSTACLES_BRIDGE_LONG ? 3 : type == OT::OBSTACLES_BRIDGE_MEDIUM ? 2 : 1;
    createBridge(pieces);
}

void Obstacle_bridge::createBridge(int middlePieces) {
    TextureSheet_obstacles* sheets = TextureSheet_obstacles::I();
    eng::Sprite* holder =
        sheets->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_ABOVE, TextureSheet_obstacles::kEmptyFrame);
    if (holder && sprite) sprite->addChild(holder);
    float x = 0;
    // Index -1 is the left end and index middlePieces the right one, so 2 middle pieces make 4
    // sprites.
    for (int i = -1; i <= middlePieces; ++i) {
        const int frame = i < 0 ? kLeftEnd : i == middlePieces ? kRightEnd : kMiddle;
        eng::Sprite* piece = sheets->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_ABOVE, frame);
        if (piece) {
            // Anchored at its left edge, each piece starts exactly where the running width x ends.
            piece->setAnchorPoint(eng::Point(0, 0.5f));
            piece->setPosition(x, 0);
            if (holder) holder->addChild(piece);
        }
        x += sheets->getRect(frame).size.width;
    }
    if (holder) holder->setPosition(-x / 2, 0);
    createCollisionSpheres(x);
}

void Obstacle_bridge::createCollisionSpheres(float width) {
    const float tile = Globals::I()->getTileSize();
    const float r = 1.5f * tile;
    // Rounding up keeps neighbours at most 0.75 radius apart, so they overlap without gaps: width
    // 200 and r 48 give 6 circles, 33.3 apart.
    const int n = static_cast<int>(std::ceil(width / (0.75f * r)));
    const float step = width / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        addCircle(eng::Point(-width / 2 + step / 2 + static_cast<float>(i) * step, -0.5f * tile), r, Sphere::WT_ABOVE);
}

void Obstacle_bridge::destroyByTovik() {
    if (hits == 0) {
        reportSmash();
        popUp(100);
    }
    // At a low frame rate the count stops at 1, so only the first contact breaks off debris.
    if (SlowDevicePerformanceCtrl::I()->isFpsLow() && hits > 0) return;
    if (hits % kDebrisEvery == 0) {
        spawnDebris(ParticleController2::PST_DESTROY_BRIDGE, 1);
        shakeWorld();
    }
    ++hits;
}
