#include "tools/assetgen/RiverPathSearch.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "tools/assetgen/RiverSwim.h"

namespace {

using Cells = std::bitset<RiverPathSearch::CellCount>;
// The fish's states: swimming, then in the air with 1 to JumpFrames frames left, then under water.
const int kJ = RiverSwim::JumpFrames, kD = RiverSwim::DiveFrames;
const int kStates = 1 + kJ + kD;
const int kSurface = 0;
int jump(int left) { return left; }
int dive(int left) { return kJ + left; }
int heightOf(int state) {
    if (state == kSurface) return RiverBodies::Surface;
    return state <= kJ ? RiverBodies::Above : RiverBodies::Under;
}
// Screen heights in tiles, for the obstacles' drift: the tallest view.
const float kScreenTiles = 20.f;
// The most the river moves on in one step: finer than the smallest circle's reach.
const float kStepTiles = 0.5f;
const float kNearBelow = 3.f, kNearAbove = 10.f;
const int kFewestFrames = static_cast<int>(std::ceil(RiverPathSearch::Cell / RiverSwim::SteerPerFrame));

Cells widen(const Cells& cells, int reach) {
    Cells out = cells;
    for (int s = 1; s <= reach; ++s) out |= (cells << s) | (cells >> s);
    return out;
}

float centreOf(int cell) { return (cell + 0.5f) * RiverPathSearch::Cell; }

// The cell of `from` nearest to `cell` within the reach, or -1.
int nearest(const Cells& from, int cell, int reach) {
    for (int d = 0; d <= reach; ++d) {
        if (cell - d >= 0 && from[cell - d]) return cell - d;
        if (cell + d < RiverPathSearch::CellCount && from[cell + d]) return cell + d;
    }
    return -1;
}

struct Shore {
    struct Slide {
        Cells bank;
        int to;
    };
    Cells wet;
    std::vector<Slide> slides;
};

struct Blocked {
    Cells byHeight[3]; // under, surface, above
};

// One step of the search: the frames it lasts, the steering reach in cells, the banks where it ends and the
// states after it.
struct Step {
    float y;
    int frames;
    int reach;
    Shore shore;
    std::vector<Cells> states;
};

// The states a state can go on to in a step of f frames, the one that keeps swimming first.
std::vector<int> successors(int state, int f) {
    if (state == kSurface) return {kSurface, jump(std::max(1, kJ - f)), dive(std::max(1, kD - f))};
    if (state <= kJ) return {state > f ? jump(state - f) : kSurface};
    return {state - kJ > f ? dive(state - kJ - f) : kSurface};
}

// Where steering to a cell takes the fish: the cell, or the water's edge where the bank slides it.
int slid(const Shore& shore, int cell) {
    if (cell < 0 || cell >= RiverPathSearch::CellCount) return -1;
    if (shore.wet[static_cast<size_t>(cell)]) return cell;
    for (const Shore::Slide& s : shore.slides)
        if (s.bank[static_cast<size_t>(cell)]) return s.to;
    return -1;
}

} // namespace

RiverPathSearch::RiverPathSearch(std::vector<std::vector<Span>> water_, std::vector<Obstacle> obstacles_, float metres_,
                                 std::vector<SpeedChange> speedChanges_, float pace_)
    : water(std::move(water_)), obstacles(std::move(obstacles_)), metres(metres_),
      speedChanges(std::move(speedChanges_)), pace(pace_) {
    std::sort(speedChanges.begin(), speedChanges.end(),
              [](const SpeedChange& a, const SpeedChange& b) { return a.y < b.y; });
    std::sort(obstacles.begin(), obstacles.end(), [](const Obstacle& a, const Obstacle& b) { return a.y < b.y; });
}

std::vector<float> RiverPathSearch::across() {
    std::vector<float> xs;
    for (int c = 0; c < CellCount; ++c) xs.push_back(centreOf(c));
    return xs;
}

float RiverPathSearch::speedAt(float y) const {
    const float here = metres + y * RiverSwim::MetresPerTile;
    float extra = 0, boost = 1;
    for (const SpeedChange& c : speedChanges) {
        if (c.timed) {
            const float lasts = RiverSwim::BoostFrames * RiverSwim::forward(here, 0, RiverSwim::BoostFactor) * pace;
            if (c.y <= y && y < c.y + lasts) boost = RiverSwim::BoostFactor;
        } else if (c.y - (c.extra > 0 ? RiverSwim::ReleaseAhead : 0) <= y) {
            // A slower stretch is counted from where the fish meets it: on a small screen it comes no sooner.
            extra += c.extra;
        }
    }
    return RiverSwim::forward(here, std::max(0.f, extra), boost) * pace;
}

