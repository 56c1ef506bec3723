/*
 * Checks the small classes that stages are made of: a splitup holding one map file, a candidate
 * that pairs a splitup with an object layer, and a stage that draws one of its candidates. The
 * generator is replaced where a draw is tested, so the pick can be worked out by hand. Bad indexes
 * and empty holders are expected to answer with a fallback and a warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/level/TileMapDef.h"
#include "game/level/TileMapDefContainer.h"
#include "game/level/TileMapSplitup.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class TileMapModelTest : public LevelTest {};

TEST_F(TileMapModelTest, SplitupHoldsOneFileAndRefusesASecond) {
    LogCapture log;
    TileMapSplitup splitup;
    EXPECT_EQ(splitup.getNumPieces(), 0);
    splitup.addPiece("level_1_1.tmx");
    splitup.addPiece("level_1_2.tmx");
    EXPECT_EQ(splitup.getNumPieces(), 1);
    EXPECT_EQ(splitup.getPiece(0), "level_1_1.tmx");
    EXPECT_TRUE(log.contains("TileMapSplitup::addPieceONLY_ONE_PIECE_ALLOWED"));
}

TEST_F(TileMapModelTest, BadFileIndexFallsBackToTheFirstFile) {
    TileMapSplitup splitup;
    splitup.addPiece("level_1_1.tmx");
    // The indexes lie before the range, just past it and far past it; all three give the first
    // file.
    for (int i : {-1, 1, 7}) {
        LogCapture log;
        EXPECT_EQ(splitup.getPiece(i), "level_1_1.tmx") << i;
        EXPECT_TRUE(log.contains("TileMapSplitup::getPiece idx is not valid!!")) << i;
    }
}

TEST_F(TileMapModelTest, EmptySplitupAnswersNoFileWithTheWarning) {
    LogCapture log;
    TileMapSplitup splitup;
    // There is no first file to fall back on here, so the answer is an empty string.
    EXPECT_EQ(splitup.getPiece(0), "");
    EXPECT_TRUE(log.contains("TileMapSplitup::getPiece idx is not valid!!"));
}

TEST_F(TileMapModelTest, CandidateHandsOutItsFileOnlyAtIndexZero) {
    TileMapSplitup splitup;
    splitup.addPiece("level_2_1.tmx");
    TileMapDef def(&splitup, 4);
    EXPECT_EQ(def.getObjLayerIdx(), 4);
    EXPECT_TRUE(def.doesPieceExist(0));
    EXPECT_FALSE(def.doesPieceExist(1));
    EXPECT_FALSE(def.doesPieceExist(-1));
    EXPECT_EQ(def.getTileMap(0), "level_2_1.tmx");
    LogCapture log;
    // Unlike the splitup, the candidate does not fall back to the first file: index 1 gives an
    // empty string and an error in the log.
    EXPECT_EQ(def.getTileMap(1), "");
    EXPECT_TRUE(log.contains("TileMapDef::getTileMapERROR"));
}

TEST_F(TileMapModelTest, DebugDumpsNameFileAndLayer) {
    TileMapSplitup splitup;
    splitup.setDebugName("TILEMAP3");
    splitup.addPiece("level_1_3.tmx");
    TileMapDef def(&splitup, 21);
    testing::internal::CaptureStdout();
    def.writeDbg();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "TILE_MAP_NAME: TILEMAP3\nlevel_1_3.tmx\n OBJ LAYER: 21\n");
}

// A stage of `size` candidates whose object layers are their indexes, so a draw shows which one was picked.
std::unique_ptr<TileMapDefContainer> stageOfSize(TileMapSplitup* splitup, int size) {
    auto stage = std::make_unique<TileMapDefContainer>(" TEST ");
    // The candidates point at one shared splitup that stays with the caller, so it must outlive
    // the stage.
    for (int i = 0; i < size; ++i) stage->addTileMapDef(new TileMapDef(splitup, i));
    return stage;
}

TEST_F(TileMapModelTest, DrawTakesTheRawDrawModSizeAndBumpsARepeatOfThePreviousPick) {
    TileMapSplitup splitup;
    uint32_t next = 0;
    sys::Random::override32([&next] { return next; });
    // Any draw on a one-candidate stage leaves the previous pick at 0.
    next = 12345;
    // The previous pick is remembered outside the stage object, since it carries over to the new
    // stages built below. With one candidate the pick is 0 for whatever number is drawn.
    EXPECT_EQ(stageOfSize(&splitup, 1)->getRandomTileMap()->getObjLayerIdx(), 0);

    // The pick is the draw mod 100, plus one if that equals the previous pick, and then mod the
    // stage size. The rows depend on their order, because each one starts from the pick of the row
    // above.
    struct Case {
        int size;
        uint32_t draw;
        int picked;
    } cases[] = {
        {3, 0, 1},     // 0 repeats the previous pick 0: bumped to 1
        {3, 1, 2},     // 1 repeats 1: bumped to 2
        {3, 5, 2},     // 5 mod 3 is 2 again: the raw draw differs, so no bump
        {3, 102, 0},   // 102 mod 100 is 2, a repeat: 3 mod 3
        {6, 99, 3},    // 99 mod 6
        {100, 3, 4},   // 3 repeats the previous pick 3
        {100, 199, 99},
        {100, 99, 0},  // the bump past 99 wraps round the stage
        {1, 7, 0},
    };
    for (const Case& c : cases) {
        next = c.draw;
        auto stage = stageOfSize(&splitup, c.size);
        EXPECT_EQ(stage->getRandomTileMap()->getObjLayerIdx(), c.picked) << c.size << " " << c.draw;
    }
}

TEST_F(TileMapModelTest, RepetitionWeightsTheDraw) {
    TileMapSplitup splitup;
    TileMapDefContainer stage(" WEIGHTED ");
    for (int layer : {1, 1, 1, 1, 2, 3}) stage.addTileMapDef(new TileMapDef(&splitup, layer));
    uint32_t next = 0;
    // Counting up from 0 spreads the draws evenly. Layer 1 fills four of the six places, so about
    // 400 of 600 picks should be ones. It comes out a little higher, because 100 is not a multiple
    // of 6: the numbers 0 to 99 land on the first four places 68 times.
    sys::Random::override32([&next] { return next++; });
    int ones = 0;
    for (int i = 0; i < 600; ++i) ones += stage.getRandomTileMap()->getObjLayerIdx() == 1;
    EXPECT_GT(ones, 350);
    EXPECT_LT(ones, 450);
}

TEST_F(TileMapModelTest, EmptyStageDrawsNothing) {
    LogCapture log;
    TileMapDefContainer stage(" EMPTY ");
    sys::Random::override32([] { return 0u; });
    EXPECT_EQ(stage.getRandomTileMap(), nullptr);
    // The stage's name has spaces of its own, which is why two stand before EMPTY in the message.
    EXPECT_TRUE(log.contains("TileMapDefContainer::getRandomTileMap CONTAINER IS EMPTY:  EMPTY "));
}

} // namespace
