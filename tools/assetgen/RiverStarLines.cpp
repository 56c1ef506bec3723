#include "tools/assetgen/RiverStarLines.h"

#include <algorithm>

#include "tools/assetgen/RiverSwim.h"

namespace {

// Stars at the surface, in the air and under water; orange ones the same.
int starId(int height, bool orange) {
    const int base = orange ? 14 : 11;
    if (height == RiverBodies::Above) return base + 1;
    if (height == RiverBodies::Under) return base + 2;
    return base;
}

const int kRunLengths[] = {10, 15, 20, 30};
const int kAdventPowerups[] = {44, 60, 72, 73}; // magnet, superstar, rocket, shield
const int kMagnet = 80, kPowerupPointFirst = 45;

const RiverPathSearch::Point& pointAt(const std::vector<RiverPathSearch::Point>& way, float y) {
    const auto it = std::lower_bound(way.begin(), way.end(), y,
                                     [](const RiverPathSearch::Point& p, float v) { return p.y < v; });
    return it == way.end() ? way.back() : *it;
}

} // namespace

std::vector<RiverStarLines::Star> RiverStarLines::along(const std::vector<RiverPathSearch::Point>& way, uint32_t seed,
                                                        bool advent, float forward) {
    std::vector<Star> stars;
    if (way.empty()) return stars;
    const float top = way.back().y - 1;
    // Close enough that a combo's window of frames spans two stars with room to spare.
    const float room = 0.6f * RiverSwim::ComboFrames * forward;
    float y = std::max(1.f, way.front().y + 1);
    int run = 0;
    bool powerupPlaced = false;
    while (y < top) {
        const int length = kRunLengths[(seed >> (2 * (run % 8))) % 4];
        const float spacing = std::min(length == 30 ? 1.6f : 2.f, room);
        const bool orange = (seed >> (run % 16)) % 4 == 0;
        for (int k = 0; k < length && y < top; ++k, y += spacing) {
            // At the way's own point, whose place across suits its row's banks.
            const RiverPathSearch::Point& p = pointAt(way, y);
            stars.push_back({p.x, p.y, starId(p.height, orange && k == length - 1)});
        }
        // Between two lines, a power-up where the way swims.
        const float pause = 5.f + static_cast<float>((seed >> (run % 12)) % 4);
        const RiverPathSearch::Point& p = pointAt(way, y + pause / 2);
        const float at = p.y;
        if (!powerupPlaced && p.height == RiverBodies::Surface && y + pause < top) {
            const uint32_t pick = (seed / 7u + static_cast<uint32_t>(run)) % 6;
            if (advent) stars.push_back({p.x, at, kAdventPowerups[pick % 4]});
            else if (pick == 0) stars.push_back({p.x, at, kMagnet});
            else if (pick < 3) stars.push_back({p.x, at, kPowerupPointFirst + static_cast<int>((seed >> 9) % 4)});
            powerupPlaced = true;
        }
        y += pause;
        ++run;
    }
    return stars;
}