float RiverPathSearch::driftedBy(const Obstacle& o) const {
    // Released ReleaseAhead tiles before the fish, it drifts d tiles a frame while the fish swims v: they
    // meet ReleaseAhead x d / (v + d) tiles below where it stood.
    const float d = o.circle.driftRate * kScreenTiles, v = speedAt(o.y);
    return RiverSwim::ReleaseAhead * d / (v + d);
}

float RiverPathSearch::reactionTiles(float y, bool steering) const {
    return RiverSwim::ReactionFrames * speedAt(y) + (steering ? RiverSwim::easingTiles() * pace : 0.f);
}

RiverPathSearch RiverPathSearch::below(float y, bool withIt) const {
    std::vector<Obstacle> kept;
    for (Obstacle o : obstacles) {
        // A person steers through a row with room to spare: a slit the search's margin just lets a fish
        // through is no way for one.
        if (withIt && o.y == y) o.circle.radius += RiverSwim::PersonsRoom;
        if (o.y <= y && (withIt || o.y < y)) kept.push_back(o);
    }
    return RiverPathSearch(water, kept, metres, speedChanges, pace);
}

RiverPathSearch::Result RiverPathSearch::search(const std::vector<float>& entries, float startY, bool withWay,
                                                float top) const {
    // The water of a row, and the bank on either side of each stretch of it, which slides a fish that
    // steers into it back to the water's edge.
    const auto waterAt = [this](float y) {
        Shore shore;
        const int row = std::clamp(static_cast<int>(y), 0, static_cast<int>(water.size()) - 1);
        std::vector<std::pair<int, int>> runs;
        for (const Span& s : water[static_cast<size_t>(row)]) {
            const int first = static_cast<int>(std::ceil((s.left + RiverSwim::Margin) / Cell - 0.5f));
            const int last = static_cast<int>(std::floor((s.right - RiverSwim::Margin) / Cell - 0.5f));
            if (first > last) continue;
            runs.push_back({first, last});
            for (int c = first; c <= last; ++c) shore.wet.set(static_cast<size_t>(c));
        }
        std::sort(runs.begin(), runs.end());
        for (size_t i = 0; i < runs.size(); ++i) {
            const int from = i == 0 ? 0 : (runs[i - 1].second + runs[i].first) / 2 + 1;
            const int to = i + 1 == runs.size() ? CellCount - 1 : (runs[i].second + runs[i + 1].first) / 2;
            Shore::Slide left{Cells(), runs[i].first}, right{Cells(), runs[i].second};
            for (int c = from; c < runs[i].first; ++c) left.bank.set(static_cast<size_t>(c));
            for (int c = runs[i].second + 1; c <= to; ++c) right.bank.set(static_cast<size_t>(c));
            shore.slides.push_back(left);
            shore.slides.push_back(right);
        }
        return shore;
    };
    const auto blockedAt = [this](float y, float speed) {
        Blocked b;
        // Only those near enough: a circle reaches less than three tiles, and drifts down fewer than seven
        // before the fish meets it.
        const auto first = std::lower_bound(obstacles.begin(), obstacles.end(), y - kNearBelow,
                                            [](const Obstacle& o, float v) { return o.y < v; });
        for (auto it = first; it != obstacles.end() && it->y < y + kNearAbove; ++it) {
            const Obstacle& o = *it;
            const RiverBodies::Circle& c = o.circle;
            const float released = std::max(0.f, (y - (o.y - RiverSwim::ReleaseAhead)) / speed);
            const float oy = o.y + c.dy - c.driftRate * kScreenTiles * released;
            const float reach = c.radius + RiverSwim::FishRadius + RiverSwim::Margin;
            const float dy = oy - y;
            if (std::fabs(dy) >= reach) continue;
            const float half = std::sqrt(reach * reach - dy * dy), ox = o.x + c.dx;
            const int first = std::max(0, static_cast<int>(std::floor((ox - half) / Cell)));
            const int last = std::min(CellCount - 1, static_cast<int>(std::ceil((ox + half) / Cell)));
            for (int cell = first; cell <= last; ++cell) {
                if (std::fabs(centreOf(cell) - ox) >= half) continue;
                for (int h = 0; h < 3; ++h)
                    if (c.heights & (1 << h)) b.byHeight[h].set(static_cast<size_t>(cell));
            }
        }
        return b;
    };

    std::vector<Step> steps(1);
    steps[0].y = startY;
    steps[0].states.assign(kStates, Cells());
    steps[0].shore = waterAt(startY);
    for (float x : entries) {
        const int cell = slid(steps[0].shore, static_cast<int>(std::floor(x / Cell)));
        if (cell >= 0) steps[0].states[kSurface].set(static_cast<size_t>(cell));
    }
    Result result;
    result.blockedAt = startY;
    for (int c = 0; c < CellCount; ++c)
        if (steps[0].states[kSurface][static_cast<size_t>(c)]) result.entered.push_back(centreOf(c));
    while (steps.back().y < top) {
        const Step& last = steps.back();
        const float speed = speedAt(last.y);
        Step next;
        // At least the frames that steer the fish one cell aside.
        next.frames = std::max(kFewestFrames, static_cast<int>(kStepTiles / speed));
        next.y = last.y + speed * next.frames;
        next.reach = static_cast<int>(RiverSwim::SteerPerFrame * next.frames / Cell);
        next.states.assign(kStates, Cells());
        const int f = next.frames;
        const Cells swim = widen(last.states[kSurface], next.reach);
        next.states[kSurface] |= swim;
        next.states[jump(std::max(1, kJ - f))] |= swim;
        next.states[dive(std::max(1, kD - f))] |= swim;
        for (int left = 1; left <= kJ; ++left) {
            if (last.states[jump(left)].none()) continue;
            const Cells moved = widen(last.states[jump(left)], next.reach);
            next.states[left > f ? jump(left - f) : kSurface] |= moved;
        }
        for (int left = 1; left <= kD; ++left) {
            if (last.states[dive(left)].none()) continue;
            const Cells moved = widen(last.states[dive(left)], next.reach);
            next.states[left > f ? dive(left - f) : kSurface] |= moved;
        }
        next.shore = waterAt(next.y);
        const Shore& shore = next.shore;
        const Blocked b = blockedAt(next.y, speed);
        bool any = false;
        for (int s = 0; s < kStates; ++s) {
            const int h = heightOf(s) == RiverBodies::Under ? 0 : heightOf(s) == RiverBodies::Surface ? 1 : 2;
            Cells& cells = next.states[static_cast<size_t>(s)];
            if (cells.none()) continue;
            Cells kept = cells & shore.wet;
            for (const Shore::Slide& slide : shore.slides)
                if ((cells & slide.bank).any()) kept.set(static_cast<size_t>(slide.to));
            cells = kept & ~b.byHeight[h];
            any = any || cells.any();
        }
        if (!any) return result;
        result.blockedAt = next.y;
        steps.push_back(std::move(next));
    }
    result.passed = true;
    Cells reached;
    for (const Cells& s : steps.back().states) reached |= s;
    for (int c = 0; c < CellCount; ++c) {
        if (reached[static_cast<size_t>(c)]) result.exits.push_back(centreOf(c));
        if (steps.back().states[kSurface][static_cast<size_t>(c)]) result.swimming.push_back(centreOf(c));
    }

    if (!withWay) return result;
    // The states from which the top is still reached, back down the steps.
    std::vector<std::vector<Cells>> onward(steps.size());
    onward.back() = steps.back().states;
    for (size_t i = steps.size() - 1; i-- > 0;) {
        const Step& next = steps[i + 1];
        onward[i].assign(kStates, Cells());
        for (int state = 0; state < kStates; ++state) {
            if (steps[i].states[static_cast<size_t>(state)].none()) continue;
            for (int to : successors(state, next.frames)) {
                Cells landing = onward[i + 1][static_cast<size_t>(to)];
                for (const Shore::Slide& slide : next.shore.slides)
                    if (landing[static_cast<size_t>(slide.to)]) landing |= slide.bank;
                onward[i][static_cast<size_t>(state)] |= widen(landing, next.reach);
            }
            onward[i][static_cast<size_t>(state)] &= steps[i].states[static_cast<size_t>(state)];
        }
    }
    for (int c = 0; c < CellCount; ++c)
        if (onward[0][kSurface][static_cast<size_t>(c)]) result.ways.push_back(centreOf(c));
    for (size_t i = 0; i < steps.size(); ++i) {
        bool under = false;
        for (int left = 1; left <= kD && !under; ++left) under = onward[i][static_cast<size_t>(dive(left))].any();
        if (!under) result.dry.push_back(steps[i].y);
    }
    // Up the steps from the way in nearest the middle: straight on and swimming wherever the way allows, so
    // that it leaves the surface at the last moment before what it must jump or dive.
    int state = kSurface;
    int cell = nearest(onward[0][kSurface], CellCount / 2, CellCount);
    for (size_t i = 0;; ++i) {
        result.way.push_back({centreOf(cell), steps[i].y, heightOf(state)});
        if (i + 1 == steps.size()) break;
        const Step& next = steps[i + 1];
        int bestState = -1, bestCell = -1;
        for (int to : successors(state, next.frames)) {
            for (int d = 0; d <= next.reach && bestCell < 0; ++d)
                for (int c : {cell - d, cell + d}) {
                    const int at = slid(next.shore, c);
                    if (bestCell < 0 && at >= 0 && onward[i + 1][static_cast<size_t>(to)][static_cast<size_t>(at)])
                        bestState = to, bestCell = at;
                }
            if (bestCell >= 0) break;
        }
        if (bestCell < 0) break; // every onward state has an onward step; the way ends if not
        state = bestState;
        cell = bestCell;
    }
    return result;
}

