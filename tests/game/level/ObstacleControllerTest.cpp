/*
 * Drives the obstacle controller with a test obstacle kind and probes for the fish, the boosters,
 * modal messages and mission events. Requests to create pass through the controller's filters, and
 * what gets through is kept in creation order, updated in phases and finally destroyed. The tests
 * read the results from the obstacles' counters and shared journal, from the probes' notices and
 * from the warning icons. The controller is not handed the probes, so they have to exist before
 * the call that consults them.
 */
#include "game/level/ObstacleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/UtilityController.h"
#include "game/level/ObstaclesWarning.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/SeasonController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/menus/EntityTutorialArrow.h"
#include "game/menus/EntityTutorialSwipeToJump.h"
#include "game/menus/EntityTutorialTilt.h"
#include "game/menus/EntityTutorialYouAreReady.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/InfoCollector.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/Entity.h"
#include "game/run/EntityController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/level/ObstacleTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MissionEventRecorder.h"
#include "tests/support/QuietModalMessage.h"

namespace {

using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;

// Where the fish is, what it runs and how it answers a warning; and what it was told.
class FishProbe : public TovikController {
public:
    FishProbe() : TovikController(WithoutCharacter()) {}
    eng::Point getTovikPos() const override { return pos; }
    // States can be added but not taken away, so a test that needs a different state makes a new
    // probe.
    bool isSpecialPowerupActive(SC::type t) const override {
        return std::find(specialCases.begin(), specialCases.end(), t) != specialCases.end();
    }
    void ntf_spitefull_stuff_from_behind() override { notices.push_back("ntf_spitefull_stuff_from_behind"); }
    // The notice is recorded before the answer is given, so a refused warning counts as well.
    bool ntf_warning_in_front() override {
        notices.push_back("ntf_warning_in_front");
        return warningAnswer;
    }

    void stand(eng::Point p) { pos = p; }
    void run(SC::type t) { specialCases.push_back(t); }
    void answerWarnings(bool yes) { warningAnswer = yes; }
    int told(const std::string& notice) const {
        int n = 0;
        // The comparison adds 1 for each notice with exactly this text.
        for (const std::string& s : notices) n += s == notice;
        return n;
    }

private:
    eng::Point pos;
    std::vector<SC::type> specialCases;
    std::vector<std::string> notices;
    // Warnings are refused until a test says otherwise.
    bool warningAnswer = false;
};


class BoosterProbe : public XmasBoosterController {
public:
    // Writes straight into the inherited list. Boosters add up, so a test that needs a clean set
    // makes a new probe.
    void give(BOOSTER::TYPE b) { activeBoosters.push_back(b); }
};

// The log joins the method name and the message without a space, and the two literals together
// form that one text.
const char* const kNoChaser = "ObstacleController::hack_tell_pelinora_to_go_awayPELINORA WAS NOT FOUND - PROBLEM IS "
                              "PROBABLY IN LEVEL DESIGN TILE MAP FILE";

// A 320 x 480 screen, the world's origin at (160, 36) on it, the screen-space obstacle sheet
// loaded, and the test kind built for every type the factory lets through.
class ObstacleControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
        World::I();
        root = new eng::Node();
        // The sheet has to be there before any obstacle is created, because the warning icons take
        // their frames and texture from it.
        TextureSheet_obstacles::I()->createAndAttachSheet(TextureSheet_obstacles::SHEET_SCREENSPACE, root);
        controller = new TestKindController();
        fish = new FishProbe();
        modal = new ModalTypeProbe();
        boosters = new BoosterProbe();
        missionEvents = new MissionEventRecorder();
    }
    void TearDown() override {
        // The controller goes first, while the probes and the warnings that its obstacles may
        // still refer to are alive.
        delete controller;
        delete fish;
        delete modal;
        delete boosters;
        delete ObstaclesWarnings::existing();
        delete TextureSheet_obstacles::existing();
        delete OnlyOneInstanceController::existing();
        delete InfoCollector::existing();
        delete missionEvents;
        delete EntityController::existing();
        delete SphereCollisionController::existing();
        delete SlowDevicePerformanceCtrl::existing();
        delete XmasController::existing();
        delete SeasonController::existing();
        delete World::existing();
        // Engine nodes are given up with release instead of delete, and only after the sheet
        // singleton attached to the root is gone.
        root->release();
        layer->release();
        delete Globals::I();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        EngineFixture::TearDown();
    }

    // Returns the new obstacle, or null if the controller kept nothing. New obstacles go to the
    // end of the list, so the count before the request is the index of the new one.
    TestObstacle* create(OT::OBSTACLES_TYPE type, eng::Point p = eng::Point()) {
        const int before = controller->getNumberOfObstacles();
        controller->request_create(type, p);
        return controller->getNumberOfObstacles() > before ? controller->at(before) : nullptr;
    }
    int count(const std::string& event) const { return missionEvents->count(event); }

    eng::Layer* layer = nullptr;
    eng::Node* root = nullptr;
    TestKindController* controller = nullptr;
    FishProbe* fish = nullptr;
    ModalTypeProbe* modal = nullptr;
    BoosterProbe* boosters = nullptr;
    MissionEventRecorder* missionEvents = nullptr;
};

