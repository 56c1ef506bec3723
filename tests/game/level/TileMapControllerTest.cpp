/*
 * Follows the chain of river maps as the camera and the fish move: maps are added at the top,
 * deleted at the bottom, and the map under the fish supplies the banks for collisions. Each update
 * takes files from the scripted stream, places a map on top of the newest one and then settles
 * which map holds the fish. The positions of the fish and the world therefore have to be set
 * before the update that should see them. The other cases cover resets, files drawn twice in a
 * row, files that do not load and a change of screen size.
 */
#include "game/level/TileMapController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// The fixture maps are 10 x 8 tiles of 16 points: 160 x 128. The world's origin is 36 points above the
// screen's bottom, so a map is added while its top is below 576 on the screen and deleted below -96.
const float kMapHeight = 128;
const float kOriginOnScreen = 36;

class TileMapControllerTest : public StreamTest {
protected:
    static TileMapController* chain() { return TileMapController::I(); }
    static int count(const LogCapture& log, const std::string& text) {
        int n = 0;
        // A line counts once however often it holds the text, so the result is the number of log
        // lines.
        for (const std::string& line : log.texts()) n += line.find(text) != std::string::npos;
        return n;
    }
    // The camera moves up the river by moving the world down.
    static void moveCamera(float dy) {
        eng::Node* node = World::I()->getTranslationNode();
        // Taking dy off the node's position lowers the maps on the screen by dy, while their
        // positions within the world stay the same.
        node->setPosition(node->getPosition() - eng::Point(0, dy));
    }
    static std::vector<float> chainBottoms() {
        std::vector<float> ys;
        // The walk begins at the oldest map and follows the newer links, so the bottoms come out
        // in order going up the river.
        for (TileMapItem* item = chain()->getLastTileMapItem(); item; item = item->newer)
            ys.push_back(item->map->getPos().y);
        return ys;
    }
};

TEST_F(TileMapControllerTest, TheChainFillsTheScreenOneMapPerFrameAfterTwoOnTheFirst) {
    script({"stream_a.tmx", "stream_b.tmx"});
    ::testing::internal::CaptureStdout();
    chain()->update();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("THIS SHOULD ONLY HAPPEN ONCE - at the very beginning!!! "),
              std::string::npos);
    // The second map stands on the top of the first: 0 + 128.
    EXPECT_EQ(chainBottoms(), (std::vector<float>{0, kMapHeight}));
    EXPECT_EQ(chainFiles(), (std::vector<std::string>{"stream_a.tmx", "stream_b.tmx"}));
    // Tops at 164 and 292 on the screen; the chain grows until the newest top reaches 576.
    std::vector<size_t> sizes;
    for (int frame = 0; frame < 4; ++frame) {
        chain()->update();
        sizes.push_back(chainFiles().size());
    }
    // The third and fourth maps have their tops at 420 and 548, both below 576, so another is
    // added. The fifth reaches 676, and the last frame adds nothing.
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 4, 5, 5}));
    EXPECT_GE(chain()->getMapUpperLeftScreenPos(chain()->getNewestTileMapItem()).y, 576);

    // Moving up: at most one map added and one deleted per frame, the oldest once its top is below -96.
    moveCamera(kMapHeight + kOriginOnScreen + 96 + 1 + 3 * kMapHeight);
    chain()->update();
    EXPECT_EQ(chainBottoms(), (std::vector<float>{kMapHeight, 2 * kMapHeight, 3 * kMapHeight, 4 * kMapHeight,
                                                  5 * kMapHeight}));
    chain()->update();
    // The second frame again takes one map off the bottom and puts one on the top, though more
    // than one was still due.
    EXPECT_EQ(chainBottoms().front(), 2 * kMapHeight);
    EXPECT_EQ(chainBottoms().back(), 6 * kMapHeight);
    // Every map hangs under the world's translation node, at x 0.
    for (TileMapItem* item = chain()->getNewestTileMapItem(); item; item = item->older) {
        EXPECT_EQ(item->map->getMap()->getParent(), World::I()->getTranslationNode());
        EXPECT_EQ(item->map->getPos().x, 0);
        EXPECT_EQ(item->map->getWidth(), 160);
    }
}

