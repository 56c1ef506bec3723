#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/MissionBase.h"
#include "game/missions/MissionContainer.h"
#include "game/missions/MissionContainerDef.h"
#include "game/missions/MissionDef.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasBoosterInfo.h"
#include "game/xmas/XmasDayDef.h"
#include "game/xmas/XmasDef.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/missions/RiverSurvey.h"
#include "tests/game/missions/RiverWalk.h"
#include "tests/support/LiveSingletons.h"

// Every goal of the normal game and of the advent days can be met in one run on the river its script draws.
//
// One run is 2000 m at most: about three minutes at the river's pace, past the middle of the swim goals
// (600 to 3000 m). A goal that asks more of the river than that, or that its checkpoint's river never
// offers, fails with its text and where it is played. The river of a run is the script's stages in order,
// each giving what all of its candidates give (RiverWalk); the fish is the one of RiverYield.
namespace {

const float kRunMetres = 2000.f;
const int kLastRank = 8;
const int kAdventDays = 25;
const int kFirstAdventScript = 14;

// What a goal needs of the river, by mission type, as the mission events count them.
enum class Need {
    Nothing,       // jumps, dives, banks, shop visits, staying clear of stars: any run of the river serves
    Metres,        // a run that long
    Stars,         // star value in one run (an orange star is worth ten at least)
    StarsAnyRuns,  // star value that adds up over runs: the river must hold stars at all
    Oranges,
    Combo,
    Destroyed,     // obstacles smashed with the destructive power-up
    Rockets,
    Shields,
    Superstars,
    Magnets,
    DieByRock,
    DieByFire,
    DieByBridge,
    DieByPiranha,
    DieByNet,
    DieBefore,     // any death before the distance given
    DieWithout,    // any death without a jump or a dive in the run
};

struct TypeNeed {
    int first;
    int last;
    Need need;
    int metres; // for the goals that name a distance of their own
};

const TypeNeed kNeeds[] = {
    {18, 18, Need::StarsAnyRuns, 0}, {19, 23, Need::Stars, 0}, {24, 30, Need::StarsAnyRuns, 0},
    {31, 36, Need::Nothing, 0},      {37, 42, Need::Oranges, 0}, {43, 48, Need::Combo, 0},
    {49, 55, Need::Metres, 0},       {56, 90, Need::Nothing, 0}, {152, 152, Need::Nothing, 0},
    {153, 153, Need::Destroyed, 0},
    // Advent rows.
    {99, 99, Need::DieByPiranha, 0}, {100, 100, Need::DieByBridge, 0}, {101, 101, Need::DieByRock, 0},
    {103, 103, Need::DieByFire, 0},  {104, 104, Need::DieByNet, 0},     {105, 106, Need::DieWithout, 0},
    {111, 111, Need::Metres, 0},     {112, 112, Need::Oranges, 0},      {113, 113, Need::DieBefore, 600},
    {114, 114, Need::Stars, 0},      {115, 115, Need::Nothing, 0},      {116, 116, Need::Metres, 0},
    {117, 117, Need::Superstars, 0}, {118, 120, Need::Metres, 0},       {121, 121, Need::Combo, 0},
    {122, 122, Need::Oranges, 0},    {123, 123, Need::DieBefore, 800},  {124, 124, Need::Shields, 0},
    {125, 125, Need::Oranges, 0},    {126, 126, Need::Metres, 0},       {127, 127, Need::Rockets, 0},
    {128, 128, Need::Combo, 0},      {129, 130, Need::Metres, 0},       {131, 131, Need::Stars, 0},
    {132, 132, Need::Metres, 0},     {133, 134, Need::Nothing, 0},      {135, 135, Need::Superstars, 0},
    {136, 136, Need::Shields, 0},
    {137, 137, Need::Stars, 0},      {138, 138, Need::Nothing, 0},      {139, 139, Need::Oranges, 0},
    {140, 140, Need::Metres, 0},     {141, 141, Need::Stars, 0},        {142, 142, Need::Superstars, 0},
    {143, 143, Need::Metres, 0},     {144, 144, Need::Nothing, 0},      {145, 145, Need::Magnets, 0},
    {146, 146, Need::Stars, 0},      {147, 147, Need::Combo, 0},        {148, 148, Need::Metres, 0},
    {149, 149, Need::DieBefore, 800}, {150, 151, Need::Nothing, 0},
};

const TypeNeed* needOf(int type) {
    for (const TypeNeed& n : kNeeds)
        if (type >= n.first && type <= n.last) return &n;
    return nullptr;
}

bool isDeath(Need n) { return n >= Need::DieByRock; }

// What the player brings to the river: the advent day's boosters that unlock power-up points, whether the
// day forbids jumps and dives, and the character (the second one survives its first death of a run).
struct Player {
    std::set<int> boosters;
    bool jumpsOrDives = true;
    TOVIKTYPE::TYPE character = TOVIKTYPE::TOVIK;
    int deathsToEnd() const { return character == TOVIKTYPE::DAROR ? 2 : 1; }
};

// What a stretch's yield adds to a need; 0 for the needs that are no count.
int countOf(Need need, const RiverYield& y, const Player& p) {
    const auto unlocked = [&](BOOSTER::TYPE b, RiverYield::Count c) { return p.boosters.count(b) ? y.counts[c] : 0; };
    switch (need) {
    case Need::Stars: return p.jumpsOrDives ? y.stars : y.surfaceStars;
    case Need::StarsAnyRuns: return y.stars > 0 ? 1 : 0;
    case Need::Oranges: return y.oranges;
    case Need::Destroyed: return y.counts[RiverYield::DestroyedByGlove];
    case Need::Rockets: return unlocked(BOOSTER::POWERUP_ROCKET, RiverYield::AdventRockets);
    case Need::Shields: return unlocked(BOOSTER::POWERUP_SHIELD, RiverYield::AdventShields);
    case Need::Superstars: return unlocked(BOOSTER::POWERUP_SUPERSTAR, RiverYield::AdventSuperstars);
    case Need::Magnets:
        return y.counts[RiverYield::FixedMagnets] + unlocked(BOOSTER::POWERUP_MAGNET, RiverYield::AdventMagnets);
    case Need::DieByRock: return y.counts[RiverYield::RockDeaths];
    case Need::DieByFire: return y.counts[RiverYield::FireDeaths];
    case Need::DieByBridge: return y.counts[RiverYield::BridgeDeaths];
    case Need::DieByPiranha: return y.counts[RiverYield::PiranhaDeaths];
    case Need::DieByNet: return y.counts[RiverYield::NetDeaths];
    case Need::DieBefore:
    case Need::DieWithout: {
        int any = 0;
        for (RiverYield::Count c : {RiverYield::RockDeaths, RiverYield::LogDeaths, RiverYield::FireDeaths,
                                    RiverYield::BridgeDeaths, RiverYield::PiranhaDeaths, RiverYield::NetDeaths})
            any += y.counts[c];
        return any;
    }
    default: return 0;
    }
}

const char* whatOf(Need need) {
    switch (need) {
    case Need::Stars: return "stars on one path";
    case Need::StarsAnyRuns: return "stars at all";
    case Need::Oranges: return "orange stars on one path";
    case Need::Combo: return "stars in the longest combo of a piece";
    case Need::Destroyed: return "obstacles a destructive power-up (step 1) taken at a point can smash";
    case Need::Rockets: return "rocket points the day's boosters unlock";
    case Need::Shields: return "shield points the day's boosters unlock";
    case Need::Superstars: return "superstar points the day's boosters unlock";
    case Need::Magnets: return "magnet points (fixed, or unlocked by the day's boosters)";
    case Need::DieByRock: return "rocks";
    case Need::DieByFire: return "burning logs";
    case Need::DieByBridge: return "bridges";
    case Need::DieByPiranha: return "piranhas";
    case Need::DieByNet: return "chaser encounters";
    default: return "deadly obstacles";
    }
}

// The distance at which a goal is met on the walk, NAN when never within the limit; `from` is where the
// run's other goals are met, after which a death must come.
float metAt(Need need, int target, const RiverWalk& walk, const Player& player, float limit, float from,
            int* most) {
    *most = 0;
    if (need == Need::Nothing) return 0.f;
    if (need == Need::Metres) return target <= limit ? static_cast<float>(target) : NAN;
    if (need == Need::StarsAnyRuns) target = 1;
    int sum = 0, killers = 0;
    for (const RiverWalk::Stretch& s : walk.stretches()) {
        if (s.toMetres > limit) break;
        if (isDeath(need)) {
            killers += countOf(Need::DieBefore, s.yield, player);
            const int here = countOf(need, s.yield, player);
            if (s.toMetres >= from && here > 0 && killers >= player.deathsToEnd()) return s.toMetres;
            *most += here;
            continue;
        }
        if (need == Need::Combo) {
            *most = std::max(*most, s.yield.longestCombo);
            if (*most >= target) return s.toMetres;
            continue;
        }
        sum += countOf(need, s.yield, player);
        *most = sum;
        if (sum >= target) return s.toMetres;
    }
    return NAN;
}

// Whatever the tables and the speed brought up, newest first.
void LiveSingletonsSweep() {
    while (!LiveSingletons::entries().empty()) {
        const LiveSingletons::Entry last = LiveSingletons::entries().back();
        last.destroy(last.instance);
    }
}

std::string goalText(const MissionBase& m) {
    std::string text = m.getMissionText1() != "text1" ? m.getMissionText1() : m.getMissionTitle();
    if (m.getMissionText1() == "text1") text += " " + std::to_string(m.getTarget()) + " " + m.getMissionShortTxt();
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return "\"" + text + "\" (type " + std::to_string(m.getMissionEventIdx()) + ", target " +
           std::to_string(m.getTarget()) + ")";
}

class WinnableGoalsTest : public LevelTest {
protected:
    void SetUp() override { eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR); }
    void TearDown() override {
        survey.reset();
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        LevelTest::TearDown();
        LiveSingletonsSweep();
    }