struct RiverPathSearch::Row {
    float y;
    std::vector<Obstacle> parts;
    // Where the fish's centre meets the row at these heights, from below and above; empty when it never does.
    std::pair<float, float> band(int heights) const {
        std::pair<float, float> out{1e9f, -1e9f};
        for (const Obstacle& o : parts)
            if (o.circle.heights & heights) {
                const float reach = o.circle.radius + RiverSwim::FishRadius;
                out = {std::min(out.first, o.y + o.circle.dy - reach), std::max(out.second, o.y + o.circle.dy + reach)};
            }
        return out;
    }
};

std::vector<RiverPathSearch::Row> RiverPathSearch::rows() const {
    std::vector<Row> rows;
    for (Obstacle o : obstacles) {
        if (rows.empty() || rows.back().y != o.y) rows.push_back({o.y, {}});
        o.y -= driftedBy(o);
        rows.back().parts.push_back(o);
    }
    return rows;
}

std::vector<RiverPathSearch::Row> RiverPathSearch::rowsAcross() const {
    std::vector<Row> rows = this->rows();
    // Those that leave no way at the surface anywhere across the water.
    const auto across = [this](const Row& r) {
        const int row = std::clamp(static_cast<int>(r.y), 0, static_cast<int>(water.size()) - 1);
        std::vector<std::pair<float, float>> reach;
        for (const Obstacle& o : r.parts)
            if (o.circle.heights & RiverBodies::Surface) {
                const float d = o.circle.radius + RiverSwim::FishRadius;
                reach.push_back({o.x + o.circle.dx - d, o.x + o.circle.dx + d});
            }
        std::sort(reach.begin(), reach.end());
        return std::all_of(water[static_cast<size_t>(row)].begin(), water[static_cast<size_t>(row)].end(),
                           [&reach](const Span& s) {
                               float covered = s.left;
                               for (const auto& [from, to] : reach)
                                   if (from <= covered) covered = std::max(covered, to);
                               return covered >= s.right;
                           });
    };
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&across](const Row& r) { return !across(r); }), rows.end());
    return rows;
}

