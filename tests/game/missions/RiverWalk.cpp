#include "tests/game/missions/RiverWalk.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/run/SpeedController.h"

namespace {

// The steering node moves the speed times 28.8 x 0.87 screen heights' worth of tiles, doubled in world
// units on an HD screen; 640 x 960 at the base zoom (0.9) shows 960 / 0.9 world units, 64 a tile.
const float kTilesPerSpeed = 960.f / 0.9f / 64.f * 28.8f * 0.87f * 2.f / 64.f;
const float kMetresPerTile = RiverWalk::kMetresPerTileTimes100 / 100.f;
const int kFramesPerDistanceCount = 11;
const int kMostMetres = 6000;

// The pace at every whole metre, from one run of the game's speed controller.
std::vector<float> paceByMetre(TOVIKTYPE::TYPE character) {
    TovikTypeController::I()->setType_next(character);
    TovikTypeController::I()->ntf_did_update();
    delete SpeedController::existing();
    SpeedController* speed = SpeedController::I();
    std::vector<float> pace;
    float tiles = 0.f;
    int shown = 0;
    for (int frame = 1; static_cast<int>(pace.size()) <= kMostMetres; ++frame) {
        const float step = speed->getSpeed() * kTilesPerSpeed;
        tiles += step;
        while (static_cast<float>(pace.size()) <= tiles * kMetresPerTile) pace.push_back(step);
        if (frame % kFramesPerDistanceCount) continue;
        const int metres = static_cast<int>(std::floor(tiles) * kMetresPerTile);
        if (metres != shown && metres >= 1) speed->ntf_movedOneMoreMile();
        shown = metres;
    }
    delete speed;
    return pace;
}

} // namespace

float RiverWalk::tilesPerFrameAt(float metres, TOVIKTYPE::TYPE character) {
    static std::map<TOVIKTYPE::TYPE, std::vector<float>> paces;
    std::vector<float>& pace = paces[character];
    if (pace.empty()) pace = paceByMetre(character);
    const int at = std::clamp(static_cast<int>(metres), 0, kMostMetres);
    return pace[static_cast<size_t>(at)];
}

RiverWalk::RiverWalk(const RiverSurvey::Script& script, float runMetres, TOVIKTYPE::TYPE character) {
    if (script.stages.empty()) return;
    // The speed triggers' lasting change, the least any draw leaves: a slower river makes combos shorter.
    float metres = 0.f, extraSpeed = 0.f;
    for (size_t i = 0; metres < runMetres; ++i) {
        if (i == script.stages.size()) i = static_cast<size_t>(std::clamp(script.loopBegin, 0, static_cast<int>(i) - 1));
        const RiverSurvey::Stage& stage = script.stages[i];
        const float pace = tilesPerFrameAt(metres, character) + extraSpeed * kTilesPerSpeed;
        std::vector<RiverYield> yields;
        float rows = 0.f, leastExtra = 0.f;
        for (size_t c = 0; c < stage.candidates.size(); ++c) {
            const RiverSurvey::Piece* piece = stage.candidates[c];
            yields.push_back(RiverYield::ofPiece(*piece, pace));
            rows = std::max(rows, piece->rows);
            float extra = 0.f;
            for (const RiverSurvey::Thing& thing : piece->things) extra += thing.extraSpeed;
            leastExtra = c ? std::min(leastExtra, extra) : extra;
        }
        if (rows <= 0.f) break;
        walk.push_back({metres, metres + rows * kMetresPerTile, RiverYield::least(yields)});
        metres += rows * kMetresPerTile;
        extraSpeed = std::max(0.f, extraSpeed + leastExtra);
    }
}
