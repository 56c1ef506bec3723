/*
 * Loads tables of named sprites from XML, from a file or from memory, and checks the texture
 * coordinates looked up by name. Pixel rectangles are divided by the nominal atlas size, so
 * coordinates run from 0 to 1. Damaged input is a main concern: a bad sprite is dropped on its
 * own, while a document that does not parse gives an empty table. The captured log shows which
 * warnings appear and how often, so tests clear it before the step they measure.
 */
#include "libs/GuiSystem2/GUIAtlas.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"

namespace {

const std::string kFixture = std::string(TOVIK_FIXTURES_DIR) + "/gui_atlas.xml";
const Vector2 kNominal(2048, 2048);

class GUIAtlasTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both are shared by the whole process, so they are deleted to keep their state out of the
        // next test.
        delete UtilityController::I();
        delete AndroidUtility::I();
    }

    GUIAtlas atlas;
    LogCapture log;
};

// Compares side by side, so a failure tells which edge is off.
void expectBox(const Box& actual, const Box& expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.right, expected.right);
    EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
}

TEST_F(GUIAtlasTest, ReadsEverySiblingFromTheFirstSpriteOn) {
    atlas.Load(kFixture, kNominal);
    const struct {
        const char* name;
        Box box;
    } cases[] = {
        {"example", {0, 0.5f, 0.25f, 0.625f}},
        {"menu/button", {0.25f, 0, 0.375f, 0.0625f}},
        {"twice", {2040 / 2048.f, 2040 / 2048.f, 1, 1}}, // the later entry wins
        {"any name counts after the first sprite", {0.5f, 0.5f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(atlas.Has(c.name));
        expectBox(atlas.GetTextureCoords(c.name), c.box);
    }
    // The two entries named "twice" share one place, and the broken sprite takes none.
    EXPECT_EQ(atlas.Count(), 4);
    EXPECT_FALSE(atlas.Has("before the first sprite, so not read"));
}

TEST_F(GUIAtlasTest, ASpriteWithMissingAttributesIsSkippedWithAWarning) {
    atlas.Load(kFixture, kNominal);
    EXPECT_FALSE(atlas.Has("broken"));
    EXPECT_TRUE(log.contains("GUIAtlas::Load sprite without n, x, y, w or h skipped in " + kFixture + ": broken.png"));
}

TEST_F(GUIAtlasTest, AnUnknownNameWarnsAndGivesTheWholeTexture) {
    atlas.Load(kFixture, kNominal);
    log.clear();
    expectBox(atlas.GetTextureCoords(""), Box(0, 0, 1, 1));
    EXPECT_TRUE(log.lines().empty());
    expectBox(atlas.GetTextureCoords("nope"), Box(0, 0, 1, 1));
    // One warning takes four log lines, with its text in the third. This has to be an ASSERT,
    // because the next line reads index 2.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "GUIAtlas::GetTextureCoords tex was not found: nope");
}

// A damaged table's controls look their names up every frame: one warning says it.
TEST_F(GUIAtlasTest, AnUnknownNameWarnsOncePerTable) {
    atlas.Load(kFixture, kNominal);
    log.clear();
    for (int frame = 0; frame < 3; ++frame) {
        expectBox(atlas.GetTextureCoords("nope"), Box(0, 0, 1, 1));
        atlas.GetTextureCoords("other");
    }
    // Three frames look up two unknown names, yet there are just 2 x 4 lines: each name warned
    // once.
    EXPECT_EQ(log.lines().size(), 8u);
    EXPECT_TRUE(log.contains("GUIAtlas::GetTextureCoords tex was not found: other"));
    // Loading again forgets which names were warned about, so the same name speaks up once more.
    atlas.Load(kFixture, kNominal);
    log.clear();
    atlas.GetTextureCoords("nope");
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(GUIAtlasTest, ReloadingEmptiesTheTableAndAMissingFileLeavesItEmptyWithoutAWordOfItsOwn) {
    atlas.Load(kFixture, kNominal);
    log.clear();
    atlas.Load(std::string(TOVIK_FIXTURES_DIR) + "/no such atlas.xml", kNominal);
    EXPECT_EQ(atlas.Count(), 0);
    EXPECT_FALSE(log.contains("GUIAtlas"));
}

TEST_F(GUIAtlasTest, BadInputLoadsNothingAndSaysWhy) {
    const struct {
        std::string text;
        Vector2 nominal;
        const char* warning; // null: silently empty
    } cases[] = {
        {"<atlas><sprite n='a' x='1'", kNominal, "GUIAtlas::Load could not parse memory"},
        {"<atlas><sprite n='a' x='1' y='1' w='1' h='1'/></atlas>", Vector2(0, 2048),
         "GUIAtlas::Load the nominal atlas size must be positive"},
        {"<atlas><frame n='a' x='1' y='1' w='1' h='1'/></atlas>", kNominal, nullptr},
        {"", kNominal, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        atlas.LoadFromMemory(c.text.data(), c.text.size(), c.nominal, "memory");
        EXPECT_EQ(atlas.Count(), 0);
        if (c.warning) EXPECT_TRUE(log.contains(c.warning));
        else EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(GUIAtlasTest, ParsesABufferWithoutATerminatingZero) {
    // Has no ending zero counted in its size. The left edge is 2048 / 2048 = 1 and the right edge
    // (2048 + 0) / 2048 = 1, so an empty sprite on the border is accepted. The name is looked up
    // without ".png".
    const std::string text = "<a><sprite n='s.png' x='2048' y='0' w='0' h='2048'/></a>";
    std::unique_ptr<char[]> exact(new char[text.size()]); // reading one byte too far trips the sanitizer
    text.copy(exact.get(), text.size());
    atlas.LoadFromMemory(exact.get(), text.size(), kNominal, "memory");
    expectBox(atlas.GetTextureCoords("s"), Box(1, 0, 1, 1));
}

TEST_F(GUIAtlasTest, UnfinishedDocumentsEndingInATruncatedCharacterAreRefused) {
    // Each tail ends in a byte that opens a longer UTF-8 sequence and then stops: in a tag name,
    // before an attribute, in an attribute name, in a value and in plain text. A reader that
    // trusts the announced length would run past the buffer, which is exactly as long as the text.
    for (const char* tail : {"<s\xF4", "<s \xF4", "<s n\xF0", "<s n='\xE2", "\xF4"}) {
        SCOPED_TRACE(tail);
        const std::string text = std::string("<a><sprite n='ok' x='0' y='0' w='8' h='8'/>") + tail;
        std::unique_ptr<char[]> exact(new char[text.size()]);
        text.copy(exact.get(), text.size());
        atlas.LoadFromMemory(exact.get(), text.size(), kNominal, "memory");
        // Even the complete sprite "ok" ahead of the damage is not kept.
        EXPECT_EQ(atlas.Count(), 0); // unfinished documents do not parse
    }
}

// A damaged table: each rectangle that leaves the texture is refused, the sound ones beside it stay.
TEST_F(GUIAtlasTest, ASpriteOutsideItsTextureIsRefusedWithAWarningNamingTheAtlasAndTheSprite) {
    // A rectangle must start at 0 or later, have no negative size and end at 2048 or earlier: 2041
    // + 8 = 2049 is refused. Numbers too big for an int are held at its limits, as the messages
    // show. In the last case x + w is 4294967294, which in 32 bits would wrap to -2 and seem to
    // fit.
    const struct {
        const char* attributes;
        const char* where;
    } cases[] = {
        {"x='-1' y='0' w='8' h='8'", "at -1,0 size 8x8"},
        {"x='0' y='-8' w='8' h='8'", "at 0,-8 size 8x8"},
        {"x='2041' y='0' w='8' h='8'", "at 2041,0 size 8x8"},
        {"x='0' y='2000' w='8' h='49'", "at 0,2000 size 8x49"},
        {"x='8' y='8' w='-4' h='8'", "at 8,8 size -4x8"},
        {"x='99999999999' y='-99999999999' w='2147483647' h='1'", "at 2147483647,-2147483648 size 2147483647x1"},
        {"x='2147483647' y='0' w='2147483647' h='1'", "at 2147483647,0 size 2147483647x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The second sprite ends exactly on the border, 2040 + 8 = 2048, and must survive its bad
        // neighbour.
        const std::string text = std::string("<a><sprite n='bad.png' ") + c.attributes +
                                 "/><sprite n='edge' x='2040' y='2040' w='8' h='8'/></a>";
        log.clear();
        atlas.LoadFromMemory(text.data(), text.size(), kNominal, "gui_atlas.xml");
        EXPECT_FALSE(atlas.Has("bad"));
        EXPECT_TRUE(atlas.Has("edge"));
        EXPECT_TRUE(log.contains("GUIAtlas::Load sprite outside its texture skipped in gui_atlas.xml: bad.png " +
                                 std::string(c.where)))
            << (log.lines().empty() ? "" : log.texts().back());
    }
}

TEST_F(GUIAtlasTest, String2VectorReadsTwoIntegers) {
    EXPECT_EQ(GUIAtlas::String2Vector("12,34"), Vector2(12, 34));
    // Leading space and trailing text are ignored; in the next line a missing second number
    // becomes 0.
    EXPECT_EQ(GUIAtlas::String2Vector(" -5,7px"), Vector2(-5, 7));
    EXPECT_EQ(GUIAtlas::String2Vector("9"), Vector2(9, 0));
}

// A reader keeps what it looked up while the count stays: every way a table's sprites change steps it.
TEST_F(GUIAtlasTest, TheCountOfChangesStepsWheneverATableMayHoldOtherSprites) {
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"loaded", [&] { atlas.Load(kFixture, kNominal); }},
        {"loaded from memory", [&] { atlas.LoadFromMemory("", 0, kNominal, "empty"); }},
        {"freed", [&] { atlas.Free(); }},
        {"another made and deleted", [] { std::make_unique<GUIAtlas>(); }},
    };
    for (const auto& c : cases) {
        const unsigned long before = GUIAtlas::Changes();
        c.change();
        // Asks just for a different count, not for a step of one. The count is shared by all
        // atlases, so even a temporary one changes it for readers of this table.
        EXPECT_NE(GUIAtlas::Changes(), before) << c.what;
    }
    const unsigned long before = GUIAtlas::Changes();
    atlas.GetTextureCoords("example");
    atlas.Has("example");
    // Lookups must leave the count alone, or a reader would drop what it kept after each of its
    // own queries.
    EXPECT_EQ(GUIAtlas::Changes(), before);
}

} // namespace