    static std::unique_ptr<MissionBase> mission(int type) {
        return std::unique_ptr<MissionBase>(MissionDef::I()->createMission(static_cast<MissionDef::MISSION_TYPE>(type)));
    }

    // Every (goal, rank) at which the playing list hands a goal out to a player who completes the goals in
    // the order they came, through two passes of the whole ladder.
    static std::vector<std::pair<int, int>> goalsByRank() {
        std::unique_ptr<MissionContainer> list(MissionContainerDef::I()->createMissionContainer(CONTAINER_PLAY));
        const std::vector<MissionDef::MISSION_TYPE>& entries = list->getEntries();
        std::vector<std::pair<int, int>> drawn;
        std::deque<int> slots;
        std::set<int> done;
        for (int pass = 0; pass < 2; ++pass) {
            size_t next = 0;
            int rank = 0, medals = 0;
            done.clear();
            while (rank <= kLastRank) {
                while (slots.size() < 3 && next < entries.size()) {
                    const int t = entries[next++];
                    if (done.count(t) || std::find(slots.begin(), slots.end(), t) != slots.end()) continue;
                    slots.push_back(t);
                    if (std::find(drawn.begin(), drawn.end(), std::make_pair(t, rank)) == drawn.end())
                        drawn.push_back({t, rank});
                }
                if (slots.empty()) break;
                done.insert(slots.front());
                medals += mission(slots.front())->getStars();
                slots.pop_front();
                const auto cp = static_cast<EnvironmentCheckpointDef::CHECKPOINT>(rank);
                if (medals >= CheckpointMissionContainerDef::I()->getNumStarsToAccomplishCheckpoint(cp)) {
                    medals = 0;
                    ++rank;
                }
            }
        }
        return drawn;
    }

