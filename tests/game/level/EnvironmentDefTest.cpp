/*
 * Verifies the catalogue that turns a piece number into a splitup with a map file and a debug
 * name. The pieces run from 0 to 120; some rows are written out for reading, and a digest covers
 * the whole table. The remaining tests look at identity: a number gives the same object each time,
 * even an unknown one, and checkpoints point to that object instead of to copies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

class EnvironmentDefTest : public LevelTest {};

TEST_F(EnvironmentDefTest, EveryPieceHasOneFileAndADebugName) {
    std::set<std::string> files;
    for (int p = EnvironmentDef::FIRST_PIECE; p <= EnvironmentDef::LAST_PIECE; ++p) {
        TileMapSplitup* splitup = splitupOf(p);
        ASSERT_EQ(splitup->getNumPieces(), 1) << p;
        EXPECT_FALSE(splitup->getDebugName().empty()) << p;
        files.insert(splitup->getPiece(0));
    }
    // Four files serve two pieces each.
    EXPECT_EQ(files.size(), 117u);
}

TEST_F(EnvironmentDefTest, CatalogueRows) {
    struct Case {
        int piece;
        const char* file;
        const char* debugName;
    } cases[] = {
        {0, "tm_tutorial_jump.tmx", "TILEMAP_TUTORIAL_JUMP"},
        {7, "tm_tutorial_end.tmx", "TILEMAP_TUTORIAL_END"},
        {8, "StartMapBridge.tmx", "START_MAP_BRIDGE_PELINORA"},
        {9, "level_0_1.tmx", "TILEMAP_TEST"},
        {16, "level_0_1.tmx", "TILEMAP0"},
        {33, "level_1_5.tmx", "TILEMAP4"},
        {61, "x_level_4_1.tmx", "TILEMAP1c"},
        {77, "level_4_1a.tmx", "TILEMAP_CANOE2"},
        {115, "x_level_4_1.tmx", "XTILEMAP_RUN01"},
        {118, "xmas_day1_piece1.tmx", "XMAS TILEMAP TEST 1"},
        {120, "xmas_day1_piece2.tmx", "XMAS TILEMAP TEST 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitupOf(c.piece)->getPiece(0), c.file) << c.piece;
        EXPECT_EQ(splitupOf(c.piece)->getDebugName(), c.debugName) << c.piece;
    }
}

TEST_F(EnvironmentDefTest, EveryPieceIsTheCataloguesRow) {
    // One line per piece: piece|file|debug name.
    std::string dump;
    for (int p = EnvironmentDef::FIRST_PIECE; p <= EnvironmentDef::LAST_PIECE; ++p)
        dump += std::to_string(p) + "|" + splitupOf(p)->getPiece(0) + "|" + splitupOf(p)->getDebugName() + "\n";
    // Digest of the 121 rows of the catalogue as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x9936b78b6c215a5eu) << dump;
}

TEST_F(EnvironmentDefTest, APieceIsBuiltOnceAndShared) {
    TileMapSplitup* first = splitupOf(27);
    EXPECT_EQ(splitupOf(27), first);
    // Two scripts are built in between, to show that filling the bookkeeping anew does not replace
    // the piece.
    build(0);
    build(1);
    EXPECT_EQ(splitupOf(27), first);
    EXPECT_EQ(bk()->getTileMapContainer(1)->getTileMapDef(0)->getSplitup(), first);
    // Same file, distinct pieces.
    EXPECT_NE(splitupOf(9), splitupOf(16));
    EXPECT_NE(splitupOf(119), splitupOf(120));
}

TEST_F(EnvironmentDefTest, UnknownPieceWarnsOnceAndHasNoFile) {
    for (int piece : {121, -1}) {
        LogCapture log;
        TileMapSplitup* splitup = splitupOf(piece);
        EXPECT_EQ(splitup->getNumPieces(), 0) << piece;
        EXPECT_EQ(splitupOf(piece), splitup) << piece;
        // Counted after both lookups: the first one logs four texts, the second finds the stored
        // object and adds none.
        EXPECT_EQ(log.texts().size(), 4u) << piece;
        EXPECT_TRUE(log.contains("EnvironmentDef::createTileMapSplitup tile map was not recognized")) << piece;
        // A second capture, so the text logged by getTileMap is looked for on its own.
        LogCapture fileLog;
        EXPECT_EQ(TileMapDef(splitup, 1).getTileMap(0), "") << piece;
        EXPECT_TRUE(fileLog.contains("TileMapDef::getTileMapERROR")) << piece;
    }
}

} // namespace
