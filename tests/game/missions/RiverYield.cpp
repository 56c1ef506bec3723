/*
 * Works out what a steered fish can collect from one map piece, and what is certain whichever of
 * several pieces is drawn. ofPiece() tallies obstacles by type, then sorts the stars by height and
 * runs bestPath() over them with a different weight for each figure. The pace turns heights into
 * frames, so it must be above zero. A faster river leaves less time to steer between two stars but
 * makes it easier to keep a combo going.
 */
#include "tests/game/missions/RiverYield.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using OT = OBSTACLES_TYPES;

const float kSideTilesPerFrame = 0.75f;  // the tilt's sideways limit
const float kTouch = 0.65f + 0.35f;      // the fish's circle and a pickup's
const float kComboFrames = 31.f;         // a combo outlives 31 frames without a star
const float kGloveFrames = 600.f;        // the destructive power-up at its first step

// Ties a counter to the obstacle types that raise it. No type stands in two rows, so an obstacle
// raises at most one of these counters. DestroyedByGlove has no row, as it depends on positions
// and is counted in ofPiece().
struct CountOf {
    RiverYield::Count count;
    std::vector<OT::OBSTACLES_TYPE> types;
};
const CountOf kCounts[] = {
    {RiverYield::RockDeaths, {OT::OBSTACLES_ROCK, OT::OBSTACLES_CLIFF, OT::OBSTACLES_INVISIBLE_SPHERE}},
    {RiverYield::LogDeaths, {OT::OBSTACLES_LOG_SMALL, OT::OBSTACLES_LOG_BIG}},
    {RiverYield::FireDeaths, {OT::OBSTACLES_LOG_SMALL_BURNING, OT::OBSTACLES_LOG_BIG_BURNING}},
    {RiverYield::BridgeDeaths, {OT::OBSTACLES_BRIDGE_SHORT, OT::OBSTACLES_BRIDGE_MEDIUM, OT::OBSTACLES_BRIDGE_LONG}},
    {RiverYield::PiranhaDeaths, {OT::OBSTACLES_PIRANHIA}},
    {RiverYield::NetDeaths, {OT::OBSTACLES_PELINORA_CANOO, OT::OBSTACLES_PELINORA_RUN_1, OT::OBSTACLES_PELINORA_RUN_2}},
    {RiverYield::FixedMagnets, {OT::OBSTACLES_POWERUP_MAGNET}},
    {RiverYield::AdventRockets, {OT::OBSTACLES_XMAS_POWERUP_ROCKET}},
    {RiverYield::AdventShields, {OT::OBSTACLES_XMAS_POWERUP_SHIELD}},
    {RiverYield::AdventMagnets, {OT::OBSTACLES_XMAS_POWERUP_MAGNET}},
    {RiverYield::AdventSuperstars, {OT::OBSTACLES_XMAS_POWERUP_SUPERSTAR}},
    {RiverYield::ShopPointsA, {OT::OBSTACLES_POWERUP_SPAWN_3}},
};

// What the destructive glove smashes.
bool isDestructible(OT::OBSTACLES_TYPE t) {
    // The range test relies on the enum's order: a type inserted between the small log and the
    // long bridge would count as destructible. The star tests below depend on the order in the
    // same way.
    return t == OT::OBSTACLES_ROCK || (t >= OT::OBSTACLES_LOG_SMALL && t <= OT::OBSTACLES_BRIDGE_LONG) ||
           t == OT::OBSTACLES_PIRANHIA;
}

bool isOrange(OT::OBSTACLES_TYPE t) { return t >= OT::OBSTACLES_STAR_ORANGE && t <= OT::OBSTACLES_STAR_ORANGE_AIR; }
bool isStar(OT::OBSTACLES_TYPE t) { return t >= OT::OBSTACLES_STAR && t <= OT::OBSTACLES_STAR_ORANGE_AIR; }
bool isAtSurface(OT::OBSTACLES_TYPE t) { return t == OT::OBSTACLES_STAR || t == OT::OBSTACLES_STAR_ORANGE; }