std::vector<RiverPathSearch::LateSight> RiverPathSearch::seenTooLate(float tilesAhead) const {
    struct Move {
        int frames, height;
    };
    const Move moves[] = {{RiverSwim::JumpFrames, RiverBodies::Above}, {RiverSwim::DiveFrames, RiverBodies::Under}};
    const std::vector<Row> rows = rowsAcross();
    std::vector<LateSight> out;
    for (size_t a = 0; a < rows.size(); ++a) {
        const auto [firstFrom, firstTo] = rows[a].band(RiverBodies::Surface);
        const float speed = speedAt(firstFrom);
        const auto passes = [&rows, a](const Move& m) {
            const auto [from, to] = rows[a].band(m.height);
            return from > to;
        };
        // A move begun `early` frames before the fish would touch the first row: whether it passes that row
        // and comes down clear of a later one, not in it nor meeting it at its height on the way.
        const auto clear = [&](const Move& m, int early, const Row& later) {
            const float from = firstFrom - static_cast<float>(early) * speed;
            const float to = from + static_cast<float>(m.frames) * speed;
            const auto [landFrom, landTo] = later.band(RiverBodies::Surface);
            const auto [meetFrom, meetTo] = later.band(m.height);
            return to > firstTo && !(to > landFrom && to < landTo) && !(from < meetTo && to > meetFrom);
        };
        // The moves that pass the first row and come down clear of the rows after it up to `last`, begun
        // `early` frames before it.
        const auto clearUpTo = [&](const Move& m, int early, size_t last) {
            if (!passes(m)) return false;
            for (size_t c = a + 1; c <= last; ++c)
                if (!clear(m, early, rows[c])) return false;
            return true;
        };
        // The latest moment that leaves a move clear of the rows up to `last`, or -1.
        const auto latest = [&](size_t last) {
            for (int early = 0; early <= RiverSwim::JumpFrames; ++early)
                for (const Move& m : moves)
                    if (clearUpTo(m, early, last)) return early;
            return -1;
        };
        // The moves the rows before leave: at first any that passes the first row, at its last moment.
        int early = 0;
        for (size_t b = a + 1; b < rows.size() && early >= 0; ++b) {
            const Row& second = rows[b];
            bool late = false;
            for (const Move& m : moves)
                late = late || (clearUpTo(m, early, b - 1) && !clear(m, early, second));
            if (!late) continue;
            early = latest(b);
            const float chosenAt = early < 0 ? -1.f : firstFrom - static_cast<float>(early) * speed;
            const float seenFrom = second.band(RiverBodies::Surface).first + RiverSwim::FishRadius - tilesAhead;
            if (early < 0 || chosenAt < seenFrom + reactionTiles(seenFrom, false))
                out.push_back({rows[a].y, second.y, chosenAt, seenFrom});
        }
    }
    strandedBy(tilesAhead, &out);
    return out;
}

