#include "game/run/Miles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/Globals.h"
#include "game/missions/InfoCollector.h"
#include "game/run/EntityController.h"
#include "game/run/MilesPanel2.h"
#include "game/run/SpeedController.h"
#include "game/run/TovikController.h"

namespace {

const int kUpdatesBetweenEvaluations = 10;
const double kMetresPerTile = 0.67;
const int kMetresPerBanner = 250;

// Kept for the whole process: a new run re-bases the previous position when it starts lower.
struct Previous {
    bool evaluated = false;
    float tileReciprocal = 0.f;
    eng::Point position;
    int metres = 0;
};
Previous& previous() {
    static Previous p;
    return p;
}

} // namespace

void Miles::update() {
    if (frameCount++ < kUpdatesBetweenEvaluations) return;
    frameCount = 0;
    evalTravelDist();
}

void Miles::reset() {
    frameCount = miles = lastReported = sinceBanner = bannerCount = 0;
    travelled = 0.f;
}

void Miles::evalTravelDist() {
    Previous& prev = previous();
    const eng::Point p = TovikController::I()->getTovikPos();
    // A position that is no number would make the distance none for good, and its cast to whole metres
    // has no value: such a sample is left out.
    if (!std::isfinite(p.y)) return;
    const bool first = !prev.evaluated;
    if (first) {
        prev.tileReciprocal = 1.f / Globals::I()->getTileSize();
        prev.position = p;
    }
    if (prev.position.y > p.y) prev.position = p;
    travelled += p.y - prev.position.y;
    prev.position = p;

    const double metres = std::trunc(std::trunc(std::fabs(travelled) * prev.tileReciprocal) * kMetresPerTile);
    const int m = static_cast<int>(std::min(metres, static_cast<double>(std::numeric_limits<int>::max())));
    if (!first && m == prev.metres) return;
    prev.evaluated = true;
    prev.metres = m;

    const int gain = m - miles;
    miles = m;
    InfoCollector::I()->ntf_meters_swimmed(miles - lastReported);
    lastReported = miles;
    MilesPanel2::I()->request_setMiles(m);
    sinceBanner += gain;
    if (sinceBanner > kMetresPerBanner) {
        ++bannerCount;
        sinceBanner = 0;
        EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_DISTANCE, bannerCount * kMetresPerBanner, "", 0, 0,
                                                   0, 0, 0);
    }
    if (m >= 1) SpeedController::I()->ntf_movedOneMoreMile();
}