TEST_F(TileMapControllerTest, ThePointOnASeamBelongsToTheLowerMapWhoseBanksBecomeActive) {
    script({"stream_a.tmx", "stream_b.tmx"});
    // The fish stands exactly on the seam at 128, which is the top of the first map and the bottom
    // of the second. It is placed before the update because the update chooses the map.
    FishInteractive::I()->setPos(eng::Point(80, kMapHeight));
    chain()->update();
    TileMapItem* lower = chain()->getLastTileMapItem();
    ASSERT_NE(lower->newer, nullptr);
    EXPECT_EQ(CollisionDetection::I()->getCollisionModel(), lower->map->getCollisionModel());
    EXPECT_EQ(chain()->getCollisionTileMapBeginPos(), eng::Point(0, 0));
    EXPECT_EQ(chain()->getCollisionTileMapEndPos(), eng::Point(160, kMapHeight));
    EXPECT_EQ(chain()->getCollisionTileMapScreenHeight(), kMapHeight);
    // stream_a's banks are the columns 1 and 8: 24 is in the bank there, in stream_b's water it is not.
    EXPECT_TRUE(CollisionDetection::I()->collide(eng::Point(24, 8))->collision);

    // Half a point above the seam is enough to hand over to the upper map.
    FishInteractive::I()->setPos(eng::Point(80, kMapHeight + 0.5f));
    chain()->update();
    EXPECT_EQ(CollisionDetection::I()->getCollisionModel(), lower->newer->map->getCollisionModel());
    // Column 3 covers 48 to 64, so 56 lies in the bank, and 72 falls into column 4, which is
    // water. The y of 8 is counted from the bottom of the active map, which itself begins at 128
    // in the world.
    EXPECT_TRUE(CollisionDetection::I()->collide(eng::Point(56, 8))->collision); // stream_b's bank at column 3
    EXPECT_FALSE(CollisionDetection::I()->collide(eng::Point(72, 8))->collision);
    // Below the chain the oldest map is the fish's.
    FishInteractive::I()->setPos(eng::Point(80, -50));
    chain()->update();
    EXPECT_EQ(CollisionDetection::I()->getCollisionModel(), lower->map->getCollisionModel());
}

TEST_F(TileMapControllerTest, AfterAResetTheChainStartsAgainAtTheOriginAndIdsCountOn) {
    LogCapture log;
    // Before the first update no map holds the fish. The queries then answer with an empty name
    // and -1, or with a default point and a warning.
    EXPECT_EQ(chain()->getActiveEnvironmentPiece(), std::make_pair(std::string(), -1));
    EXPECT_EQ(chain()->getCollisionTileMapBeginPos(), eng::Point());
    EXPECT_TRUE(log.contains("TileMapControllergetCollisionTileMapBeginPosmTilemapContainingFish == NULL"));
    chain()->deleteMap();
    EXPECT_TRUE(log.contains("TileMapControllerdeleteMaplast item is NULL"));

    script({"stream_a.tmx", "stream_b.tmx", "stream_c.tmx"});
    chain()->update();
    // The ids are compared with one read here and not with fixed numbers. The newest of the two
    // maps has the id first, so the oldest has one less.
    const int first = std::stoi(chain()->getNewestTileMapItem()->id);
    EXPECT_EQ(chain()->getLastTileMapItem()->id, std::to_string(first - 1));
    EXPECT_EQ(chain()->getActiveEnvironmentPiece(), std::make_pair(std::string("stream_a.tmx"), 1));
    chain()->reset();
    EXPECT_EQ(chain()->getNewestTileMapItem(), nullptr);
    // A reset has to let go of the collision model as well as the maps, since the model belongs to
    // a map that has just left the chain. The map itself goes back to the pool, free to be used
    // again.
    EXPECT_EQ(CollisionDetection::I()->getCollisionModel(), nullptr);
    EXPECT_EQ(mapsShown(), 0u);
    EXPECT_FALSE(PreloadedTileMapsController::I()->getTileMap("stream_a.tmx")->isInUse());

    ::testing::internal::CaptureStdout();
    // An empty chain counts as a beginning, so the message and the pair of maps on one frame come
    // again.
    chain()->update();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("THIS SHOULD ONLY HAPPEN ONCE"), std::string::npos);
    EXPECT_EQ(chainBottoms(), (std::vector<float>{0, kMapHeight}));
    EXPECT_EQ(chain()->getLastTileMapItem()->id, std::to_string(first + 1));
    EXPECT_EQ(chain()->getNewestTileMapItem()->id, std::to_string(first + 2));
    // The stream went on where it was: a reset alone does not rewind the script.
    EXPECT_EQ(chainFiles(), (std::vector<std::string>{"stream_c.tmx", "stream_a.tmx"}));
}

