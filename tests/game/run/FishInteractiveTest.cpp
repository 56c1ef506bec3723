/*
 * Runs the node that carries the fish up the river and checks where it and the camera end up. A
 * test sets what a frame reads (a tilt sample, a sidestep, the frame factor, a modal, the banks),
 * calls update() or performCollisionDetection(), then compares the position and the camera target.
 * These inputs live in shared singletons and outlast a round, so the tests that walk a table set
 * the ones they vary again for each row. Banks come from a collision model that TearDown takes out
 * of the shared detection again.
 */
#include "game/run/FishInteractive.h"

#include <gtest/gtest.h>

#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/run/SteeringFixture.h"

namespace {

// On this screen: tiles of 64, (320 + 480) / 2 = 400, one screen height of 7.5 tiles.
const float kTile = 64;
// This makes 375.84, so the start speed of 0.0095 lifts the node about 3.57 units per frame at a
// frame factor of 1.
const float kSpeedScale = 7.5f * 25.056f * 2;
const float kStartSpeed = 0.0095f;

class FishInteractiveTest : public SteeringFixture {
protected:
    // The order matters: the shared detection lets go of the model before it is destroyed, and the
    // model, built from the map, goes before the map's reference is dropped. Tests without banks
    // leave map null.
    void TearDown() override {
        CollisionDetection::I()->setCollisionModel(nullptr);
        model.reset();
        if (map) map->release();
        SteeringFixture::TearDown();
    }
    void tilt(float x) {
        eng::Acceleration sample;
        sample.x = x;
        Accelerometer::I()->didAccelerate(sample);
    }
    // The camera target is where the look-at point lands when the camera jumps to it.
    static eng::Point cameraTarget() {
        // Reading the target has an effect: the camera stays there afterwards.
        World::I()->moveCameraToWorldTarget(1.f);
        return World::I()->convertScreenPosToWorldpos(eng::Point(160, 36));
    }
    void loadBanks(const std::string& file, const std::string& tileset) {
        map = eng::TileMapNode::load(file, true, tileset);
        ASSERT_NE(map, nullptr);
        map->retain();
        model = std::make_unique<CollisionModel>(map, file);
        CollisionDetection::I()->setCollisionModel(model.get());
    }
    // The bank's edge itself counts as water: a right bank's edge lies in its border tile.
    static bool inWater(const eng::Point& p) {
        // A point without info counts as outside the water. The edge is compared without
        // tolerance, so a node slightly inside the bank fails.
        const CollisionInfo* info = CollisionDetection::I()->collide(p);
        return info && (!info->collision || info->borderPos == p);
    }

