#include "tools/assetgen/RiverSetPieces.h"

namespace {

using S = RiverSetPieces;
// Spawn ids, as the spawner reads them.
const int kRock = 1, kCliff = 2, kLog = 5, kBurningLog = 6, kBigLog = 7, kBigBurningLog = 8,
          kBoost = 10, kPiranha = 24, kShortBridge = 25, kMediumBridge = 26, kLongBridge = 27, kSign = 39,
          kPlant = 53, kWave = 36, kMagnet = 80, kPowerupPoint = 45;

} // namespace

const std::vector<RiverSetPieces::SetPiece>& RiverSetPieces::all() {
    static const std::vector<SetPiece> pieces = {
        // Steer into the gap.
        {"rock gate", 0.f, 1, Anywhere, {{0, kRock, Gap, 2}}},
        {"cliff gate", 0.2f, 1, Anywhere, {{0, kCliff, Gap, 2}}},
        {"boost gate", 0.3f, 3, Anywhere, {{0, kCliff, Gap, 2}, {2, kBoost, InGap, 0}}},
        {"power-up gate", 0.1f, 3, Anywhere, {{0, kRock, Gap, 2}, {2, kPowerupPoint, InGap, 0}}},
        {"magnet gate", 0.f, 3, Anywhere, {{0, kRock, Gap, 3}, {2, kMagnet, InGap, 0}}},
        {"slalom", 0.3f, 6, Anywhere, {{0, kCliff, GapLeft, 2}, {5, kCliff, GapRight, 2}}},
        {"reverse slalom", 0.3f, 6, Anywhere, {{0, kCliff, GapRight, 2}, {5, kCliff, GapLeft, 2}}},
        // Reeds over stones: no swimming through, but a jump clears them. The stones are what shows: the game
        // draws no plants on the devices it counts as slow, which is every one, and a blocker has no picture.
        {"reed bed", 0.1f, 2, Anywhere,
         {{0, kRock, Gap, 2}, {0, kPlant, Gap, 2}, {1, kRock, Gap, 2}, {1, kPlant + 2, Gap, 2}}},
        // Over or under.
        {"log row", 0.f, 1, Anywhere, {{0, kBigLog, Across, 5}}},
        {"small logs", 0.f, 1, Anywhere, {{0, kLog, Across, 3}}},
        {"rock row", 0.15f, 1, Anywhere, {{0, kRock, Across, 2}}},
        {"fire row", 0.25f, 1, Anywhere, {{0, kBigBurningLog, Across, 5}}},
        {"burning logs", 0.2f, 1, Anywhere, {{0, kBurningLog, Across, 3}}},
        // Under a bridge the logs burn: only a dive gets through, and a jump meets the deck.
        {"bridge dive", 0.35f, 3, Anywhere,
         {{0, kSign, Banks, 0}, {2, kBigBurningLog, Across, 5}, {2, kLongBridge, Middle, 0}}},
        {"bridge", 0.f, 1, Anywhere, {{0, kMediumBridge, Middle, 0}}},
        {"corridor", 0.25f, 5, Anywhere, {{0, kSign + 1, Banks, 0}, {1, kRock, Gap, 2}, {4, kCliff, Gap, 2}}},
        {"rock field", 0.2f, 5, Anywhere, {{0, kRock, Staggered, 4}, {2, kRock, Across, 4}, {4, kRock, Staggered, 4}}},
        {"log and gate", 0.1f, 4, Anywhere, {{0, kBigLog, Across, 5}, {3, kRock, Gap, 2}}},
        {"bridge gate", 0.2f, 4, Anywhere, {{0, kShortBridge, Middle, 0}, {3, kRock, Gap, 2}}},
        {"wave rocks", 0.1f, 4, Anywhere, {{0, kWave, Middle, 0}, {3, kRock, Gap, 2}}},
        {"wave logs", 0.2f, 4, Anywhere, {{0, kWave + 1, Middle, 0}, {3, kBigLog, Across, 5}}},
        {"swell", 0.4f, 4, Anywhere, {{0, kWave + 2, Middle, 0}, {3, kCliff, Gap, 2}}},
        // Piranhas drift down towards the fish: weave or jump.
        {"piranha shoal", 0.3f, 6, Piranhas,
         {{0, kSign + 2, Banks, 0}, {1, kPiranha, Across, 4}, {5, kPiranha, Staggered, 4}}},
        {"piranha gate", 0.2f, 1, Piranhas, {{0, kPiranha, Gap, 2}}},
        // The tutorial's lessons: a row to jump, to dive under, a gap to tilt into.
        {"lesson jump", 0.f, 1, Lesson, {{0, kRock, Across, 2}}},
        {"lesson dive", 0.f, 1, Lesson, {{0, kBigBurningLog, Across, 5}}},
        {"lesson tilt", 0.f, 1, Lesson, {{0, kRock, Gap, 2}}},
    };
    return pieces;
}