    const RiverWalk& walkOf(int checkpoint, TOVIKTYPE::TYPE character) {
        const auto key = std::make_pair(checkpoint, character);
        auto found = walks.find(key);
        if (found == walks.end())
            found = walks.emplace(key, RiverWalk(survey->script(checkpoint), kRunMetres, character)).first;
        return found->second;
    }

    std::unique_ptr<RiverSurvey> survey = std::make_unique<RiverSurvey>();
    std::map<std::pair<int, TOVIKTYPE::TYPE>, RiverWalk> walks;
};

TEST_F(WinnableGoalsTest, EveryGoalOfTheNormalGameCanBeMetOnTheRiverOfItsRank) {
    for (const auto& [type, rank] : goalsByRank()) {
        const std::unique_ptr<MissionBase> m = mission(type);
        ASSERT_TRUE(m) << type;
        const TypeNeed* need = needOf(type);
        ASSERT_NE(need, nullptr) << type;
        int most = 0;
        // A swim goal makes its own run as long as it asks.
        const float limit = std::max(kRunMetres, static_cast<float>(m->getTarget()));
        const float at = metAt(need->need, m->getTarget(), walkOf(rank, TOVIKTYPE::TOVIK), Player(), limit, 0.f, &most);
        EXPECT_FALSE(std::isnan(at)) << "rank " << rank + 1 << " (checkpoint " << rank << "): " << goalText(*m)
                                     << ": " << most << " " << whatOf(need->need) << " within "
                                     << static_cast<int>(kRunMetres) << " m";
    }
}

