#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "tests/game/level/GeneratedRiverSupport.h"
#include "tools/assetgen/RiverBodies.h"
#include "tools/assetgen/RiverPathSearch.h"
#include "tools/assetgen/RiverSwim.h"

namespace {

// The looped stages are played up to this distance: the river is then two and a half times as fast as at
// a run's start.
const float kLoopMetres = 2000.f;
// Where the pieces meet, and where a run's fish starts (tiles from the left and from the bottom).
const float kBandLeft = 15.f, kBandRight = 20.f;
const float kStartX = 1040.f / 64, kStartY = 400.f / 64;
// Tiles above her spawn point that the canoe's net may first come down at: she comes in from behind.
const float kCanoeComesIn = 2.5f;
// Tiles at the foot of a later part of her chase left out: the search starts a fish swimming there, but one
// may come in diving.
const float kChaseGoesOnFrom = 2.f;

// What the host's 640 x 960 screen shows of the river: 960 pixels at the world's base scale of 0.9, in HD
// tiles of 64 pixels, from where the camera looks at (7.5 % of the height from the bottom, a quarter while
// the canoe chases); the fish runs ten frames of the run's start speed ahead of the camera.
const float kScreenTiles = 960.f / (0.9f * 64.f);
const float kLookAtPlaying = 0.075f, kLookAtChased = 0.25f;
const float kFishAheadOfTheCamera = 10.f * 0.134f; // a run's start speed: 0.134 tiles a frame
// The river runs the same share of the view a frame on every phone: on the host's screen it runs this share
// of the tiles a frame that it runs on the tallest view (18 tiles), the search's.
const float kHostPace = kScreenTiles / 18.f;

// The path search over the generated maps as the game reads them: the banks from the bank grid, the
// obstacles from the spawner's records.
class GeneratedRiverPathTest : public GeneratedRiverTest {
protected:
    RiverPathSearch search(const Key& k, float metres, float pace = 1.f) {
        CollisionModel model(map(k.first), k.first);
        const int rows = static_cast<int>(model.getMapSize().height);
        std::vector<std::vector<RiverPathSearch::Span>> water(static_cast<size_t>(rows));
        for (int row = 0; row < rows; ++row)
            for (const auto& span : model.getSlice(row)->getAreas())
                water[static_cast<size_t>(rows - 1 - row)].push_back(
                    {static_cast<float>(span->getColBegin() + 1), static_cast<float>(span->getColEnd())});
        std::vector<RiverPathSearch::Obstacle> obstacles;
        std::vector<RiverPathSearch::SpeedChange> speeds;
        for (const Record& r : records(k.first, k.second)) {
            if (r.kind == SpawnObstacle::ST_SPEED)
                speeds.push_back({r.y, r.boost == Boost::BOOST_EXTRA_SPEED_UP ? 0.005f : -0.005f});
            if (r.kind != SpawnObstacle::ST_OBSTACLE) continue;
            // A boost on the way is taken: the river runs faster for a while.
            if (r.type == OBSTACLES_TYPES::OBSTACLES_BOOST) speeds.push_back({r.y, 0, true});
            for (const RiverBodies::Circle& c : RiverBodies::of(r.type)) obstacles.push_back({r.x, r.y, c});
        }
        return RiverPathSearch(water, obstacles, metres, speeds, pace);
    }
    static bool inBand(const std::vector<float>& exits) {
        return std::any_of(exits.begin(), exits.end(), [](float x) { return x >= kBandLeft && x <= kBandRight; });
    }
    static std::string name(const Key& k) { return k.first + "/" + std::to_string(k.second); }
    // The distances whose speeds a layer is swum at, from the least and the most at which a run meets it:
    // those two for the first character, and the most for the second, who is faster (to the loop's speed).
    static std::vector<float> speedsOf(const std::pair<float, float>& m) {
        return {m.first, m.second,
                std::max(m.second, std::min(kLoopMetres, RiverSwim::asFastAsTheSecondCharacter(m.second)))};
    }
    // The last is the nearest on the host's screen, where a jump or a dive covers the least river.
    enum Speed { Nearest, Farthest, SecondCharacter, NearestOnTheHost };
    RiverPathSearch searchAt(const Key& k, const std::pair<float, float>& m, int speed) {
        if (speed == NearestOnTheHost) return search(k, m.first, kHostPace);
        return search(k, speedsOf(m)[static_cast<size_t>(speed)]);
    }
    // Where the lowest obstacle of a type above a height stands in a layer, or -1.
    float lowest(const Key& k, int type, float above) {
        float y = -1;
        for (const Record& r : records(k.first, k.second))
            if (r.kind == SpawnObstacle::ST_OBSTACLE && r.type == type && r.y > above && (y < 0 || r.y < y)) y = r.y;
        return y;
    }
    // The stretch of each piece the canoe chases through: from her arrival, or from the foot of a piece that
    // follows one she did not leave, to where she is sent away.
    std::map<Key, std::pair<float, float>> chasedStretches() {
        std::map<Key, std::pair<float, float>> chased;
        for (const Script& s : scripts()) {
            bool on = false;
            for (const std::vector<Key>& stage : s.stages) {
                bool goesOn = false;
                for (const Key& k : stage) {
                    float from = on ? kChaseGoesOnFrom : -1.f, to = static_cast<float>(rowsOf(k.first));
                    const float comes = lowest(k, OBSTACLES_TYPES::OBSTACLES_PELINORA_CANOO, -1);
                    if (comes >= 0) from = comes + kCanoeComesIn;
                    // A leave point below her spawn sends away the chaser before her.
                    const float leaves = lowest(k, OBSTACLES_TYPES::OBSTACLES_PELINORA_LEAVE, comes);
                    if (leaves >= 0) to = leaves;
                    if (from < 0) continue;
                    chased[k] = {from, to};
                    goesOn = goesOn || to >= static_cast<float>(rowsOf(k.first));
                }
                on = goesOn;
            }
        }
        return chased;
    }
    static std::string speedName(int speed) {
        const char* const names[] = {"nearest", "farthest", "second character's farthest", "host screen's nearest"};
        return names[speed];
    }

