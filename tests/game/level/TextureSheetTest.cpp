/*
 * Checks the frame tables and atlas names of the three texture sheets, then the batch nodes and
 * sprites made from them. The table tests need no fixture, as they call static functions that work
 * without a loaded atlas. The fixture tests go through the sheet singletons: loadAll() hangs six
 * batches under root, one each for the character and the chaser and four for the obstacles, which
 * share one texture. Until then a sheet hands out no sprites, and deleting a sheet takes its
 * batches and texture away again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/SheetBatch.h"
#include "game/level/TovikEyes.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"
#include "tests/game/level/SheetTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using RectOf = eng::Rect (*)(int);

struct Sheet {
    // The name is there for failure messages only.
    const char* name;
    RectOf rectOf;
    int rows;
};
// The index of the empty frame doubles as the number of rows, so the walk below covers frames 0 up
// to the one before it.
const Sheet kSheets[] = {
    {"character", &TextureSheet_tovik::getRectHD, TextureSheet_tovik::kEmptyFrame},
    {"chaser", &TextureSheet_pelinora::getRectHD, TextureSheet_pelinora::kEmptyFrame},
    {"obstacles", &TextureSheet_obstacles::getRectHD, TextureSheet_obstacles::kEmptyFrame},
};

// A missing batch reads as a text that matches no atlas, so the comparison fails with a message
// instead of a crash.
std::string sourceOf(eng::SpriteBatch* batch) { return batch ? batch->getTexture()->sourceFile() : "(none)"; }

class TextureSheetTest : public SheetTest {};

TEST(TextureSheetTables, GivenRowsAndTheOnePixelFrameOutside) {
    struct Row {
        RectOf rectOf;
        int frame;
        eng::Rect rect;
    };
    // What a frame outside the table gives: one pixel at the atlas's origin. The rows below ask
    // for the index just past each table (90, 19 and 128) as well as negative and far larger ones.
    const eng::Rect px(0, 0, 1, 1);
    const Row rows[] = {
        {&TextureSheet_tovik::getRectHD, 0, {94, 2002, 46, 46}},
        {&TextureSheet_tovik::getRectHD, 3, {284, 666, 141, 318}},
        {&TextureSheet_tovik::getRectHD, 8, {1846, 773, 141, 318}},
        {&TextureSheet_tovik::getRectHD, 74, {142, 1019, 141, 318}},
        {&TextureSheet_tovik::getRectHD, 82, {680, 1863, 166, 185}},
        {&TextureSheet_tovik::getRectHD, 89, {568, 1225, 141, 318}},
        {&TextureSheet_tovik::getRectHD, 90, px},
        {&TextureSheet_tovik::getRectHD, -1, px},
        {&TextureSheet_pelinora::getRectHD, 0, {892, 1291, 293, 386}},
        {&TextureSheet_pelinora::getRectHD, 4, {0, 238, 511, 594}},
        {&TextureSheet_pelinora::getRectHD, 7, {385, 833, 384, 457}},
        {&TextureSheet_pelinora::getRectHD, 11, {897, 1678, 298, 370}},
        {&TextureSheet_pelinora::getRectHD, 18, {0, 1307, 298, 370}},
        {&TextureSheet_pelinora::getRectHD, 19, px},
        {&TextureSheet_pelinora::getRectHD, -1, px},
        {&TextureSheet_obstacles::getRectHD, 0, {0, 1444, 159, 164}},
        {&TextureSheet_obstacles::getRectHD, 1, {881, 1014, 174, 171}},
        {&TextureSheet_obstacles::getRectHD, 17, {1641, 941, 99, 224}},
        {&TextureSheet_obstacles::getRectHD, 18, {1741, 941, 170, 224}},
        {&TextureSheet_obstacles::getRectHD, 19, {1912, 941, 99, 224}},
        {&TextureSheet_obstacles::getRectHD, 22, {496, 1548, 384, 160}},
        {&TextureSheet_obstacles::getRectHD, 127, {257, 1914, 72, 85}},
        {&TextureSheet_obstacles::getRectHD, 128, px},
        {&TextureSheet_obstacles::getRectHD, 1000, px},
        {&TextureSheet_obstacles::getRectHD, -1, px},
    };
    for (const Row& r : rows) EXPECT_EQ(r.rectOf(r.frame), r.rect) << "frame " << r.frame;
}

// The generated atlases paint every row; rows that leave the image or overlap would show the wrong art.
TEST(TextureSheetTables, EveryRowLiesInTheAtlasAndNoTwoOverlap) {
    for (const Sheet& sheet : kSheets) {
        for (int i = 0; i < sheet.rows; ++i) {
            const eng::Rect a = sheet.rectOf(i);
            // The far edges may equal 2048, since they lie one past the last pixel: character
            // frame 0 starts at 2002, is 46 high and ends at exactly 2048.
            EXPECT_TRUE(a.minX() >= 0 && a.minY() >= 0 && a.maxX() <= 2048 && a.maxY() <= 2048)
                << sheet.name << " " << i;
            // A row that fell through to the one-pixel frame would lie within the atlas, so its
            // width has to give it away.
            EXPECT_GT(a.size.width, 1.f) << sheet.name << " " << i;
            for (int j = i + 1; j < sheet.rows; ++j) {
                const eng::Rect b = sheet.rectOf(j);
                // Two rectangles are apart when one ends at or before the other's start on either
                // axis. Obstacle frame 17 ends at 1641 + 99 = 1740 and frame 18 starts at 1741, so
                // they pass on x alone although they share their rows of pixels.
                const bool apart = a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() ||
                                   b.maxY() <= a.minY();
                EXPECT_TRUE(apart) << sheet.name << " " << i << " and " << j;
            }
        }
    }
}

TEST(TextureSheetTables, HalfScaleOfTheHdTable) {
    // Frame 3 is {284, 666, 141, 318}; the odd width becomes 70.5, so scaling must not round to
    // whole pixels.
    EXPECT_EQ(SheetBatch::scaled(TextureSheet_tovik::getRectHD(3), 0.5f), eng::Rect(142, 333, 70.5f, 159));
}

TEST(TextureSheetTables, AtlasNamesByTypeSeasonAndAdvent) {
    using T = TOVIKTYPE;
    using S = SEASONS;
    EXPECT_EQ(TextureSheet_tovik::getAtlasBaseName(T::TOVIK), "Atlas_tovik");
    EXPECT_EQ(TextureSheet_tovik::getAtlasBaseName(T::DAROR), "Atlas_pingy");
    EXPECT_EQ(TextureSheet_tovik::getAtlasBaseName(static_cast<T::TYPE>(7)), "Atlas_tovik");
    struct Chaser {
        int type, season;
        const char* name;
    };
    // The last four rows are out of range in one of the two values. The fallback replaces the pair
    // as a whole: type 1 with season 3 gives the tovik summer atlas and does not keep daror.
    const Chaser chasers[] = {
        {0, 0, "Atlas_pelinora_tovik_summer"}, {0, 1, "Atlas_pelinora_tovik_automn"},
        {0, 2, "Atlas_pelinora_tovik_winter"}, {1, 0, "Atlas_pelinora_daror_summer"},
        {1, 1, "Atlas_pelinora_daror_automn"}, {1, 2, "Atlas_pelinora_daror_winter"},
        {2, 1, "Atlas_pelinora_tovik_summer"}, {1, 3, "Atlas_pelinora_tovik_summer"},
        {-1, 0, "Atlas_pelinora_tovik_summer"}, {0, -1, "Atlas_pelinora_tovik_summer"},
    };
    for (const Chaser& c : chasers)
        EXPECT_EQ(TextureSheet_pelinora::getAtlasBaseName(static_cast<T::TYPE>(c.type),
                                                          static_cast<S::SEASON>(c.season)),
                  c.name)
            << c.type << "/" << c.season;
    EXPECT_EQ(TextureSheet_obstacles::getAtlasBaseName(S::SUMMER, false), "Atlas_obstacles_summer");
    // The obstacle atlas says "fall" where the chaser's says "automn", so a name can't be built
    // from one season word for both.
    EXPECT_EQ(TextureSheet_obstacles::getAtlasBaseName(S::AUTOMN, false), "Atlas_obstacles_fall");
    EXPECT_EQ(TextureSheet_obstacles::getAtlasBaseName(S::WINTER, false), "Atlas_obstacles_winter");
    EXPECT_EQ(TextureSheet_obstacles::getAtlasBaseName(static_cast<S::SEASON>(5), false), "Atlas_obstacles_summer");
    // The flag overrides the season: winter gives the summer atlas.
    EXPECT_EQ(TextureSheet_obstacles::getAtlasBaseName(S::WINTER, true), "Atlas_obstacles_summer");
}

TEST_F(TextureSheetTest, LoadsTheSummerAtlasesOfTheStoredTypeInHd) {
    // The stored values have to be in place before loadAll(), which brings up the sheets that
    // depend on them. Type 1 must show in the names, as pingy and daror, while stored season 2,
    // winter in the table above, must not.
    eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", 1);
    eng::Store::get()->setInt("SeasonControllerDIVODUVIV_SEASON_KEY", 2);
    XmasController::I()->setActive(true);
    loadAll();
    EXPECT_EQ(sourceOf(TextureSheet_tovik::I()->getSheet()), "Atlas_pingy_HD.png");
    EXPECT_EQ(sourceOf(TextureSheet_pelinora::I()->getSheet()), "Atlas_pelinora_daror_summer_HD.png");
    EXPECT_EQ(sourceOf(TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_ABOVE)),
              "Atlas_obstacles_summer_HD.png");
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getTexture()->pixelWidth(), 2048);
    // The cache's default format applies to textures loaded later, so loading the sheets must
    // leave it at RGBA8888.
    EXPECT_EQ(eng::TextureCache::get()->getDefaultAlphaFormat(), eng::PixelFormat::RGBA8888);
}

TEST_F(TextureSheetTest, BatchNodesSitAtTheirDepthsAndShareOneObstacleTexture) {
    loadAll();
    TextureSheet_obstacles* obstacles = TextureSheet_obstacles::I();
    // Children with a higher depth are drawn later. The character at 4 thus lies over the
    // obstacles under and at the surface (1 and 3) and beneath those above it (6), with the chaser
    // at 7 and the screen-space obstacles at 9 over all of these.
    const struct {
        eng::SpriteBatch* sheet;
        int depth;
    } rows[] = {{TextureSheet_tovik::I()->getSheet(), 4},
                {obstacles->getSheet(TextureSheet_obstacles::SHEET_UNDER), 1},
                {obstacles->getSheet(TextureSheet_obstacles::SHEET_SURFACE), 3},
                {obstacles->getSheet(TextureSheet_obstacles::SHEET_ABOVE), 6},
                {obstacles->getSheet(TextureSheet_obstacles::SHEET_SCREENSPACE), 9},
                {TextureSheet_pelinora::I()->getSheet(), 7}};
    for (const auto& row : rows) {
        ASSERT_NE(row.sheet, nullptr);
        EXPECT_EQ(row.sheet->getParent(), root);
        EXPECT_EQ(row.sheet->getZOrder(), row.depth);
    }
    // Attaching a sheet that is already attached must not add a second batch: the count stays at 1
    // + 1 + 4 = 6.
    obstacles->createAndAttachSheet(TextureSheet_obstacles::SHEET_UNDER, root);
    TextureSheet_tovik::I()->createAndAttachSheet(root);
    EXPECT_EQ(root->getChildren().size(), 6u);
    EXPECT_EQ(obstacles->getSheet(TextureSheet_obstacles::SHEET_UNDER)->getTexture(),
              obstacles->getSheet(TextureSheet_obstacles::SHEET_SCREENSPACE)->getTexture());
    // A jump moves the whole batch from 4 to 5, still beneath the obstacles at 6.
    TextureSheet_tovik::I()->reorderZ(Z_LEVELS::Z_JUMP);
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getZOrder(), 5);
}

TEST_F(TextureSheetTest, SpritesOnTheSheetOrBesideIt) {
    loadAll();
    TextureSheet_tovik* tovik = TextureSheet_tovik::I();
    // The first number is the frame, the second the depth within the batch.
    eng::Sprite* on = tovik->createSprite(74, 3);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getParent(), tovik->getSheet());
    EXPECT_EQ(on->getZOrder(), 3);
    EXPECT_EQ(on->getTextureRect(), eng::Rect(142, 1019, 141, 318));
    // A loose sprite has no parent but still draws from the sheet's texture. Frame 90 is past the
    // table, so this also shows that a sprite can be made of the one-pixel frame.
    eng::Sprite* loose = tovik->createSpriteDontAddToSheet(90);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(loose->getTexture(), tovik->getSheet()->getTexture());
    EXPECT_EQ(loose->getTextureRect(), eng::Rect(0, 0, 1, 1));

    TextureSheet_obstacles* obstacles = TextureSheet_obstacles::I();
    // For these three frames getRect() differs from the raw table. Two pixels come off the right
    // edge of 17 (99 wide becomes 97), off both edges of 18 (1741 becomes 1743, 170 becomes 166)
    // and off the left edge of 19 (1912 becomes 1914).
    EXPECT_EQ(obstacles->getRect(17), eng::Rect(1641, 941, 97, 224));
    EXPECT_EQ(obstacles->getRect(18), eng::Rect(1743, 941, 166, 224));
    EXPECT_EQ(obstacles->getRect(19), eng::Rect(1914, 941, 97, 224));
    eng::Sprite* bridge = obstacles->createSprite(TextureSheet_obstacles::SHEET_SURFACE, 18, 2);
    EXPECT_EQ(bridge->getParent(), obstacles->getSheet(TextureSheet_obstacles::SHEET_SURFACE));
    // The sprite has to take the trimmed rectangle, not the 170 wide one of the table.
    EXPECT_EQ(bridge->getTextureRect(), obstacles->getRect(18));
}

TEST_F(TextureSheetTest, BeforeLoadingNoSpritesAndWarningsOnlyFromTheObstacleSheet) {
    LogCapture log;
    EXPECT_FALSE(TextureSheet_tovik::I()->isReady());
    EXPECT_EQ(TextureSheet_tovik::I()->createSprite(3, 0), nullptr);
    EXPECT_EQ(TextureSheet_pelinora::I()->createSpriteDontAddToSheet(0), nullptr);
    // Checked before the obstacle sheet is touched, because its warnings go to the same log.
    EXPECT_TRUE(log.texts().empty());

    TextureSheet_obstacles* obstacles = TextureSheet_obstacles::I();
    EXPECT_EQ(obstacles->createSprite(TextureSheet_obstacles::SHEET_SCREENSPACE, 1, 0), nullptr);
    EXPECT_EQ(obstacles->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_UNDER, 1), nullptr);
    EXPECT_EQ(obstacles->getSheet(TextureSheet_obstacles::SHEET_ABOVE), nullptr);
    // Keeps only the warnings about a missing sheet, so other log lines don't upset the count.
    std::vector<std::string> bodies;
    for (const std::string& t : log.texts())
        if (t.find("SHEET DOES NOT EXIST") != std::string::npos) bodies.push_back(t);
    // Class, method and message run together without separators. The call for a loose sprite also
    // reports itself as createSprite, hence two equal entries.
    EXPECT_EQ(bodies, (std::vector<std::string>{"TextureSheet_obstaclescreateSpriteSHEET DOES NOT EXIST",
                                                "TextureSheet_obstaclescreateSpriteSHEET DOES NOT EXIST",
                                                "TextureSheet_obstaclesgetSheetSHEET DOES NOT EXIST"}));
}

TEST_F(TextureSheetTest, DroppingASheetTakesItsBatchesAndTextureAway) {
    loadAll();
    const size_t textures = eng::TextureCache::get()->size();
    delete TextureSheet_obstacles::I();
    // Four of the six batches belonged to the obstacles; the character's and the chaser's stay.
    // The cache loses just one texture because the four shared it.
    EXPECT_EQ(root->getChildren().size(), 2u);
    EXPECT_EQ(eng::TextureCache::get()->size(), textures - 1);
    // I() makes a new sheet after the delete. Its rectangles come from the table and work at once,
    // while its batches are missing until it is loaded again.
    EXPECT_TRUE(TextureSheet_obstacles::I()->getRect(0) == eng::Rect(0, 1444, 159, 164));
    EXPECT_EQ(TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_UNDER), nullptr);
}

// The sheet keeps its batch node, so dropping it after its parent went does not touch freed memory.
TEST_F(TextureSheetTest, DroppingAfterTheParentWentIsSafe) {
    loadAll();
    // References still waiting in the pool would raise the counts checked below, so they are let
    // go first.
    eng::ReleasePool::get()->drain();
    eng::SpriteBatch* batch = TextureSheet_tovik::I()->getSheet();
    batch->retain(); // watched past the sheet
    root->release();
    // The old node is gone, so root gets a live one in its place for the fixture to go on with.
    root = new eng::Node();
    EXPECT_EQ(batch->getParent(), nullptr);
    // One reference is the sheet's and one the test's; the parent's went with root.
    EXPECT_EQ(batch->refCount(), 2) << "the sheet still holds its batch";
    delete TextureSheet_tovik::I();
    EXPECT_EQ(batch->refCount(), 1) << "and lets it go when dropped";
    batch->release();
    // The same order for the sheet with four batches: their parent is gone before the sheet drops
    // them.
    delete TextureSheet_obstacles::I();
}

// Eye looks asked for before the sheets are loaded show nothing instead of failing.
TEST_F(TextureSheetTest, EyeLooksWithoutALoadedSheetShowNothing) {
    eng::Sprite* body = eng::Sprite::createWithTexture(nullptr, eng::Rect(0, 0, 4, 4));
    // Held by the test so that the body outlives the eyes built on it; the release at the end
    // matches this.
    body->retain();
    {
        // The inner block destroys the eyes while the body still exists.
        TovikEyes eyes(body);
        eyes.request_show_eyes(EYE_TYPES::EYES_PELINORA);
        // With no eye sprites made, setting the opacity has nothing to act on and must pass
        // quietly.
        eyes.setOpacity(128.f);
        EXPECT_TRUE(body->getChildren().empty());
    }
    body->release();
}

} // namespace