TEST_F(WinnableGoalsTest, EveryAdventDayCanBeWonInOneRun) {
    for (int day = 0; day < kAdventDays; ++day) {
        const XmasDayDef* def = XmasDef::I()->getDayDef(static_cast<XMAS_DAY::type>(day));
        ASSERT_NE(def, nullptr) << day;
        Player player;
        player.character = def->getCharacterType();
        for (int slot = 0; slot < 3; ++slot)
            player.boosters.insert(
                const_cast<XmasDayDef*>(def)->getBoosterInfo(static_cast<BOOSTER_SLOT::TYPE>(slot))->getType());
        float limit = kRunMetres;
        std::vector<std::pair<std::unique_ptr<MissionBase>, Need>> goals;
        for (int slot = 0; slot < 3; ++slot) {
            std::unique_ptr<MissionBase> m = mission(def->getMission(slot));
            ASSERT_TRUE(m) << day << " " << slot;
            const TypeNeed* need = needOf(m->getMissionEventIdx());
            ASSERT_NE(need, nullptr) << m->getMissionEventIdx();
            if (need->need == Need::DieBefore) limit = std::min(limit, static_cast<float>(need->metres));
            if (need->need == Need::DieWithout) player.jumpsOrDives = false;
            goals.emplace_back(std::move(m), need->need);
        }
        const RiverWalk& walk = walkOf(kFirstAdventScript + day, player.character);
        const std::string where = "advent day " + std::to_string(day + 1) + " \"" + def->getTitleA() + "\"";
        // The goals that count come first; a death ends the run, so it must come after them.
        float others = 0.f;
        for (const auto& [m, need] : goals) {
            if (isDeath(need)) continue;
            int most = 0;
            const float at = metAt(need, m->getTarget(), walk, player, limit, 0.f, &most);
            EXPECT_FALSE(std::isnan(at)) << where << ": " << goalText(*m) << ": " << most << " " << whatOf(need)
                                         << " within " << static_cast<int>(limit) << " m";
            if (!std::isnan(at)) others = std::max(others, at);
        }
        for (const auto& [m, need] : goals) {
            if (!isDeath(need)) continue;
            int most = 0;
            const float at = metAt(need, 1, walk, player, limit, others, &most);
            EXPECT_FALSE(std::isnan(at)) << where << ": " << goalText(*m) << ": no " << whatOf(need)
                                         << (player.deathsToEnd() > 1 ? " (as the second death of the run)" : "")
                                         << " between "
                                         << static_cast<int>(others) << " m, where the day's other goals are met, and "
                                         << static_cast<int>(limit) << " m (" << most << " before)";
        }
    }
}

} // namespace