TEST_F(ObstacleControllerTest, ANewObjectGetsItsTypeAndPointAndIsKeptInCreationOrder) {
    TestObstacle* rock = create(OT::OBSTACLES_ROCK, eng::Point(10, 20));
    TestObstacle* star = create(OT::OBSTACLES_STAR, eng::Point(30, 40));
    ASSERT_TRUE(rock && star);
    EXPECT_EQ(rock->getType(), OT::OBSTACLES_ROCK);
    EXPECT_EQ(rock->pos, eng::Point(10, 20));
    EXPECT_EQ(controller->getObstacle(1), star);
    EXPECT_TRUE(rock->collidable);
    // Types outside the table are ignored.
    EXPECT_EQ(create(static_cast<OT::OBSTACLES_TYPE>(-1)), nullptr);
    EXPECT_EQ(create(static_cast<OT::OBSTACLES_TYPE>(63)), nullptr);

    controller->request_disable_collision_with_killing_obstacles();
    EXPECT_FALSE(controller->IsCollisionWithKillingObstaclesEnabled());
    EXPECT_FALSE(rock->collidable);
    // Created while collisions are off: the switch must hold for later obstacles as well as for
    // those already there.
    TestObstacle* log = create(OT::OBSTACLES_LOG_BIG);
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->collidable);
    controller->request_enable_collision_with_killing_obstacles();
    EXPECT_TRUE(rock->collidable && star->collidable && log->collidable);
}

TEST_F(ObstacleControllerTest, ASlowDeviceGoesWithoutWavesAndPlants) {
    // Nothing here sets a frame rate, so the test rests on the controller reporting a slow device
    // from the start. If it did not, the refusals below would have another cause.
    ASSERT_TRUE(SlowDevicePerformanceCtrl::I()->isFpsLow());
    for (int t : {31, 32, 33, 50, 53, 56}) EXPECT_EQ(create(static_cast<OT::OBSTACLES_TYPE>(t)), nullptr) << t;
    // A sign still gets through, so the refusal depends on the kind and not on the slow device
    // alone.
    EXPECT_NE(create(OT::OBSTACLES_SIGN_1), nullptr);
}

