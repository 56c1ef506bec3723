#pragma once
#include <cmath>

// The fish as the river's design must allow for, in tiles and frames: how fast the river carries it at a
// distance, how far it steers, how long it stays in the air or under water, and its collision circle.
// The speeds are the game's own, taken for the tallest view of the water a phone gives (18 tiles).
struct RiverSwim {
    static constexpr float FishRadius = 0.65f;
    // Room kept beyond touching, for the fish's easing behind its steering node and the tile grid.
    static constexpr float Margin = 0.2f;
    // And the room a person keeps on either side of what the fish steers between, beyond that.
    static constexpr float PersonsRoom = 0.25f;
    // Sideways per frame: the keyboard's and the self-player's tilt moves a quarter tile a frame; a little
    // is kept back for the turn.
    static constexpr float SteerPerFrame = 0.2f;
    // A person acts on what shows on the screen a quarter of a second later (15 frames): a simple reaction
    // to something appearing is about 0.2-0.25 s for a player whose eyes are on the river, and the choice
    // here is plain (the one gap, or the one move that passes).
    static constexpr int ReactionFrames = 15;
    // The fish eases after its steering node at 0.1 of the speed force a frame, the force being the speed
    // over the run's start speed: a turn reaches the fish ten frames of the start speed's river later.
    static float easingTiles() { return 10.f * forward(0, 0); }
    static constexpr int JumpFrames = 72;
    static constexpr int DiveFrames = 52;
    // The combo's window: a star within 31 updates of the last one continues it.
    static constexpr int ComboFrames = 31;
    static constexpr float MetresPerTile = 0.67f;
    // Tiles the release line of the spawner lies ahead of the fish: drifting obstacles start drifting there.
    static constexpr float ReleaseAhead = 23.f;

    // The river a screen shows ahead of the fish's middle: the host's 640 x 960 surface (the 320 x 480 design
    // screen, doubled) at the world's base scale of 0.9 shows 960 / (0.9 x 64) tiles at zoom 1; the camera
    // looks at a share of that height from the bottom (7.5 %, a quarter while the canoe chases), and the zoom
    // scales about it; the fish runs ahead of the camera by ten frames of the run's start speed (the camera
    // eases after the steering node at 0.05 of the speed force a frame, the fish at 0.1, the force being 1 at
    // the start speed, so both lags are the same at every speed).
    static constexpr float ScreenTiles = 960.f / (0.9f * 64.f);
    static constexpr float LookAtPlaying = 0.075f;
    static constexpr float LookAtChased = 0.25f;
    // The river runs the same share of the view a frame on every phone, so on the shortest common view, the
    // host's, it runs fewer tiles a frame than on the tallest: a jump or a dive covers less of it there.
    static constexpr float ShortestViewPace = ScreenTiles / 18.f;
    static float tilesAheadOnScreen(float zoom, float lookAt) {
        return ScreenTiles * (1.f - lookAt) / zoom - 10.f * forward(0, 0);
    }
    // Under water the view zooms in: its target goes to 1.2 over a dive, but the zoom eases at 0.025 a frame,
    // so it is at most this near the dive's end, and eases back after.
    static constexpr float DivingZoom = 1.095f;
    static float tilesAheadDiving(float tilesAhead) {
        return (tilesAhead + 10.f * forward(0, 0)) / DivingZoom - 10.f * forward(0, 0);
    }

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
