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

// The path search over the generated maps as the game reads them: the banks from the bank grid, the
// obstacles from the spawner's records.
class GeneratedRiverPathTest : public GeneratedRiverTest {
protected:
    RiverPathSearch search(const Key& k, float metres) {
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
            for (const RiverBodies::Circle& c : RiverBodies::of(r.type)) obstacles.push_back({r.x, r.y, c});
        }
        return RiverPathSearch(water, obstacles, metres, speeds);
    }
    static bool inBand(const std::vector<float>& exits) {
        return std::any_of(exits.begin(), exits.end(), [](float x) { return x >= kBandLeft && x <= kBandRight; });
    }
    static std::string name(const Key& k) { return k.first + "/" + std::to_string(k.second); }
    static std::vector<float> band() {
        std::vector<float> xs;
        for (float x = kBandLeft; x <= kBandRight; x += 0.25f) xs.push_back(x);
        return xs;
    }
};

// From anywhere in the middle of the water at its foot, a steered fish gets through every layer at the
// speed the river has there at the farthest, and can reach the middle again at its top; a run's first
// pieces let it through from where it starts.
TEST_F(GeneratedRiverPathTest, EveryLayerLetsASteeredFishThrough) {
    int layers = 0;
    std::set<Key> firsts;
    for (const Script& s : scripts())
        for (size_t i = 0; i < 2 && i < s.stages.size(); ++i) firsts.insert(s.stages[i].begin(), s.stages[i].end());
    for (const auto& [key, m] : metres(kLoopMetres)) {
        SCOPED_TRACE(name(key));
        ++layers;
        const RiverPathSearch s = search(key, m.second);
        for (float x = kBandLeft; x <= kBandRight; x += 1.25f) {
            const RiverPathSearch::Result r = s.test({x}, 0);
            EXPECT_TRUE(r.passed) << "from " << x << ", stopped at " << r.blockedAt;
            EXPECT_TRUE(inBand(r.exits)) << "from " << x;
        }
        if (firsts.count(key)) {
            EXPECT_TRUE(s.test({kStartX}, kStartY).passed);
        }
    }
    EXPECT_GT(layers, 300);
}

// Whatever the stream draws next, the fish gets on: from every way out of a stage's candidates into every
// candidate of the stage after it, the loop's return included.
TEST_F(GeneratedRiverPathTest, EverySeamBetweenConsecutiveStagesLetsTheFishOn) {
    const std::map<Key, std::pair<float, float>> m = metres(kLoopMetres);
    std::map<Key, std::vector<float>> exits;
    const auto exitsOf = [&](const Key& k) -> const std::vector<float>& {
        auto it = exits.find(k);
        if (it == exits.end()) it = exits.emplace(k, search(k, m.at(k).second).test(band(), 0).exits).first;
        return it->second;
    };
    std::set<std::pair<Key, Key>> seams;
    for (const Script& s : scripts())
        for (size_t i = 0; i + 1 < s.stages.size() || (s.loop > 0 && i < s.stages.size()); ++i) {
            const auto& next = s.stages[i + 1 < s.stages.size() ? i + 1 : static_cast<size_t>(s.loop)];
            for (const Key& a : s.stages[i])
                for (const Key& b : next) seams.insert({a, b});
        }
    for (const auto& [a, b] : seams) {
        const std::vector<float>& out = exitsOf(a);
        ASSERT_FALSE(out.empty()) << name(a);
        EXPECT_TRUE(search(b, m.at(b).second).test(out, 0).passed) << name(a) << " then " << name(b);
    }
    EXPECT_GT(seams.size(), 1000u);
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