TEST_F(ObstacleControllerTest, AChaserAppearsOnlyWithoutAnotherAndOutsideTheStatesThatForbidIt) {
    EXPECT_TRUE(controller->readyToSpawnPelinora());
    // Only this notice marks a chaser as present. The test kind does not send it, which is why the
    // canoe created below does not block the states checked after it.
    OnlyOneInstanceController::I()->ntf_pelinora_created();
    EXPECT_FALSE(controller->readyToSpawnPelinora());
    for (int t : {13, 14, 15}) EXPECT_EQ(create(static_cast<OT::OBSTACLES_TYPE>(t)), nullptr) << t;
    OnlyOneInstanceController::I()->ntf_pelinora_deleted();
    EXPECT_NE(create(OT::OBSTACLES_PELINORA_CANOO), nullptr);

    const struct {
        SC::type state;
        bool ready;
    } states[] = {{SC::SC_DESTRUCTIVE, false}, {SC::SC_HEADSTART, false}, {SC::SC_HEADSTART_MEGA, false},
                  {SC::SC_ROCKET, true},       {SC::SC_SHIELD, true},     {SC::SC_BOOST, true}};
    for (const auto& s : states) {
        // A fresh fish for each state, so that a forbidding state from an earlier row cannot
        // decide a later one.
        delete fish;
        fish = new FishProbe();
        fish->run(s.state);
        EXPECT_EQ(controller->readyToSpawnPelinora(), s.ready) << s.state;
    }
}

TEST_F(ObstacleControllerTest, AnAdventPowerupNeedsItsBoosterAndComesAsThePlainPowerup) {
    const struct {
        OT::OBSTACLES_TYPE type;
        BOOSTER::TYPE booster;
        OT::OBSTACLES_TYPE created;
    } rows[] = {{OT::OBSTACLES_XMAS_POWERUP_ROCKET, BOOSTER::POWERUP_ROCKET, OT::OBSTACLES_POWERUP_ROCKET},
                {OT::OBSTACLES_XMAS_POWERUP_SHIELD, BOOSTER::POWERUP_SHIELD, OT::OBSTACLES_POWERUP_SHIELD},
                {OT::OBSTACLES_XMAS_POWERUP_MAGNET, BOOSTER::POWERUP_MAGNET, OT::OBSTACLES_POWERUP_MAGNET},
                {OT::OBSTACLES_XMAS_POWERUP_SUPERSTAR, BOOSTER::POWERUP_SUPERSTAR, OT::OBSTACLES_POWERUP_SUPERSTAR}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        delete boosters;
        boosters = new BoosterProbe();
        // All boosters but the needed one are active, so a check for just any booster would fail
        // here.
        for (int b = 0; b < BOOSTER::NUM_BOOSTERS; ++b)
            if (b != row.booster) boosters->give(static_cast<BOOSTER::TYPE>(b));
        XmasController::I()->setActive(true);
        EXPECT_FALSE(controller->readyToSpawnPowerupXmas(row.type));
        EXPECT_EQ(create(row.type), nullptr);

        boosters->give(row.booster);
        // Now the booster is there but the season is off: both conditions have to hold together.
        XmasController::I()->setActive(false);
        EXPECT_FALSE(controller->readyToSpawnPowerupXmas(row.type));
        EXPECT_EQ(create(row.type), nullptr);

        XmasController::I()->setActive(true);
        EXPECT_TRUE(controller->readyToSpawnPowerupXmas(row.type));
        TestObstacle* powerup = create(row.type);
        ASSERT_NE(powerup, nullptr);
        EXPECT_EQ(powerup->getType(), row.created);
        // The plain type is not an advent powerup and is refused by this check even with booster
        // and season active.
        EXPECT_FALSE(controller->readyToSpawnPowerupXmas(row.created));
    }
}

// A template gives one function per prompt class, all of the same signature, so they can stand in
// one array. The cast yields null for another class, which makes the result false.
template <class Prompt>
bool is(Entity* e) {
    return dynamic_cast<Prompt*>(e) != nullptr;
}

