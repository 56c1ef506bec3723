#pragma once
#include <cmath>

// The fish as the river's design must allow for, in tiles and frames: how fast the river carries it at a
// distance, how far it steers, how long it stays in the air or under water, and its collision circle.
// The speeds are the game's own, taken for the tallest view of the water a phone gives (18 tiles).
struct RiverSwim {
    static constexpr float FishRadius = 0.65f;
    // Room kept beyond touching, for the fish's easing behind its steering node and the tile grid.
    static constexpr float Margin = 0.2f;
    // Sideways per frame: the keyboard's and the self-player's tilt moves a quarter tile a frame; a little
    // is kept back for the turn.
    static constexpr float SteerPerFrame = 0.2f;
    static constexpr int JumpFrames = 72;
    static constexpr int DiveFrames = 52;
    // The combo's window: a star within 31 updates of the last one continues it.
    static constexpr int ComboFrames = 31;
    static constexpr float MetresPerTile = 0.67f;
    // Tiles the release line of the spawner lies ahead of the fish: drifting obstacles start drifting there.
    static constexpr float ReleaseAhead = 23.f;

    // A speed boost multiplies the river's speed for this many frames.
    static constexpr int BoostFrames = 121;
    static constexpr float BoostFactor = 1.4f;

    // Forward tiles per frame at a distance, with the speed the river's triggers added and the factor of a
    // running boost.
    static float forward(float metres, float extraSpeed, float boost = 1.f) {
        const float level = std::floor(metres / 10.f);
        const float speed = (level * 0.004f * 0.03f + 0.0095f) * boost + extraSpeed;
        return speed * kTilesPerSpeed;
    }

    // The distance at which the river runs for the first character as fast as it does at `metres` for the
    // second, who is faster at every distance (a shop's choice, and some advent days').
    static float asFastAsTheSecondCharacter(float metres) {
        const float level = std::floor(metres / 10.f);
        return std::ceil((level * 0.000144f + 0.0114f - 0.0095f) / (0.004f * 0.03f)) * 10.f;
    }

private:
    // 18 tiles of view x the steering node's 28.8 x 0.87 x 2 (HD) / 64 pixels per tile.
    static constexpr float kTilesPerSpeed = 18.f * 28.8f * 0.87f * 2.f / 64.f;
};
