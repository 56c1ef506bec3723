#pragma once
#include <functional>
#include <vector>

#include "game/level/AnimationTypes.h"

namespace eng {
class FrameList;
class Sprite;
} // namespace eng

// Frames first to last, each `repeats` times, with the overlays' displacement for each repeat.
struct FrameRun {
    int first;
    int last;
    int repeats;
    float disp;
};

// Shorthands for the generators' tables.
namespace anitable {
// One frame only.
inline FrameRun F(int frame, int repeats, float disp = 0.f) { return {frame, frame, repeats, disp}; }
// A range of frames.
inline FrameRun R(int first, int last, int repeats) { return {first, last, repeats, 0.f}; }

const float kDelay60 = 1.f / 60.f;
const float kDelay30 = 1.f / 30.f;
const float kDelay20 = 1.f / 20.f;
} // namespace anitable

// Runs played `rounds` times.
struct FrameBlock {
    int rounds;
    std::vector<FrameRun> runs;
};

// An animation as its frame list is written down: blocks in order, one delay for every entry.
struct AnimationDef {
    ANIMATIONS::ANITYPE type;
    float delay;
    std::vector<FrameBlock> blocks;

    // Calls add(frame, repeats, disp) for every entry in order.
    template <class Add>
    void forEachEntry(Add add) const {
        for (const FrameBlock& block : blocks)
            for (int round = 0; round < block.rounds; ++round)
                for (const FrameRun& run : block.runs)
                    for (int frame = run.first; frame <= run.last; ++frame) add(frame, run.repeats, run.disp);
    }

    // Appends the sprite's displayed frame `repeats` times; nothing for a null sprite (sheet not loaded).
    static void appendFrame(eng::FrameList* list, eng::Sprite* sprite, int repeats);

    // A new frame list (the caller releases it) of n's entries, each passed to add(list, frame, repeats,
    // disp); n's delay goes into `delay`. An empty list when the table has no n.
    static eng::FrameList* buildFrames(const std::vector<AnimationDef>& table, ANIMATIONS::ANITYPE n, float& delay,
                                       const std::function<void(eng::FrameList*, int, int, float)>& add);

    // The definition of n in a table, or null.
    static const AnimationDef* find(const std::vector<AnimationDef>& table, ANIMATIONS::ANITYPE n) {
        for (const AnimationDef& def : table)
            if (def.type == n) return &def;
        return nullptr;
    }
};