// Each point adds one entity and no obstacle. For type 59 that makes three entities, with the
// newest at index 2, which is also its place in the table.
TEST_F(ObstacleControllerTest, TutorialPointsShowTheirPromptsAndKeepNothing) {
    // Swipe to jump, jump arrow, swipe to dive, dive arrow, tilt, ready.
    bool (*const prompts[])(Entity*) = {is<EntityTutorialSwipeToJump>, is<EntityTutorialArrow>,
                                         is<EntityTutorialSwipeToJump>, is<EntityTutorialArrow>,
                                         is<EntityTutorialTilt>,        is<EntityTutorialYouAreReady>};
    for (int t = 57; t <= 62; ++t) {
        EXPECT_EQ(create(static_cast<OT::OBSTACLES_TYPE>(t)), nullptr);
        ASSERT_EQ(EntityController::I()->getNumberOfEntities(), t - 56);
        EXPECT_TRUE(prompts[t - 57](EntityController::I()->getEntityAtIndex(t - 57))) << t;
    }
}

TEST_F(ObstacleControllerTest, TheHeadStartAndTheLeavePointSendEveryChaserAway) {
    LogCapture log;
    // This one is kept as an obstacle, while the leave point below does its work and leaves
    // nothing behind. With no chaser present both report that none was found.
    TestObstacle* headstart = create(OT::OBSTACLES_PELINORA_HEADSTART);
    EXPECT_NE(headstart, nullptr);
    EXPECT_TRUE(log.contains(kNoChaser));
    log.clear();
    EXPECT_EQ(create(OT::OBSTACLES_PELINORA_LEAVE), nullptr);
    EXPECT_TRUE(log.contains(kNoChaser));

    log.clear();
    TestObstacle* canoe = create(OT::OBSTACLES_PELINORA_CANOO);
    // A second chaser can be created beside the first because the test kind does not announce
    // itself to OnlyOneInstanceController.
    TestObstacle* runner = create(OT::OBSTACLES_PELINORA_RUN_2);
    ASSERT_TRUE(canoe && runner);
    // The journal is shared by all test obstacles, so it is emptied just before the step under
    // test.
    TestObstacle::journal.clear();
    EXPECT_EQ(create(OT::OBSTACLES_PELINORA_LEAVE), nullptr);
    EXPECT_EQ(TestObstacle::journal, (std::vector<std::string>{canoe->name() + " goes", runner->name() + " goes"}));
    // The fish is told once for each chaser sent away.
    EXPECT_EQ(fish->told("ntf_spitefull_stuff_from_behind"), 2);
    EXPECT_FALSE(log.contains(kNoChaser));
    // The head start object, the canoe and the runner: being sent away does not remove a chaser
    // from the list at once.
    EXPECT_EQ(controller->getNumberOfObstacles(), 3);
}

TEST_F(ObstacleControllerTest, TheRemovalPassDeletesNeighboursThatAreReadyAndAsksEveryObjectOnce) {
    TestObstacle* objects[4];
    for (TestObstacle*& o : objects) o = create(OT::OBSTACLES_STAR);
    // Two neighbours are chosen because removing index 1 moves the next object into its place; a
    // loop that stepped on regardless would skip it.
    objects[1]->dying = objects[2]->dying = true;
    // The names are copied now, since the objects are gone when the journal is compared.
    const std::string gone1 = objects[1]->name(), gone2 = objects[2]->name();
    TestObstacle::journal.clear();
    controller->update();
    EXPECT_EQ(TestObstacle::journal,
              (std::vector<std::string>{gone1 + " destroyed", gone1 + " deleted", gone2 + " destroyed", gone2 + " deleted"}));
    ASSERT_EQ(controller->getNumberOfObstacles(), 2);
    EXPECT_EQ(controller->at(0), objects[0]);
    EXPECT_EQ(controller->at(1), objects[3]);
    // A survivor asked twice would mean that the pass started over or went back after a removal.
    EXPECT_EQ(objects[0]->askedToDie, 1);
    EXPECT_EQ(objects[3]->askedToDie, 1);
}