    // What shows too late in every layer but the tutorial's, at each speed it is met at, in the view of the
    // host's screen at the layer's zoom.
    template <typename Report> void forEachLateSight(Report report) {
        const float zoomOf[] = {1.f, 1.2f, 1.3f, 1.6f, 0.85f, 0.8f, 0.7f}; // the view's presets, 1 to 7
        const std::map<Key, std::pair<float, float>> chased = chasedStretches();
        for (const auto& [key, m] : metres(kLoopMetres)) {
            if (name(key).rfind("tm_tutorial", 0) == 0) continue;
            float zoom = 1;
            for (const Record& r : records(key.first, key.second))
                if (r.kind == SpawnObstacle::ST_CAMERA_ZOOM && r.zoom >= 1 && r.zoom <= 7) zoom = zoomOf[r.zoom - 1];
            const float lookAt = chased.count(key) ? kLookAtChased : kLookAtPlaying;
            const float ahead = kScreenTiles * (1 - lookAt) / zoom - kFishAheadOfTheCamera;
            for (int speed = Nearest; speed <= NearestOnTheHost; ++speed)
                for (const RiverPathSearch::LateSight& l : searchAt(key, m, speed).seenTooLate(ahead))
                    report(name(key) + " at the " + speedName(speed) + " speed", l);
        }
    }