    eng::TileMapNode* map = nullptr;
    std::unique_ptr<CollisionModel> model;
};

void expectNear(const eng::Point& actual, const eng::Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(FishInteractiveTest, TheNodeStartsUnderTheWorldWithTheCameraOnIt) {
    FishInteractive* fish = FishInteractive::I();
    EXPECT_EQ(fish->getInitPos(), eng::Point(1040, 400)); // doubled on HD
    EXPECT_EQ(fish->getPos(), eng::Point(1040, 400));
    const eng::Node* translation = World::I()->getTranslationNode();
    ASSERT_EQ(translation->getChildren().size(), 1u);
    EXPECT_EQ(translation->getChildren()[0]->getZOrder(), 2);
    EXPECT_EQ(World::I()->convertWorldposToScreenPos(fish->getPos()), eng::Point(160, 36));

    fish->setPos(eng::Point(10, 20));
    fish->move(eng::Point(5, -5));
    EXPECT_EQ(fish->getPos(), eng::Point(15, 15));
    // The check after this is on the camera, not the node: the start position must show at (160,
    // 36).
    fish->goToInitPos();
    EXPECT_EQ(World::I()->convertWorldposToScreenPos(eng::Point(1040, 400)), eng::Point(160, 36));
}

TEST_F(FishInteractiveTest, TheSpeedScaleIsOneScreenOfTilesTimesTheFactorAndIsKept) {
    FishInteractive* fish = FishInteractive::I();
    EXPECT_NEAR(fish->getSpeedScale(), kSpeedScale, 1e-3f);
    // The value was first read at the old scale, so an equal second read shows that later zooming
    // leaves it alone.
    World::I()->setScale(2.f);
    EXPECT_NEAR(fish->getSpeedScale(), kSpeedScale, 1e-3f);
}

// Sideways: half a tile per unit of tilt plus the sidestep's 0.1 x 400, at most 0.75 tile either way.
TEST_F(FishInteractiveTest, EachFrameMovesUpByTheSpeedAndSidewaysByTiltAndSidestep) {
    FishInteractive* fish = FishInteractive::I();
    const float up = kStartSpeed * kSpeedScale;
    // A tilt of 0.5 gives 32 x 0.5 = 16 and a sidestep 40: together 56, cut to 0.75 x 64 = 48,
    // while a tilt of -0.5 against that sidestep leaves 40 - 16 = 24. In the last row the frame
    // factor stretches only the way up, to 3 x 3.57 = 10.71; the tilt still gives 16.
    const struct Case {
        float tilt;
        int sidestep;
        float factor;
        float dx;
        float dy;
    } cases[] = {
        {0.f, 0, 1, 0, up},
        {0.5f, 0, 1, kTile / 4, up},
        {-0.5f, 0, 1, -kTile / 4, up},
        {2.f, 0, 1, 0.75f * kTile, up},
        {-2.f, 0, 1, -0.75f * kTile, up},
        {0.f, 1, 1, 40, up},
        {0.f, -1, 1, -40, up},
        {0.5f, 1, 1, 0.75f * kTile, up},
        {-0.5f, 1, 1, 40 - kTile / 4, up},
        {0.5f, 0, 3, kTile / 4, 3 * up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tilt << " " << c.sidestep << " " << c.factor);
        tilt(c.tilt);
        tovik->sidestep(c.sidestep);
        Globals::I()->set_fps_ajustment_factor(c.factor);
        const eng::Point before(500, 300);
        fish->setPos(before);
        fish->update();
        expectNear(fish->getPos(), before + eng::Point(c.dx, c.dy));
        // The camera follows the position before the move.
        expectNear(cameraTarget(), before);
    }
}

TEST_F(FishInteractiveTest, OnASimulatorTheTiltIsIgnored) {
    FishInteractive* fish = FishInteractive::I();
    Globals::I()->ntf_isSimulator();
    // Off the simulator this tilt would move the node 32 units sideways.
    tilt(1.f);
    fish->setPos(eng::Point(500, 300));
    fish->update();
    EXPECT_EQ(fish->getPos().x, 500);
}

TEST_F(FishInteractiveTest, APausingModalOrDisabledMotionHoldsTheNodeAndTheCameraTarget) {
    FishInteractive* fish = FishInteractive::I();
    tilt(1.f);
    const struct {
        int modalType; // -1: none shown
        bool moveEnabled;
        bool moves;
    } cases[] = {{-1, true, true}, {10, true, false}, {11, true, false}, {12, true, false}, {3, true, true},
                 {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modalType << " " << c.moveEnabled);
        // The row before may have left a modal open, as type 3 does before the last row.
        if (c.modalType < 0) modal->hide();
        else modal->show(c.modalType);
        if (c.moveEnabled) fish->enable_move();
        else fish->disable_move();
        fish->setPos(eng::Point(500, 300));
        // (7, 7) is a marker: the camera jumps there only if update() has left the target alone.
        World::I()->setCameraTarget(eng::Point(7, 7));
        fish->update();
        EXPECT_EQ(fish->getPos() != eng::Point(500, 300), c.moves);
        expectNear(cameraTarget(), c.moves ? eng::Point(500, 300) : eng::Point(7, 7));
    }
}

// The strip's water runs from x 128 to 384.
TEST_F(FishInteractiveTest, ABankPushesTheNodeBackToItsEdgeAndShakesTheCamera) {
    loadBanks(TOVIK_FIXTURES_DIR "/tmx/bank_strip.tmx", "");
    FishInteractive* fish = FishInteractive::I();
    const struct {
        eng::Point at;
        eng::Point after;
        bool hit;
    } cases[] = {{{200, 100}, {200, 100}, false},
                 {{60, 100}, {128, 100}, true},
                 {{450, 100}, {384, 100}, true},
                 {{130, 20}, {130, 20}, false}};
    for (const auto& c : cases) {
        // A slide or shake left from the row before would pass for a hit, so both start anew.
        delete SlideBanksController::existing();
        World::I()->initialize();
        fish->setPos(c.at);
        fish->performCollisionDetection();
        EXPECT_EQ(fish->getPos(), c.after) << c.at.x;
        EXPECT_EQ(SlideBanksController::I()->isSliding(), c.hit) << c.at.x;
        World::I()->updateShake();
        EXPECT_EQ(World::I()->getCurPos() != eng::Point(0, 0), c.hit) << c.at.x;
    }
}

// Tilts swing across the river and into both banks; the banks keep the node in the water.
TEST_F(FishInteractiveTest, ScriptedTiltOverAGeneratedRiverKeepsTheNodeInTheWater) {
    loadBanks("level_0_1.tmx", "testmap_summer");
    FishInteractive* fish = FishInteractive::I();
    fish->setPos(eng::Point(520, 200));
    const float script[] = {1.5f, 1.5f, 0.3f, -0.8f, -2.f, -2.f, -0.1f, 0.9f, 2.f, 0.f};
    int hits = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Each tilt holds for 12 frames, so 300 frames run through the ten values two and a half
        // times; frame 30 uses entry 30 / 12 = 2, the 0.3.
        tilt(script[(frame / 12) % std::size(script)]);
        // Sidesteps alternate: -1 at frames 25, 125 and 225, 1 at 75, 175 and 275, and 0 on the
        // others.
        tovik->sidestep(frame % 50 == 25 ? (frame % 100 < 50 ? -1 : 1) : 0);
        SlideBanksController::I()->update();
        fish->update();
        // Counts frames that end in a slide, not separate contacts.
        hits += SlideBanksController::I()->isSliding();
        ASSERT_TRUE(inWater(fish->getPos())) << frame << ": " << fish->getPos().x << "," << fish->getPos().y;
    }
    EXPECT_GT(hits, 0);
    // 300 full steps would end near 200 + 300 x 3.57 = 1271. The bound asks for 299 of them, about
    // 1268, so all bank pushes together may cost less than one step of the way up.
    EXPECT_GT(fish->getPos().y, 200 + 299 * kStartSpeed * kSpeedScale);
}

} // namespace
