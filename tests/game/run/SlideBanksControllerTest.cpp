#include "game/run/SlideBanksController.h"

#include <gtest/gtest.h>

#include "game/level/CollisionModel.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/run/SteeringFixture.h"

namespace {

class SlideBanksControllerTest : public SteeringFixture {
protected:
    void SetUp() override {
        SteeringFixture::SetUp();
        const std::string file = TOVIK_FIXTURES_DIR "/tmx/bank_strip.tmx";
        map = eng::TileMapNode::load(file, true, "");
        ASSERT_NE(map, nullptr);
        map->retain();
        model = std::make_unique<CollisionModel>(map, file);
        CollisionDetection::I()->setCollisionModel(model.get());
    }
    void TearDown() override {
        CollisionDetection::I()->setCollisionModel(nullptr);
        model.reset();
        map->release();
        SteeringFixture::TearDown();
    }

    struct Frames {
        std::vector<int> dust;
        std::vector<int> looks;
        std::vector<int> ends;
    };
    // Frames counted from the first contact; the node sits in the left bank for the first `contacts`
    // frames and in the water after. Each frame as the game scene orders it: sliding, then the node.
    Frames run(int contacts, int frames) {
        Frames seen;
        FishInteractive* fish = FishInteractive::I();
        for (int frame = 0; frame < frames; ++frame) {
            const size_t made = particles->count();
            SlideBanksController::I()->update();
            fish->setPos(eng::Point(frame < contacts ? 60.f : 200.f, 100.f));
            fish->performCollisionDetection();
            if (particles->count() > made) seen.dust.push_back(frame);
            for (const std::string& told : tovik->take()) {
                if (told == "slide") seen.looks.push_back(frame);
                if (told == "slide end") seen.ends.push_back(frame);
            }
        }
        return seen;
    }

    eng::TileMapNode* map = nullptr;
    std::unique_ptr<CollisionModel> model;
};

// Bursts 2, 16, 30, ... frames after the first contact; the end notice 7 frames after the last.
TEST_F(SlideBanksControllerTest, ContactEveryFrameGivesABurstEvery14FramesAndOneEnd) {
    const Frames seen = run(100, 130);
    std::vector<int> bursts;
    for (int f = 2; f < 99 + 7; f += 14) bursts.push_back(f); // sliding goes on until the end notice
    EXPECT_EQ(seen.dust, bursts);
    EXPECT_EQ(seen.looks, bursts);
    EXPECT_EQ(seen.ends, std::vector<int>{99 + 7});
    EXPECT_FALSE(SlideBanksController::I()->isSliding());
}

TEST_F(SlideBanksControllerTest, AFlyingFishGetsDustButNoSlidingLook) {
    tovik->setFlying(true);
    const Frames seen = run(20, 40);
    EXPECT_EQ(seen.dust, (std::vector<int>{2, 16}));
    EXPECT_TRUE(seen.looks.empty());
    EXPECT_EQ(seen.ends, std::vector<int>{19 + 7});
}

// Contacts less than seven frames apart keep one slide going.
TEST_F(SlideBanksControllerTest, ContactsSixFramesApartKeepSlidingAndTheStateOutlivesARun) {
    FishInteractive* fish = FishInteractive::I();
    SlideBanksController* slide = SlideBanksController::I();
    int ends = 0;
    for (int frame = 0; frame < 40; ++frame) {
        slide->update();
        fish->setPos(eng::Point(frame % 6 == 0 ? 60.f : 200.f, 100.f));
        fish->performCollisionDetection();
        for (const std::string& told : tovik->take()) ends += told == "slide end";
    }
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(slide->isSliding());
    // A new run leaves the controller as it is; only its creation resets it.
    delete FishInteractive::existing();
    World::I()->initialize();
    EXPECT_TRUE(slide->isSliding());
    slide->reset();
    EXPECT_FALSE(slide->isSliding());
}

} // namespace