    // Follows every script's stages from the run's start, the places the fish can reach at the top of one
    // stage's candidates becoming the places it enters the next; every one of them must lead through.
    void expectEveryEntryLeadsThrough(const std::map<Key, std::pair<float, float>>& m, int speed) {
        std::map<Key, RiverPathSearch> searches;
        const auto searchOf = [&](const Key& k) -> const RiverPathSearch& {
            auto it = searches.find(k);
            if (it == searches.end())
                it = searches.emplace(k, searchAt(k, m.at(k), speed)).first;
            return it->second;
        };
        std::map<Key, std::set<float>> through;
        const auto leadsThrough = [&](const Key& k, float x) {
            auto it = through.find(k);
            if (it == through.end()) {
                const std::vector<float> ways = searchOf(k).run(RiverPathSearch::across(), 0).ways;
                it = through.emplace(k, std::set<float>(ways.begin(), ways.end())).first;
            }
            // An entry on the bank is slid to the water's edge first.
            return it->second.count(x) > 0 || searchOf(k).test({x}, 0).passed;
        };
        std::map<std::pair<Key, std::set<float>>, std::vector<float>> exits;
        const auto exitsOf = [&](const Key& k, const std::set<float>& from, bool first) {
            auto it = exits.find({k, from});
            if (it == exits.end()) {
                std::vector<float> out = searchOf(k).test({from.begin(), from.end()}, 0).exits;
                if (first) {
                    const std::vector<float> started = searchOf(k).test({kStartX}, kStartY).exits;
                    out.insert(out.end(), started.begin(), started.end());
                }
                it = exits.emplace(std::make_pair(k, from), out).first;
            }
            return it->second;
        };
        std::map<Key, std::string> failures;
        size_t checked = 0;
        for (const Script& s : scripts()) {
            const size_t n = s.stages.size(), loop = static_cast<size_t>(std::max(0, s.loop));
            std::vector<std::set<float>> entries(n);
            // Until the loop's return brings no new place to enter its first stage.
            for (size_t from = 0, pass = 0; pass < 8; ++pass) {
                const size_t loopEntries = entries[loop].size();
                for (size_t i = from; i < n; ++i)
                    for (const Key& k : s.stages[i])
                        for (float x : exitsOf(k, entries[i], i <= 1)) entries[i + 1 < n ? i + 1 : loop].insert(x);
                if (entries[loop].size() == loopEntries && pass > 0) break;
                from = loop;
            }
            for (size_t i = 0; i < n; ++i)
                for (const Key& k : s.stages[i])
                    for (float x : entries[i]) {
                        ++checked;
                        if (failures.count(k) || leadsThrough(k, x)) continue;
                        failures[k] = "script " + std::to_string(s.number) + " stage " + std::to_string(i) + ": from " +
                                      std::to_string(x) + " the way ends at " +
                                      std::to_string(searchOf(k).test({x}, 0).blockedAt);
                    }
        }
        for (const auto& [k, where] : failures)
            ADD_FAILURE() << name(k) << " at the " << speedName(speed) << " speed, " << where;
        EXPECT_GT(checked, 10000u);
    }
};

// From anywhere in the middle of the water at its foot, a steered fish gets through every layer at the
// speeds the river has there, nearest and farthest, and can reach the middle again at its top; a run's
// first pieces let it through from where it starts.
TEST_F(GeneratedRiverPathTest, EveryLayerLetsASteeredFishThrough) {
    int layers = 0;
    std::set<Key> firsts;
    for (const Script& s : scripts())
        for (size_t i = 0; i < 2 && i < s.stages.size(); ++i) firsts.insert(s.stages[i].begin(), s.stages[i].end());
    for (const auto& [key, m] : metres(kLoopMetres)) {
        ++layers;
        for (int speed = Nearest; speed <= NearestOnTheHost; ++speed) {
            SCOPED_TRACE(name(key) + " at the " + speedName(speed) + " speed");
            const RiverPathSearch s = searchAt(key, m, speed);
            for (float x = kBandLeft; x <= kBandRight; x += 1.25f) {
                const RiverPathSearch::Result r = s.test({x}, 0);
                EXPECT_TRUE(r.passed) << "from " << x << ", stopped at " << r.blockedAt;
                EXPECT_TRUE(inBand(r.exits)) << "from " << x;
            }
            if (firsts.count(key)) {
                EXPECT_TRUE(s.test({kStartX}, kStartY).passed);
            }
        }
    }
    EXPECT_GT(layers, 300);
}

// Whatever the stream draws next, the fish gets on and through it from wherever the piece before can leave
// it, at each speed a run meets it at: every place a fish can reach at the top of a stage's candidates
// (coming from every place it can reach at their foot, or from its start on a run's first pieces) leads
// through every candidate of the stage after, the loop's return included.
TEST_F(GeneratedRiverPathTest, EveryPieceLetsTheFishThroughFromWhereverThePieceBeforeLeftIt) {
    const std::map<Key, std::pair<float, float>> m = metres(kLoopMetres);
    for (int speed = Nearest; speed <= NearestOnTheHost; ++speed)
        expectEveryEntryLeadsThrough(m, speed);
}

// Where the canoe casts her net, only a fish under water (or ending its dive) escapes it: from a little
// above where she comes in until she is sent away, at every height of the river some way through is under
// water, at each speed a run meets the piece at.
TEST_F(GeneratedRiverPathTest, WhereTheCanoeCastsHerNetSomeWayThroughIsUnderWater) {
    const std::map<Key, std::pair<float, float>> m = metres(kLoopMetres);
    const std::map<Key, std::pair<float, float>> chased = chasedStretches();
    for (const auto& [key, stretch] : chased)
        for (int speed = Nearest; speed <= NearestOnTheHost; ++speed) {
            const RiverPathSearch::Result r = searchAt(key, m.at(key), speed).run(RiverPathSearch::across(), 0);
            for (float y : r.dry)
                if (y > stretch.first && y < stretch.second) {
                    ADD_FAILURE() << name(key) << " at the " << speedName(speed) << " speed: no way under water at "
                                  << y;
                    break;
                }
        }
    EXPECT_GT(chased.size(), 20u);
}

// Where only a jump or a dive passes a row across the water and the move the rows before leave (at first the
// one made at the row's last moment) would come down in a row after it (or meet it in the air or under
// water), a person can act on that row (a quarter of a second after it shows) by the time the fish must
// begin the move that passes them all (or lands short of it, for the next move), at each speed a run meets
// the layer at: the view is the layer's zoom, and the canoe, while she chases, keeps the fish higher up the
// screen. The tutorial's prompts say when to move instead.
TEST_F(GeneratedRiverPathTest, ARowThatAMoveWouldComeDownInIsOnTheScreenBeforeTheMoveMustBegin) {
    forEachLateSight([](const std::string& where, const RiverPathSearch::LateSight& l) {
        if (l.stranded < 0)
            ADD_FAILURE() << where << ": the row at " << l.second << " after the row at " << l.first << " shows from "
                          << l.seenFrom << ", the move must be begun at " << l.chosenAt;
    });
}

// Wherever a fish may swim by the time a person can act on a row that it must steer round, jump or dive
// (a quarter of a second after the row shows, in the nearer view under water where a row before makes it
// dive, and the fish's easing after its steering node), having got past every row before, it still gets
// through that row at a steady steer, with room to spare.
TEST_F(GeneratedRiverPathTest, ARowShowsInTimeToSteerToItsWayThroughFromWhereverTheFishMayBe) {
    forEachLateSight([](const std::string& where, const RiverPathSearch::LateSight& l) {
        if (l.stranded >= 0)
            ADD_FAILURE() << where << ": the row at " << l.second << " shows from " << l.seenFrom << "; at "
                          << l.chosenAt << " a fish at " << l.stranded << " can no longer get through it";
    });
}

// A fish that is never steered swims straight on from its start: on every piece a run begins with, a
// deadly obstacle at the surface stands in its way, a few seconds into the run.
TEST_F(GeneratedRiverPathTest, AFishNeverSteeredMeetsAnObstacleOnEveryFirstPiece) {
    for (const Script& s : scripts())
        for (const Key& k : s.stages[1]) {
            bool met = false;
            for (const Record& r : records(k.first, k.second))
                for (const RiverBodies::Circle& c : RiverBodies::of(r.kind == SpawnObstacle::ST_OBSTACLE ? r.type : -1))
                    met = met || ((c.heights & RiverBodies::Surface) && r.y > kStartY &&
                                  std::fabs(r.x + c.dx - kStartX) < c.radius + RiverSwim::FishRadius);
            EXPECT_TRUE(met) << "script " << s.number << " " << name(k);
        }
}

} // namespace