// The most weight one steered path takes from the stars (sorted by height). A star follows another when
// the fish can steer from one to the other in the frames the river takes between them, and, in a combo,
// when those frames are within the combo's time.
int bestPath(const std::vector<RiverSurvey::Thing>& stars, float pace, bool combo,
             const std::function<int(const RiverSurvey::Thing&)>& weight) {
    // best[j] is the greatest weight of a path that ends at star j. Since the stars are sorted,
    // the paths that can lead to j are already finished when j is reached.
    std::vector<int> best(stars.size(), 0);
    int top = 0;
    for (size_t j = 0; j < stars.size(); ++j) {
        const int w = weight(stars[j]);
        // In a combo a star without weight breaks the chain, and its best stays 0 to mark it as
        // unusable. Outside a combo it remains a point the path may pass through.
        if (w <= 0 && combo) continue;
        best[j] = w;
        for (size_t i = 0; i < j; ++i) {
            if (best[i] <= 0 && combo) continue;
            // At a pace of 0.25 tile a frame, stars 7.75 tiles apart in height are 31 frames apart
            // and still join in a combo; at 8 tiles it is 32 frames and they do not.
            const float frames = (stars[j].y - stars[i].y) / pace;
            if (combo && frames > kComboFrames) continue;
            // Each star may be touched about one tile off its centre, which gives two tiles for
            // nothing. With 20 frames between them the stars may lie 0.75 x 20 + 2 = 17 tiles
            // apart sideways.
            if (std::fabs(stars[j].x - stars[i].x) > kSideTilesPerFrame * frames + 2 * kTouch) continue;
            best[j] = std::max(best[j], best[i] + w);
        }
        top = std::max(top, best[j]);
    }
    return top;
}

} // namespace

RiverYield RiverYield::ofPiece(const RiverSurvey::Piece& piece, float pace) {
    RiverYield yield;
    std::vector<RiverSurvey::Thing> stars;
    for (const RiverSurvey::Thing& thing : piece.things) {
        if (!thing.obstacle) continue;
        if (isStar(thing.type)) stars.push_back(thing);
        for (const CountOf& c : kCounts)
            if (std::find(c.types.begin(), c.types.end(), thing.type) != c.types.end()) ++yield.counts[c.count];
        // The glove reaches 600 frames upriver, 150 tiles at a pace of 0.25, but not beyond this
        // piece. An obstacle within reach of two spawn points is counted for both.
        if (thing.type != OT::OBSTACLES_POWERUP_SPAWN_3) continue;
        for (const RiverSurvey::Thing& other : piece.things)
            if (isDestructible(other.type) && other.y > thing.y && other.y <= thing.y + kGloveFrames * pace)
                ++yield.counts[DestroyedByGlove];
    }
    std::stable_sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    const auto value = [](const RiverSurvey::Thing& s) { return isOrange(s.type) ? 10 : 1; };
    yield.stars = bestPath(stars, pace, false, value);
    yield.surfaceStars =
        bestPath(stars, pace, false, [&](const RiverSurvey::Thing& s) { return isAtSurface(s.type) ? value(s) : 0; });
    // This path is chosen for orange stars alone, so it may differ from the one behind
    // yield.stars.
    yield.oranges = bestPath(stars, pace, false, [](const RiverSurvey::Thing& s) { return isOrange(s.type) ? 1 : 0; });
    yield.longestCombo = bestPath(stars, pace, true, [](const RiverSurvey::Thing&) { return 1; });
    return yield;
}

// The minimum is taken field by field, so the result may equal none of the inputs: 12 stars with 1
// orange and 9 stars with 2 oranges give 9 and 1. An empty list gives zeros.
RiverYield RiverYield::least(const std::vector<RiverYield>& yields) {
    if (yields.empty()) return RiverYield();
    RiverYield least = yields.front();
    for (const RiverYield& y : yields) {
        least.stars = std::min(least.stars, y.stars);
        least.surfaceStars = std::min(least.surfaceStars, y.surfaceStars);
        least.oranges = std::min(least.oranges, y.oranges);
        least.longestCombo = std::min(least.longestCombo, y.longestCombo);
        for (size_t c = 0; c < least.counts.size(); ++c) least.counts[c] = std::min(least.counts[c], y.counts[c]);
    }
    return least;
}