TEST_F(ObstacleControllerTest, NoPhaseRunsWhileAModalMessagePausesTheGame) {
    // At world height 600 the rock is at 636 on the screen, where its icon would show, and it is
    // ready to die. Any phase that ran would therefore leave a trace.
    TestObstacle* rock = create(OT::OBSTACLES_ROCK, eng::Point(0, 600));
    rock->dying = true;
    for (int type : {10, 11, 12}) {
        modal->show(type);
        controller->update();
        controller->update_beforeColision();
        controller->update_afterColision();
        EXPECT_EQ(rock->askedToDie + rock->beforeSteps + rock->afterSteps, 0) << type;
        EXPECT_FALSE(rock->getWarning()->isActive());
    }
    // Type 9 is the neighbour of the pausing types and does not pause.
    modal->show(9);
    // These two phases come before update, which deletes the dying rock and makes the pointer
    // unusable.
    controller->update_beforeColision();
    controller->update_afterColision();
    EXPECT_EQ(rock->beforeSteps, 1);
    EXPECT_EQ(rock->afterSteps, 1);
    controller->update();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

TEST_F(ObstacleControllerTest, DestroyingReportsAnUnknownObjectAndOtherwiseKillsInOrder) {
    TestObstacle* a = create(OT::OBSTACLES_STAR);
    TestObstacle* b = create(OT::OBSTACLES_STAR);
    TestObstacle* c = create(OT::OBSTACLES_STAR);
    // Lives on the stack and was never given to the controller, which must report it and leave it
    // alone.
    TestObstacle stranger;
    ::testing::internal::CaptureStdout();
    controller->request_destroyObstacle(&stranger);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " WARNING Obstacle WAS does not exist!!! \n WARNING Obstacle WAS NOT DELETED!!! \n");
    // With three objects, 3 is the first index past the end; this and -1 are ignored.
    controller->request_destroyObstacleAtIndex(3);
    controller->request_destroyObstacleAtIndex(-1);
    EXPECT_EQ(controller->getNumberOfObstacles(), 3);

    const std::string nb = b->name(), na = a->name(), nc = c->name();
    TestObstacle::journal.clear();
    controller->request_destroyObstacle(b);
    // The destroyed object is already out of the list, so pausing reaches the two that remain.
    controller->pause_animations();
    EXPECT_TRUE(a->paused && c->paused);
    controller->resume_animations();
    EXPECT_FALSE(a->paused || c->paused);
    // Reset destroys what is left in creation order, and each object is destroyed and deleted
    // before the next one is touched.
    controller->reset();
    EXPECT_EQ(TestObstacle::journal, (std::vector<std::string>{nb + " destroyed", nb + " deleted", na + " destroyed",
                                                               na + " deleted", nc + " destroyed", nc + " deleted"}));
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

// A killing obstacle at (100, 1000); the mean screen dimension is 400, so "close" is under 200 to the side.
struct PassCase {
    const char* name;
    OT::OBSTACLES_TYPE type;
    bool dive;
    // Where the fish stands when the move begins; the next field is where it stands when the move
    // ends.
    eng::Point begin;
    eng::Point end;
    int passes;
};

TEST_F(ObstacleControllerTest, AJumpOrDiveCountsWhenItBeginsBehindAndCloseAndEndsPast) {
    const float tile = Globals::I()->getTileSize();
    // Built from the tile size so that the distances hold for whatever size the globals give.
    const eng::Point twoTilesBelow(100, 1000 - 2 * tile), past(100, 1000 + tile);
    // The limits are strict. A start at x = 300 is exactly 200 to the side and does not count,
    // while -99 is 199 away and does. A start at height 1000 is level, not behind, and an end at
    // 999 is not yet past.
    const PassCase cases[] = {
        {"jump over a rock", OT::OBSTACLES_ROCK, false, twoTilesBelow, past, 1},
        {"dive under a log", OT::OBSTACLES_LOG_BIG_BURNING, true, twoTilesBelow, past, 1},
        {"jump over a piranha", OT::OBSTACLES_PIRANHIA, false, twoTilesBelow, past, 1},
        {"begins half a screen to the side", OT::OBSTACLES_ROCK, false, eng::Point(300, 1000 - 2 * tile), past, 0},
        {"begins just inside", OT::OBSTACLES_ROCK, false, eng::Point(-99, 1000 - 2 * tile), past, 1},
        {"ends still behind", OT::OBSTACLES_ROCK, false, twoTilesBelow, eng::Point(100, 999), 0},
        {"begins past it", OT::OBSTACLES_ROCK, false, past, eng::Point(100, 1200), 0},
        {"begins level with it", OT::OBSTACLES_ROCK, false, eng::Point(100, 1000), past, 0},
        {"a bridge is not counted", OT::OBSTACLES_BRIDGE_SHORT, false, twoTilesBelow, past, 0},
        {"a star is not counted", OT::OBSTACLES_STAR, true, twoTilesBelow, past, 0},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the obstacles of earlier cases would stand at the same point and be
        // counted again.
        controller->reset();
        missionEvents->reports.clear();
        TestObstacle* o = create(c.type, eng::Point(100, 1000));
        ASSERT_NE(o, nullptr);
        // The position is read when the move is reported, so the fish has to be moved before each
        // call.
        fish->stand(c.begin);
        c.dive ? controller->ntf_tovik_dive_begin() : controller->ntf_tovik_jump_begin();
        fish->stand(c.end);
        // The other move's end leaves a pass alone.
        c.dive ? controller->ntf_tovik_jump_end() : controller->ntf_tovik_dive_end();
        c.dive ? controller->ntf_tovik_dive_end() : controller->ntf_tovik_jump_end();
        EXPECT_EQ(count("ntf_tovik_jump_over_obstacle"), c.dive ? 0 : c.passes);
        EXPECT_EQ(count("ntf_tovik_dive_under_obstacle"), c.dive ? c.passes : 0);
        // A second end without a new beginning counts nothing.
        c.dive ? controller->ntf_tovik_dive_end() : controller->ntf_tovik_jump_end();
        // Checks the total over all events, so a report of another kind would show up here too.
        EXPECT_EQ(static_cast<int>(missionEvents->reports.size()), c.passes);
    }
}

TEST_F(ObstacleControllerTest, KillingKindsAreTrackedAndCarryTheirIcon) {
    // Kinds that kill have pass state 1 and an icon; the others have pass state 0 and no warning
    // object at all. Types 6 and 7 use the second icon.
    const struct {
        int type;
        int icon; // 0 none
        int passState;
    } rows[] = {{2, 1, 1},  {3, 1, 1},  {4, 1, 1},  {5, 1, 1},  {6, 2, 1},  {7, 2, 1}, {12, 1, 1},
                {8, 0, 0},  {10, 0, 0}, {11, 0, 0}, {13, 0, 0}, {17, 0, 0}, {23, 0, 0}, {36, 0, 0}};
    // Set before the obstacles are created and different from 1, so that an icon which ignored the
    // world's scale would be noticed.
    World::I()->setScaleZero(0.5f);
    const eng::SpriteBatch* sheet = TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_SCREENSPACE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        TestObstacle* o = create(static_cast<OT::OBSTACLES_TYPE>(row.type));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->getPassState(), row.passState);
        ObstaclesWarning* w = o->getWarning();
        if (row.icon == 0) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->getSprite(), nullptr);
        // Icon 1 is frame 127 of the sheet and icon 2 is frame 126.
        const int frame = row.icon == 1 ? 127 : 126;
        EXPECT_EQ(w->getSprite()->getTextureRect(), TextureSheet_obstacles::I()->getRect(frame));
        // The icons hang under one holder, which in turn hangs under the sheet and must use the
        // same texture.
        EXPECT_EQ(w->getSprite()->getParent(), ObstaclesWarnings::I()->getHolder());
        EXPECT_EQ(w->getSprite()->getTexture(), sheet->getTexture());
        EXPECT_FLOAT_EQ(w->getSprite()->getScale(), 0.5f);
        // Created active, then hidden at once.
        EXPECT_FALSE(w->isActive());
        EXPECT_EQ(w->getSprite()->getOpacity(), 0);
    }
    eng::Sprite* holder = ObstaclesWarnings::I()->getHolder();
    EXPECT_EQ(holder->getParent(), sheet);
    EXPECT_EQ(holder->getZOrder(), 11);
    // Nine tenths of the screen height of 480, which is 432.
    EXPECT_EQ(holder->getPosition(), eng::Point(0, 0.9f * 480));
    EXPECT_EQ(holder->getTextureRect(), TextureSheet_obstacles::I()->getRect(128));
    const size_t icons = holder->getChildren().size();
    // Index 0 is the first row's obstacle, which has an icon; destroying it must take the icon out
    // of the holder.
    controller->request_destroyObstacleAtIndex(0);
    EXPECT_EQ(holder->getChildren().size(), icons - 1);
}