namespace {

// A line of stars up the middle of a piece, `gap` tiles apart, the `orange`-th one orange.
RiverSurvey::Piece lineOfStars(int stars, float gap, int orange = -1) {
    RiverSurvey::Piece piece{"line", 1, 60.f, {}};
    for (int k = 0; k < stars; ++k)
        piece.things.push_back({17.5f, 2.f + k * gap,
                                k == orange ? OBSTACLES_TYPES::OBSTACLES_STAR_ORANGE : OBSTACLES_TYPES::OBSTACLES_STAR,
                                true, 0.f});
    return piece;
}

// At the start's pace (0.124 tile a frame) a combo reaches 3.8 tiles up the river; at 2000 m about 8.
TEST(RiverYieldTest, AComboEndsWhereTheNextStarIsBeyondTheComboTime) {
    const float start = RiverWalk::tilesPerFrameAt(0, TOVIKTYPE::TOVIK);
    const float later = RiverWalk::tilesPerFrameAt(2000, TOVIKTYPE::TOVIK);
    EXPECT_NEAR(start, 0.124f, 0.002f);
    EXPECT_GT(later, 2 * start);
    EXPECT_EQ(RiverYield::ofPiece(lineOfStars(12, 3.5f), start).longestCombo, 12);
    EXPECT_EQ(RiverYield::ofPiece(lineOfStars(12, 4.5f), start).longestCombo, 1);
    EXPECT_EQ(RiverYield::ofPiece(lineOfStars(12, 4.5f), later).longestCombo, 12);
    LiveSingletonsSweep();
}

TEST(RiverYieldTest, AStarTooFarAcrossForTheSteeringIsNotOnThePath) {
    const float pace = RiverWalk::tilesPerFrameAt(0, TOVIKTYPE::TOVIK);
    RiverSurvey::Piece piece = lineOfStars(3, 1.f, 1);
    // One tile up the river the fish gets 0.75 x 8 tiles across: a star 9 tiles aside is out of reach.
    piece.things[1].x += 9.f;
    const RiverYield yield = RiverYield::ofPiece(piece, pace);
    EXPECT_EQ(yield.stars, 10);   // the orange one alone, or the two plain ones: the orange weighs more
    EXPECT_EQ(yield.oranges, 1);
    EXPECT_EQ(yield.longestCombo, 2);
    EXPECT_EQ(RiverYield::least({yield, RiverYield::ofPiece(lineOfStars(3, 1.f), pace)}).oranges, 0);
    LiveSingletonsSweep();
}

} // namespace

namespace {

// A death ends the run: its killer must come after the run's other goals, and the second character's run
// ends only at her second death. Stage 1 holds a rock and a chaser; the loop stage after it a rock alone.
TEST(WinnableGoalModelTest, ADeathGoalNeedsItsKillerAfterTheOtherGoals) {
    const RiverSurvey::Piece chaser{"a", 1, 40.f,
                                    {{17.f, 10.f, OBSTACLES_TYPES::OBSTACLES_ROCK, true, 0.f},
                                     {17.f, 20.f, OBSTACLES_TYPES::OBSTACLES_PELINORA_CANOO, true, 0.f}}};
    const RiverSurvey::Piece rock{"b", 1, 40.f, {{17.f, 10.f, OBSTACLES_TYPES::OBSTACLES_ROCK, true, 0.f}}};
    const RiverSurvey::Script script{{{"first", {&chaser}}, {"loop", {&rock}}}, 1};
    const RiverWalk walk(script, kRunMetres, TOVIKTYPE::TOVIK);
    const float firstEnd = 40.f * RiverWalk::kMetresPerTileTimes100 / 100.f;
    Player fish;
    int most = 0;
    EXPECT_FLOAT_EQ(metAt(Need::DieByNet, 1, walk, fish, kRunMetres, 0.f, &most), firstEnd);
    EXPECT_TRUE(std::isnan(metAt(Need::DieByNet, 1, walk, fish, kRunMetres, firstEnd + 1, &most)));
    EXPECT_EQ(most, 1);
    EXPECT_FLOAT_EQ(metAt(Need::DieByRock, 1, walk, fish, kRunMetres, firstEnd + 1, &most), 2 * firstEnd);
    EXPECT_TRUE(std::isnan(metAt(Need::DieBefore, 1, walk, fish, firstEnd, firstEnd + 1, &most)));
    Player second;
    second.character = TOVIKTYPE::DAROR;
    // Her first death (the rock) is spared; the canoe in the same piece then ends the run.
    EXPECT_FLOAT_EQ(metAt(Need::DieByNet, 1, walk, second, kRunMetres, 0.f, &most), firstEnd);
    const RiverSurvey::Script lone{{{"first", {&rock}}, {"loop", {&chaser}}}, 1};
    EXPECT_FLOAT_EQ(metAt(Need::DieByRock, 1, RiverWalk(lone, kRunMetres, TOVIKTYPE::DAROR), second, kRunMetres, 0.f,
                          &most),
                    2 * firstEnd);
    LiveSingletonsSweep();
}

} // namespace
