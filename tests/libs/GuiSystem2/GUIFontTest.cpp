/*
 * Covers how GUIFont reads its XML description, from a file or from memory, and how it cuts a text
 * into pieces. Glyph sizes are stored as fractions of the font's base and texture corners as
 * fractions of the page, so both must be positive before any glyph is accepted. Each test works on
 * a fresh font member, with a LogCapture beside it to show which problems were reported. One test
 * writes its own file to see that a later load gives the new content.
 */
#include "libs/GuiSystem2/GUIFont.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kFixture = std::string(TOVIK_FIXTURES_DIR) + "/gui_font.fnt";

class GUIFontTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete UtilityController::I();
        delete AndroidUtility::I();
    }

    // Hands over the buffer with its length; "memory" stands where a file load has its path.
    void load(const std::string& text) { font.LoadFromMemory(text.data(), text.size(), "memory"); }

    GUIFont font;
    LogCapture log;
};

// The base itself stays in pixels, and lengths are divided by it: C is 16 x 24 with y offset 8 and
// advance 20, so over 32 these are 0.5, 0.75, 0.25 and 0.625, and the line height is 40 / 32 =
// 1.25.
TEST_F(GUIFontTest, LoadsGlyphsInUnitsOfTheBase) {
    font.Load(kFixture);
    EXPECT_EQ(font.getName(), "gui_font.fnt");
    EXPECT_EQ(font.getBase(), 32.f);
    EXPECT_EQ(font.getLineHeight(), 1.25f);
    const GUIFont::Character* c = font.getGlyph('C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->u, 0.25f);
    EXPECT_EQ(c->v, 0.5f);
    EXPECT_EQ(c->du, 0.0625f);
    EXPECT_EQ(c->dv, 0.1875f);
    EXPECT_EQ(c->width, 0.5f);
    EXPECT_EQ(c->height, 0.75f);
    EXPECT_EQ(c->xoffset, 0.f);
    EXPECT_EQ(c->yoffset, 0.25f);
    EXPECT_EQ(c->xadvance, 0.625f);
}

TEST_F(GUIFontTest, TheFirstOfDuplicateGlyphsStaysAndIncompleteOnesAreSkipped) {
    font.Load(kFixture);
    EXPECT_EQ(font.getGlyph('A')->width, 0.5f);
    // A glyph that was skipped is not found at all, so callers get null instead of a half-filled
    // entry.
    EXPECT_EQ(font.getGlyph('E'), nullptr);
    EXPECT_TRUE(log.contains("GUIFont::Load char with missing attributes skipped in " + kFixture));
    EXPECT_EQ(font.getGlyphCount(), 5);
}

// Menus load their fonts again each time they are made: a file read again gives what it holds now.
TEST_F(GUIFontTest, AFontFileLoadedAgainGivesWhatItHoldsThen) {
    TempDir dir;
    const std::string file = dir.file("again.fnt");
    // Writes a font with a single "A" of the given base and width. The stream is a temporary,
    // closed at the end of the statement, so the file is complete before it is loaded.
    const auto write = [&](int base, int width) {
        std::ofstream(file) << "<font><common lineHeight=\"40\" base=\"" << base
                            << "\" scaleW=\"256\" scaleH=\"128\"/><chars><char id=\"65\" x=\"0\" y=\"0\" width=\""
                            << width << "\" height=\"32\" xoffset=\"0\" yoffset=\"0\" xadvance=\"20\"/></chars></font>";
    };
    write(32, 16);
    // The second pass reads the unchanged file into a new font and must give the same glyph.
    for (int pass = 0; pass < 2; ++pass) {
        GUIFont loaded;
        loaded.Load(file);
        EXPECT_EQ(loaded.getBase(), 32.f);
        ASSERT_NE(loaded.getGlyph('A'), nullptr);
        EXPECT_EQ(loaded.getGlyph('A')->width, 0.5f);
    }
    // The width ratio stays 10 / 20 = 0.5, so it is the base and the line height, 40 / 20 = 2,
    // that show the new content was read.
    write(20, 10);
    GUIFont changed;
    changed.Load(file);
    EXPECT_EQ(changed.getBase(), 20.f);
    EXPECT_EQ(changed.getGlyph('A')->width, 0.5f);
    EXPECT_EQ(changed.getLineHeight(), 2.f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GUIFontTest, AnEmptyOrMissingFileOnlyLogsItsLine) {
    font.Load(std::string(TOVIK_FIXTURES_DIR) + "/no such font.fnt");
    // The name is the last part of the path and is set even when the file cannot be read.
    EXPECT_EQ(font.getName(), "no such font.fnt");
    EXPECT_EQ(font.getGlyphCount(), 0);
    EXPECT_TRUE(log.contains(" FONT XML FILE WAS NOT LOADED SUCCESSFULLY "));
}

TEST_F(GUIFontTest, AFontWithoutAUsableCommonElementIsRefused) {
    // A complete glyph, so that a count of 0 below comes from the refused common element and not
    // from the glyph. It also closes the font element.
    const char* const glyph = "<chars><char id='65' x='0' y='0' width='1' height='1' xoffset='0' yoffset='0' "
                              "xadvance='1'/></chars></font>";
    const struct {
        std::string common;
        const char* warning;
    } cases[] = {
        {"", "font without a common element refused"},
        {"<common lineHeight='40' scaleW='256' scaleH='256'/>", "font without base, lineHeight, scaleW or scaleH"},
        {"<common lineHeight='40' base='0' scaleW='256' scaleH='256'/>", "base or page size that is not positive"},
        {"<common lineHeight='40' base='-3' scaleW='256' scaleH='256'/>", "base or page size that is not positive"},
        {"<common lineHeight='40' base='32' scaleW='0' scaleH='256'/>", "base or page size that is not positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.common);
        // Font and log are shared by all rows; without this an earlier row's warning could satisfy
        // a later one.
        log.clear();
        load("<font>" + c.common + glyph);
        EXPECT_EQ(font.getGlyphCount(), 0);
        EXPECT_EQ(font.getBase(), 0.f);
        EXPECT_TRUE(log.contains(c.warning));
    }
    // A refusal does not spoil the font: the same object takes a valid description afterwards.
    load("<font><common lineHeight='40' base='32' scaleW='256' scaleH='256'/>" + std::string(glyph));
    EXPECT_EQ(font.getGlyphCount(), 1);
}

// A separator ends a piece, so "a\n" gives one piece without an empty one after it, "\n\n" gives
// two empty ones and an empty text gives none.
TEST_F(GUIFontTest, SplitProducesThePiecesBetweenSeparators) {
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a\nb", {"a", "b"}}, {"a\n", {"a"}},     {"", {}},          {"\n\n", {"", ""}},
        {"a\n\nb", {"a", "", "b"}}, {"\na", {"", "a"}}, {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        // Starts with an entry to show that split appends and does not clear the list.
        std::vector<std::string> out = {"kept"};
        GUIFont::split(c.text, '\n', out);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

} // namespace
