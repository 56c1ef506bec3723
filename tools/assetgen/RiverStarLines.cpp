#include "tools/assetgen/RiverStarLines.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/assetgen/RiverSwim.h"

namespace {

// Stars at the surface, in the air and under water; orange ones the same.
int starId(int height, bool orange) {
    const int base = orange ? 14 : 11;
    if (height == RiverBodies::Above) return base + 1;
    if (height == RiverBodies::Under) return base + 2;
    return base;
}

// A layer's first line is long enough for the longest combo the goals ask for; the lines after it shorter.
const int kLongLine = 30;
const int kLines[] = {10, 15, 20};
// In the advent's pieces the long line carries the power-ups that the days' boosters unlock, in place of
// every sixth star (the last one stays orange): the stars on either side stay within a combo's window.
// Superstar and shield first: some days ask for two of them early.
const int kAdventPowerups[] = {60, 73, 72, 44, 80}; // superstar, shield, rocket, magnet, the fixed magnet
const int kMagnet = 80, kPowerupPointFirst = 45;

const RiverPathSearch::Point& pointAt(const std::vector<RiverPathSearch::Point>& way, float y) {
    const auto it =
        std::lower_bound(way.begin(), way.end(), y, [](const RiverPathSearch::Point& p, float v) { return p.y < v; });
    return it == way.end() ? way.back() : *it;
}

} // namespace

std::vector<RiverStarLines::Star> RiverStarLines::along(const std::vector<RiverPathSearch::Point>& way, uint32_t seed,
                                                        int layer, bool advent, float forward) {
    std::vector<Star> stars;
    if (way.empty()) return stars;
    const float top = way.back().y - 1;
    // Close enough that a combo's window of frames spans two stars, and one left out, with room to spare.
    const float room = 0.4f * RiverSwim::ComboFrames * forward;
    float y = std::max(1.f, way.front().y + 1);
    // Before the lines, a power-up point of the shop where the way swims, with the whole piece above it to
    // use the power-up in; the four points take turns by layer, so that a stage's candidates agree.
    const RiverPathSearch::Point& first = pointAt(way, y);
    if (!advent && first.height == RiverBodies::Surface) {
        stars.push_back({first.x, first.y, kPowerupPointFirst + (layer + 3) % 4});
        y += 3;
    }
    size_t powerups = advent ? 0 : std::size(kAdventPowerups);
    for (int line = 0; y < top; ++line) {
        const int length = line == 0 ? kLongLine : kLines[(seed >> (2 * (line % 8))) % 3];
        const float spacing =
            line == 0 ? std::clamp((top - y) / kLongLine, 1.f, std::min(1.5f, room)) : std::min(2.f, room);
        // Every layer's long line ends in an orange star; now and then a later one does too.
        const bool orange = line == 0 || (seed >> (line % 16)) % 4 == 0;
        for (int k = 0; k < length && y < top; ++k, y += spacing) {
            // At the way's own point, whose place across suits its row's banks.
            const RiverPathSearch::Point& p = pointAt(way, y);
            const bool last = k == length - 1;
            int id = starId(p.height, orange && last);
            const bool due = line == 0 && k >= 3 && k > 6 * static_cast<int>(powerups) + 2;
            if (due && !last && p.height == RiverBodies::Surface && powerups < std::size(kAdventPowerups))
                id = kAdventPowerups[powerups++];
            stars.push_back({p.x, p.y, id});
        }
        // Between the lines, now and then the fixed magnet.
        const float pause = 5.f + static_cast<float>((seed >> (line % 12)) % 4);
        const RiverPathSearch::Point& p = pointAt(way, y + pause / 2);
        if (!advent && (seed >> line) % 3 == 0 && p.height == RiverBodies::Surface && p.y < top)
            stars.push_back({p.x, p.y, kMagnet});
        y += pause;
    }
    // The power-ups the long line had no swimming place for, where the way swims clear of the stars.
    for (const RiverPathSearch::Point& p : way) {
        if (powerups == std::size(kAdventPowerups)) break;
        if (p.height != RiverBodies::Surface || p.y >= top) continue;
        const bool clear =
            std::none_of(stars.begin(), stars.end(), [&p](const Star& s) { return std::fabs(s.y - p.y) < 0.6f; });
        if (clear) stars.push_back({p.x, p.y, kAdventPowerups[powerups++]});
    }
    return stars;
}
