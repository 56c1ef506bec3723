/*
 * Checks the pool that keeps tile maps ready by file name, with several entries for a file when
 * several copies live at once. preload() fills the pool, getTileMap() hands out a free entry or
 * loads another, and the caller claims and frees it with ntf_isInUse() and ntf_isNotInUse().
 * Unloading goes by that mark, so most of these tests set it by hand and then count entries and
 * files.
 */
#include "game/level/PreloadedTileMapsController.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class PreloadedTileMapsControllerTest : public StreamTest {
protected:
    static PreloadedTileMapsController* pool() { return PreloadedTileMapsController::I(); }
    // Counts the entries of a file and answers 0 when the pool does not know it, so a test need
    // not handle the null itself.
    static int mapsOf(const std::string& file) {
        const PreloadedTileMaps* maps = pool()->getTileMaps(file);
        return maps ? maps->getNumMaps() : 0;
    }
};

TEST_F(PreloadedTileMapsControllerTest, AFilePreloadedTwiceLoadsOnceAndStaysFree) {
    LogCapture log;
    pool()->preload("stream_a.tmx");
    pool()->preload("stream_a.tmx");
    EXPECT_EQ(mapsOf("stream_a.tmx"), 1);
    // Getting an entry does not claim it: it stays free until ntf_isInUse() is called, so a second
    // request could return the same one.
    PreloadedTileMap* entry = pool()->getTileMap("stream_a.tmx");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isInUse());
    ASSERT_NE(entry->getTileMap(), nullptr);
    EXPECT_EQ(entry->getTileMap()->getMapSize(), eng::Size(10, 8));
    EXPECT_EQ(entry->getTileMap()->getTileSize(), eng::Size(16, 16)); // HD doubles the file's 8 pixels
    EXPECT_EQ(mapsOf("stream_a.tmx"), 1);
    EXPECT_TRUE(log.texts().empty()) << log.texts()[0];
}

// The first entry is claimed before the second request, which forces a second load. Once the first
// is freed, it is handed out again and the count stays at 2.
TEST_F(PreloadedTileMapsControllerTest, ASecondLiveCopyLoadsASecondEntryAndAFreedOneIsReused) {
    PreloadedTileMap* first = pool()->getTileMap("stream_a.tmx");
    first->ntf_isInUse();
    PreloadedTileMap* second = pool()->getTileMap("stream_a.tmx");
    EXPECT_NE(second, first);
    EXPECT_NE(second->getTileMap(), first->getTileMap());
    EXPECT_EQ(mapsOf("stream_a.tmx"), 2);
    second->ntf_isInUse();
    first->ntf_isNotInUse();
    EXPECT_EQ(pool()->getTileMap("stream_a.tmx"), first);
    EXPECT_EQ(mapsOf("stream_a.tmx"), 2);
}

TEST_F(PreloadedTileMapsControllerTest, UnloadingUnusedMapsKeepsTheEntriesInUse) {
    PreloadedTileMap* used = pool()->getTileMap("stream_a.tmx");
    used->ntf_isInUse();
    pool()->getTileMap("stream_a.tmx"); // a free second copy
    pool()->preload("stream_b.tmx");
    bk()->unloadUnusedTileMaps();
    // Of the two copies the claimed one stays. The unused file disappears as a whole, so its
    // lookup gives null rather than an empty list.
    EXPECT_EQ(mapsOf("stream_a.tmx"), 1);
    // This call has a side effect: the kept entry is in use, so the pool loads another free copy.
    // That copy and the released one both go in the second unloading.
    EXPECT_EQ(pool()->getTileMap("stream_a.tmx") == used, false); // the kept one is still in use
    EXPECT_EQ(pool()->getTileMaps("stream_b.tmx"), nullptr);
    used->ntf_isNotInUse();
    pool()->unloadUnusedMaps();
    EXPECT_EQ(pool()->getNumFiles(), 0);
}

// Here a claimed entry is dropped too, unlike in the unloading of unused maps.
TEST_F(PreloadedTileMapsControllerTest, UnloadingAllEmptiesTheCache) {
    pool()->getTileMap("stream_a.tmx")->ntf_isInUse();
    pool()->preload("stream_b.tmx");
    bk()->unloadAllTileMaps();
    EXPECT_EQ(pool()->getNumFiles(), 0);
}

TEST_F(PreloadedTileMapsControllerTest, AMissingFileLeavesOneEntryWithoutAMap) {
    LogCapture log;
    pool()->preload("missing.tmx");
    EXPECT_TRUE(log.contains("PreloadedTileMap::PreloadedTileMap::PreloadedTileMap tilmap was not created"));
    log.clear();
    // The failed entry is reused, so the load is not tried again and the cleared log stays without
    // the message.
    PreloadedTileMap* entry = pool()->getTileMap("missing.tmx");
    EXPECT_EQ(entry->getTileMap(), nullptr);
    EXPECT_EQ(mapsOf("missing.tmx"), 1);
    EXPECT_FALSE(log.contains("tilmap was not created"));
}

TEST_F(PreloadedTileMapsControllerTest, TheSeasonPicksTheTileset) {
    EXPECT_EQ(PreloadedTileMap::getTilesetName(), "testmap_summer");
}

// The walk restarts after every emptied pool and gives up after 1001 of them.
TEST_F(PreloadedTileMapsControllerTest, UnloadingUnusedMapsGivesUpAfter1001Pools) {
    // Each name gets its own pool with one unclaimed entry. Of the 1003 pools, 1001 are removed
    // before the walk gives up, which leaves 2 for the second call.
    for (int i = 0; i < 1003; ++i) pool()->preload("missing" + std::to_string(i) + ".tmx");
    LogCapture log;
    pool()->unloadUnusedMaps();
    EXPECT_TRUE(log.contains("PreloadedTileMaps::unloadUnusedSOMETHING IS WRONG HERE!!!"));
    EXPECT_EQ(pool()->getNumFiles(), 2);
    log.clear();
    pool()->unloadUnusedMaps();
    EXPECT_EQ(pool()->getNumFiles(), 0);
    EXPECT_FALSE(log.contains("SOMETHING IS WRONG HERE!!!"));
}

} // namespace