void RiverPathSearch::strandedBy(float tilesAhead, std::vector<LateSight>* out) const {
    const std::vector<Row> all = rows();
    // The rows across that only a dive passes.
    std::vector<Row> dived = rowsAcross();
    dived.erase(std::remove_if(dived.begin(), dived.end(),
                               [](const Row& d) {
                                   const auto [aboveFrom, aboveTo] = d.band(RiverBodies::Above);
                                   const auto [underFrom, underTo] = d.band(RiverBodies::Under);
                                   return aboveFrom > aboveTo || underFrom <= underTo;
                               }),
                dived.end());
    for (size_t r = 0; r < all.size(); ++r) {
        const auto [from, to] = all[r].band(RiverBodies::Surface);
        if (from > to) continue; // nothing to steer round
        // Where the fish, made to dive under a row before, may be under water when this one would show, the
        // view is nearer.
        float ahead = tilesAhead;
        const float seen = from + RiverSwim::FishRadius - tilesAhead;
        const float dive = RiverSwim::DiveFrames * speedAt(seen);
        for (const Row& d : dived) {
            const auto [diveFrom, diveTo] = d.band(RiverBodies::Surface);
            if (d.y < all[r].y && diveTo <= seen + 1 && diveFrom >= seen - dive)
                ahead = RiverSwim::tilesAheadDiving(tilesAhead);
        }
        const float seenFrom = from + RiverSwim::FishRadius - ahead;
        // Where the person first acts on it, or, on a view too near for that, where the fish meets it.
        const float actFrom = std::min(seenFrom + reactionTiles(seenFrom, true), from - RiverSwim::Margin);
        // Before it, the proof from every place at the foot asks for the same.
        if (actFrom <= 0) continue;
        // Wherever the fish may swim by then, having got past what came before...
        const Result reached = search(across(), 0, false, actFrom);
        if (!reached.passed || reached.swimming.empty()) continue;
        const float at = reached.blockedAt;
        const float past = to + RiverSwim::Margin + kStepTiles;
        const std::vector<float> onward = below(all[r].y, false).search(reached.swimming, at, true, past).ways;
        // ...it gets past the row too.
        const std::vector<float> through = below(all[r].y, true).search(onward, at, true, past).ways;
        for (float x : onward)
            if (!std::binary_search(through.begin(), through.end(), x)) {
                out->push_back({r > 0 ? all[r - 1].y : -1.f, all[r].y, at, seenFrom, x});
                break;
            }
    }
}