TEST_F(ObstacleControllerTest, TheIconShowsWhileTheObstacleIsBetweenOneAndTwoScreenHeightsUp) {
    TestObstacle* rock = create(OT::OBSTACLES_ROCK, eng::Point(50, 0));
    ObstaclesWarning* w = rock->getWarning();
    ASSERT_TRUE(w && w->getSprite());
    // The world's origin is at (160, 36) on the screen.
    const struct {
        float screenY;
        bool shown;
    } rows[] = {{300, false}, {480, false}, {481, true}, {959, true}, {960, false}, {1500, false}, {700, true}};
    // Both ends are excluded: 480 and 960 hide the icon, 481 and 959 show it. The last row comes
    // after hidden ones, so the icon must also be able to return.
    for (const auto& row : rows) {
        // Subtracting the origin's 36 turns the screen height into a world height: 481 on the
        // screen is 445 in the world.
        rock->pos = eng::Point(50, row.screenY - 36);
        controller->update();
        EXPECT_EQ(w->isActive(), row.shown) << row.screenY;
        EXPECT_EQ(w->getSprite()->getOpacity(), row.shown ? 255 : 0) << row.screenY;
        // The icon follows sideways only, at 50 + 160 = 210, and its position is kept up to date
        // even while it is hidden.
        EXPECT_EQ(w->getSprite()->getPosition(), eng::Point(210, 0)) << row.screenY;
    }
}

TEST_F(ObstacleControllerTest, AnObstacleInFrontOfTheFishScaresItOnce) {
    TestObstacle* ahead = create(OT::OBSTACLES_LOG_BIG, eng::Point(60, 600));
    // At the same height, so its icon is due as well, but two tiles to the side and so not in
    // front of the fish.
    TestObstacle* aside = create(OT::OBSTACLES_ROCK, eng::Point(60 + 2 * Globals::I()->getTileSize(), 600));
    fish->stand(eng::Point(60, 0));
    controller->update();
    EXPECT_EQ(fish->told("ntf_warning_in_front"), 1);
    // The fish refused the warning, so the obstacle is not marked and asks again on the next
    // update.
    EXPECT_FALSE(ahead->getWarning()->hasScaredTovik());
    fish->answerWarnings(true);
    controller->update();
    controller->update();
    // Three updates but two notices: once the fish accepts, the mark stops this obstacle from
    // warning again.
    EXPECT_EQ(fish->told("ntf_warning_in_front"), 2);
    EXPECT_TRUE(ahead->getWarning()->hasScaredTovik());
    EXPECT_FALSE(aside->getWarning()->hasScaredTovik());
}

} // namespace