TEST_F(TileMapControllerTest, TheOnlyMapOfTheChainCanBeDeleted) {
    script({"stream_a.tmx"});
    chain()->createMap();
    // The only item is the oldest and the newest at once, so deleting it must clear both ends of
    // the chain. The next map then starts at 0 and not on top of a map that is gone.
    chain()->deleteMap();
    EXPECT_EQ(chain()->getNewestTileMapItem(), nullptr);
    chain()->createMap();
    EXPECT_EQ(chainBottoms(), (std::vector<float>{0}));
}

TEST_F(TileMapControllerTest, ARepeatedFileIsDrawnAgainOncePerRepeat) {
    script({"stream_a.tmx", "stream_a.tmx", "stream_b.tmx", "stream_b.tmx", "stream_b.tmx", "stream_c.tmx"});
    LogCapture log;
    chain()->createMap();
    chain()->createMap();
    // The second map draws stream_a again, warns once and takes stream_b on the next draw.
    EXPECT_EQ(count(log, "TileMapController::createMapsame tmx file was selected - try againg"), 1);
    chain()->createMap();
    // The third map meets stream_b twice before stream_c, which adds two warnings to the one
    // before.
    EXPECT_EQ(count(log, "try againg"), 3);
    EXPECT_FALSE(log.contains("no different tmx file was found"));
    EXPECT_EQ(chainFiles(), (std::vector<std::string>{"stream_a.tmx", "stream_b.tmx", "stream_c.tmx"}));
}

TEST_F(TileMapControllerTest, AScriptOfOneFileGivesTwelveRedrawsThenTheRepeat) {
    script({"stream_a.tmx"});
    chain()->createMap();
    // Logging starts after the first map, which had no earlier file to repeat.
    LogCapture log;
    chain()->createMap();
    std::vector<std::string> warnings;
    for (const std::string& line : log.texts())
        if (line.find("TileMapController::createMap") != std::string::npos) warnings.push_back(line);
    // Twelve redraws give twelve warnings, and the thirteenth reports that the repeat is accepted.
    // The limit keeps a script with a single file from redrawing without end.
    ASSERT_EQ(warnings.size(), 13u);
    for (int i = 0; i < 12; ++i) EXPECT_NE(warnings[i].find("same tmx file was selected - try againg"), std::string::npos);
    EXPECT_NE(warnings[12].find("WARNING: for some reason no different tmx file was found"), std::string::npos);
    EXPECT_EQ(chainFiles(), (std::vector<std::string>{"stream_a.tmx", "stream_a.tmx"}));
    // Two live copies of one file: the pool loaded a second map.
    EXPECT_EQ(PreloadedTileMapsController::I()->getTileMaps("stream_a.tmx")->getNumMaps(), 2);
}

TEST_F(TileMapControllerTest, AFileThatDoesNotLoadPlacesNothingAndTheNextFrameGoesOn) {
    script({"missing.tmx", "stream_a.tmx"});
    LogCapture log;
    chain()->update();
    EXPECT_TRUE(log.contains(" tilmap was not created"));
    // The failed file uses up its draw and leaves the chain empty; stream_a is not tried until the
    // next frame.
    EXPECT_EQ(chain()->getNewestTileMapItem(), nullptr);
    EXPECT_TRUE(log.contains(" fish is NOT inside any TileMap"));
    chain()->update();
    EXPECT_EQ(chainFiles(), (std::vector<std::string>{"stream_a.tmx"}));
    // No map was placed before it, so stream_a starts at the origin and leaves no gap for the
    // failed file.
    EXPECT_EQ(chainBottoms(), (std::vector<float>{0}));
}

TEST_F(TileMapControllerTest, TheThresholdsAreTakenFromTheFirstFrameScreen) {
    script({"stream_a.tmx", "stream_b.tmx"});
    chain()->update();
    eng::View::shared()->setFrameSize(320, 4800);
    // A new Globals is made after the frame size has changed, and it needs the layer set again. If
    // the controller measured the screen anew, it could now go by the larger frame.
    delete Globals::I();
    Globals::I()->setActiveLayer(layer);
    // Three more frames complete the chain of five, so ten leave ample time for a sixth map to
    // appear if the threshold had moved.
    for (int frame = 0; frame < 10; ++frame) chain()->update();
    EXPECT_EQ(chainFiles().size(), 5u);
}

} // namespace
