/*
 * Turns the game's animation tables into one look per frame of a sprite sheet, for the fish, the
 * chaser and the obstacles. Each sheet has a table of animations and a table of single frames, and
 * the shared template merges both into a list indexed by frame number. Single frames claim their
 * places first; animations then fill what is still empty, in the order of their rows, so moving a
 * row can change what a shared frame is taken for. Nothing is kept between calls: each builds its
 * list anew from the frame count it is given.
 */
#include "tools/assetgen/RiverLooks.h"

#include <map>

#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/ObstaclesWarning.h"

namespace {
using A = ANIMATIONS;
using L = RiverLooks;

// What an animation shows; a frame in several takes its first animation's look.
struct Shown {
    A::ANITYPE animation;
    L::Subject subject;
    L::Level level;
    // Rows that leave this out get 0, so only the second and later kinds of a subject spell it
    // out.
    int variant = 0;
};

// Frames the game's objects show on their own, outside any animation.
struct Still {
    // Index in the sheet; one outside the sheet, such as -1, is passed over.
    int frame;
    L::Subject subject;
    int variant;
};

// Row order decides shared frames: one in both the dive and the double dive takes its phase and
// phase count from the dive, whose row comes first.
const Shown kFishShown[] = {
    {A::ANI_TOVIK_SWIM, L::FishSwim, L::Surface},
    {A::ANI_TOVIK_DIVE, L::FishDive, L::Under},
    {A::ANI_TOVIK_DOUBLE_DIVE, L::FishDive, L::Under},
    {A::ANI_TOVIK_DIVE_END, L::FishDiveEnd, L::Under},
    {A::ANI_TOVIK_JUMP, L::FishJump, L::Above},
    {A::ANI_TOVIK_DOUBLE_JUMP, L::FishJump, L::Above},
    {A::ANI_TOVIK_JUMP_END, L::FishJumpEnd, L::Above},
    {A::ANI_TOVIK_TUMBLE, L::FishTumble, L::Surface},
    {A::ANI_TOVIK_ROCKET, L::FishRocket, L::Above},
    {A::ANI_TOVIK_SIDESTEP_LEFT, L::FishSidestepLeft, L::Surface},
    {A::ANI_TOVIK_SIDESTEP_RIGHT, L::FishSidestepRight, L::Surface},
    {A::ANI_TOVIK_LOOK_FORWARD_SURPRISED, L::FishLookForward, L::Surface},
    {A::ANI_TOVIK_LOOK_BACK_SURPRISED, L::FishLookBack, L::Surface},
    {A::ANI_TOVIK_LOOK_BACK_SPITEFULL, L::FishLookBack, L::Surface},
    {A::ANI_MAGNET_OVERLAY, L::MagnetOverlay, L::Surface},
    {A::ANI_EYES_BOOST, L::FishEyes, L::Surface},
    {A::ANI_EYES_COMBO, L::FishEyes, L::Surface, 1},
    {A::ANI_EYES_SLIDE_BANKS, L::FishEyes, L::Surface, 2},
    {A::ANI_TOVIK_LOOK_BLACK, L::FishCharred, L::Surface},
};
// The shield and superstar overlays, the ring around the fish, the boxing glove and its arm, and the
// base under the eyes.
const Still kFishStills[] = {
    {5, L::ShieldOverlay, 0}, {6, L::SuperstarOverlay, 0}, {51, L::FishRing, 0},
    {12, L::BoxingGlove, 0},  {13, L::BoxingArm, 0},       {8, L::FishEyes, 0},
};

const Shown kChaserShown[] = {
    {A::ANI_PELINORA_CANOE, L::ChaserCanoe, L::Surface},
    {A::ANI_PELINORA_CANOE_AIM, L::ChaserAim, L::Surface},
    {A::ANI_PELINORA_CANOE_THROW, L::ChaserThrow, L::Surface},
    {A::ANI_PELINORA_RUN, L::ChaserRun, L::Surface},
    {A::ANI_PELINORA_FALL, L::ChaserFall, L::Surface},
    {A::ANI_PELINORA_HEADSTART_HOLD, L::ChaserHold, L::Surface},
    {A::ANI_PELINORA_HEADSTART_KICK, L::ChaserKick, L::Surface},
    {A::ANI_PELINORA_HEADSTART_AFTER, L::ChaserAfter, L::Surface},
};

// C++ has no arrays of length zero and the template deduces the length from its argument, so a
// sheet without stills passes one entry whose frame -1 is never in the sheet.
const Still kNoStills[] = {{-1, L::Nothing, 0}};

// A frame that the taken boost shares with the waiting one counts as taken, because that row
// stands first; the same goes for a star frame used at several levels, which keeps the first level
// listed.
const Shown kObstacleShown[] = {
    {A::ANI_ROCK, L::Rock, L::Surface},
    {A::ANI_CLIFF, L::Cliff, L::Surface},
    {A::ANI_STAR_ABOVE, L::Star, L::Above},
    {A::ANI_STAR_UNDER, L::Star, L::Under},
    {A::ANI_STAR_SURFACE, L::Star, L::Surface},
    {A::ANI_ORANGE_STAR_ABOVE, L::OrangeStar, L::Above},
    {A::ANI_ORANGE_STAR_UNDER, L::OrangeStar, L::Under},
    {A::ANI_ORANGE_STAR_SURFACE, L::OrangeStar, L::Surface},
    {A::ANI_BOOST_TAKEN, L::BoostTaken, L::Surface},
    {A::ANI_BOOST, L::Boost, L::Surface},
    {A::ANI_FIRE, L::Flame, L::Surface},
    {A::ANI_LOG_SHORT, L::LogShort, L::Surface},
    {A::ANI_LOG_LONG, L::LogLong, L::Surface},
    {A::ANI_PIRANHA_SWIM, L::Piranha, L::Surface},
    {A::ANI_PIRANHA_ATTACK, L::PiranhaAttack, L::Surface},
    {A::ANI_BITE_TOVIK, L::BiteFish, L::Surface},
    {A::ANI_BITE_DAROR, L::BiteFish, L::Surface, 1},
    {A::ANI_ENTITY_7, L::PiranhaKnockedOut, L::Surface},
    {A::ANI_SPLASH, L::Splash, L::Surface},
};
// The power-ups' icons by the power-up's symbol (see PickupPictures), their turning ring, the bridge's
// pieces, the plants, the signs, the wave, and the screen-edge warnings.
const Still kObstacleStills[] = {
    {3, L::PowerupIcon, 0},   {4, L::PowerupIcon, 1},    {2, L::PowerupIcon, 2},  {6, L::PowerupIcon, 3},
    {5, L::PowerupIcon, 4},   {0, L::PowerupIcon, 5},    {1, L::PowerupRing, 0},  {17, L::BridgeLeft, 0},
    {18, L::BridgeMiddle, 0}, {19, L::BridgeRight, 0},   {68, L::Plant, 0},       {69, L::Plant, 1},
    {70, L::Plant, 2},        {58, L::Plant, 3},         {59, L::Plant, 4},       {60, L::Plant, 5},
    {61, L::Plant, 6},        {62, L::Plant, 7},         {63, L::Sign, 0},        {65, L::Sign, 1},
    {64, L::Sign, 2},         {71, L::Wave, 0},          {ObstaclesWarning::kFrameIcon1, L::Warning, 0},
    {ObstaclesWarning::kFrameIcon2, L::Warning, 1},
};

// The tables come in as array references so that their lengths are deduced and new rows need no
// count kept up to date. The frame count must not be negative, since it is cast to an unsigned
// size for the list.
template <size_t NS, size_t NF>
std::vector<L::Look> build(int frames, const std::vector<AnimationDef>& table, const Shown (&shown)[NS],
                           const Still (&stills)[NF]) {
    std::vector<L::Look> looks(static_cast<size_t>(frames));
    const auto inSheet = [frames](int frame) { return frame >= 0 && frame < frames; };
    // A still is a picture of its own, so it gets phase 0 of 1 and no lift. It is written without
    // looking at what is there: if two stills named the same frame, the later would win, the
    // opposite of the rule for animations below.
    for (const Still& s : stills)
        if (inSheet(s.frame)) looks[static_cast<size_t>(s.frame)] = {s.subject, 0, 1, 0.f, L::Surface, s.variant};
    for (const Shown& s : shown) {
        const AnimationDef* def = AnimationDef::find(table, s.animation);
        // An animation that the table lacks leaves its frames to later rows, or empty.
        if (!def) continue;
        // Its distinct frames in the order they first show, with the displacement they first show at.
        std::vector<std::pair<int, float>> order;
        def->forEachEntry([&order](int frame, int, float disp) {
            // This return leaves only the callback, so a repeated frame is dropped and the walk
            // goes on. Entries 4, 5, 4, 6 give the order 4, 5, 6, with the lift of the first 4.
            for (const auto& seen : order)
                if (seen.first == frame) return;
            order.emplace_back(frame, disp);
        });
        for (size_t i = 0; i < order.size(); ++i) {
            const int frame = order[i].first;
            // A frame already claimed is skipped but still counts in the phases: if 5 in the order
            // 4, 5, 6 belongs to an earlier row, 4 becomes phase 0 of 3 and 6 phase 2 of 3. The
            // phase therefore tells the place in the whole animation, not among the frames this
            // row fills.
            if (!inSheet(frame) || looks[static_cast<size_t>(frame)].subject != L::Nothing) continue;
            looks[static_cast<size_t>(frame)] = {s.subject, static_cast<int>(i), static_cast<int>(order.size()),
                                                 order[i].second, s.level, s.variant};
        }
    }
    return looks;
}
} // namespace

std::vector<RiverLooks::Look> RiverLooks::fish(int frames) {
    return build(frames, AnimationGenerator_tovik::table(), kFishShown, kFishStills);
}

std::vector<RiverLooks::Look> RiverLooks::chaser(int frames) {
    return build(frames, AnimationGenerator_pelinora::table(), kChaserShown, kNoStills);
}

std::vector<RiverLooks::Look> RiverLooks::obstacles(int frames) {
    return build(frames, AnimationGenerator_obstacles::table(), kObstacleShown, kObstacleStills);
}
