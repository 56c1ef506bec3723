/*
 * Checks where GUIFont::CreateText puts each letter for a given text, area, size and alignment,
 * and what it logs for characters the font lacks. Expected places come from a table worked out
 * from the fixture font's metrics. SetUp loads that font for each test, CreateText appends letters
 * to a caller's vector, and a LogCapture inside the test collects the warnings. Texts are read as
 * UTF-8.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "tests/support/LogCapture.h"

namespace {

// The fixture font: base 32, line height 40; at size 32 every glyph is as large as in the file.
// A: 16 x 32, x offset 2; B, D: 16 x 32; C: 16 x 24, y offset 8; each advances 20. A space advances 32.
using H = GUIFont::HAlignment;
using V = GUIFont::VAlignment;
// Short names that keep the rows of the table below readable.
const H L = GUIFont::AlignLeft, HC = GUIFont::AlignCentre, R = GUIFont::AlignRight;
const V T = GUIFont::AlignTop, VM = GUIFont::AlignMiddle, B = GUIFont::AlignBottom;

// One expected letter: x and y are its lower left corner in y-up space, so a 32 high letter at the
// top of a 50 high area has y 18.
struct Quad {
    float x, y, w, h;
};

// One call of CreateText and its result. The width of the area decides where pieces wrap. With
// multiline off, a line feed is looked up like any other character.
struct LayoutCase {
    const char* text;
    Vector2 area;
    float size;
    H h;
    V v;
    bool multiline;
    std::vector<Quad> letters;
};

// "AB" spans 34: A's 16 starts at its offset 2, B follows at the advance of 20, and the offset is
// taken off again, giving 0 and 18. Centred in 100 that starts at (100 - 34) / 2 = 33, on the
// right at 66. A wrapped line sits 40 lower, so 68 becomes 28; two lines are 72 high, which puts
// the lower one at (100 - 72) / 2 = 14 in the middle. At size 16 the B of "A B" lands at 10 + 32 -
// 1 = 41.
const LayoutCase kCases[] = {
    {"AB", {100, 50}, 32, L, T, true, {{0, 18, 16, 32}, {18, 18, 16, 32}}},
    {"AB", {100, 50}, 32, HC, VM, true, {{33, 9, 16, 32}, {51, 9, 16, 32}}},
    {"AB", {100, 50}, 32, R, B, true, {{66, 0, 16, 32}, {84, 0, 16, 32}}},
    // Pieces that fit are joined on one line, without a space.
    {"AB\nCD", {100, 100}, 32, L, T, true, {{0, 68, 16, 32}, {18, 68, 16, 32}, {38, 68, 16, 24}, {58, 68, 16, 32}}},
    // A piece that would pass the width moves a line down; earlier left lines keep their first offset.
    {"AB\nCD", {60, 100}, 32, L, T, true, {{2, 68, 16, 32}, {20, 68, 16, 32}, {0, 28, 16, 24}, {20, 28, 16, 32}}},
    {"AB\nCD", {60, 100}, 32, HC, T, true, {{13, 68, 16, 32}, {31, 68, 16, 32}, {12, 28, 16, 24}, {32, 28, 16, 32}}},
    {"AB\nCD", {60, 100}, 32, L, VM, true, {{2, 54, 16, 32}, {20, 54, 16, 32}, {0, 14, 16, 24}, {20, 14, 16, 32}}},
    {"AB\nCD\nAB",
     {60, 150},
     32,
     L,
     T,
     true,
     {{2, 118, 16, 32}, {20, 118, 16, 32}, {0, 78, 16, 24}, {20, 78, 16, 32}, {0, 38, 16, 32}, {18, 38, 16, 32}}},
    // A piece wider than the area alone still overflows; the first piece never moves.
    {"ABCD", {10, 40}, 32, L, T, true, {{0, 8, 16, 32}, {18, 8, 16, 32}, {38, 8, 16, 24}, {58, 8, 16, 32}}},
    // A space advances by the file's base, whatever the size.
    {"A B", {200, 50}, 16, L, T, true, {{0, 34, 8, 16}, {41, 34, 8, 16}}},
    {"AB\nCD", {100, 100}, 32, L, T, false, {{0, 68, 16, 32}, {18, 68, 16, 32}, {38, 68, 16, 24}, {58, 68, 16, 32}}},
    // Lines without letters: nothing to align or measure.
    {"A\n\n\n", {0, 50}, 32, L, T, true, {{2, 18, 16, 32}}},
    {"A\n\n\n", {0, 50}, 32, HC, VM, true, {{-8, 9, 16, 32}}},
    {"AB\n\n", {0, 50}, 32, R, B, true, {{-34, 0, 16, 32}, {-16, 0, 16, 32}}},
    {"A\n \n ", {0, 50}, 32, HC, T, true, {{-8, 18, 16, 32}}},
    {"\n ", {0, 50}, 32, HC, VM, true, {}},
    {"\n\n", {10, 10}, 32, R, B, true, {}},
    {" ", {0, 0}, 32, R, B, true, {}},
    {"", {100, 50}, 32, HC, VM, true, {}},
};

class GUIFontLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture quiet; // the fixture's incomplete glyph is another test's business
        font.Load(std::string(TOVIK_FIXTURES_DIR) + "/gui_font.fnt");
    }
    // Deletes both singletons after each test, so that nothing they hold carries over into the
    // next one.
    void TearDown() override {
        delete UtilityController::I();
        delete AndroidUtility::I();
    }

    std::vector<GUIFont::Letter> layOut(const std::string& text, Vector2 area = Vector2(100, 50), bool multiline = true) {
        std::vector<GUIFont::Letter> out;
        font.CreateText(out, text, area, 32, L, T, multiline);
        return out;
    }

    GUIFont font;
};

TEST_F(GUIFontLayoutTest, LaysTextsOutWithAlignmentWrappingAndLineFeeds) {
    for (const LayoutCase& c : kCases) {
        // Names the row in a failure; the alignments are included because several rows share a
        // text.
        SCOPED_TRACE(std::string("\"") + c.text + "\" h" + std::to_string(c.h) + " v" + std::to_string(c.v));
        LogCapture log;
        std::vector<GUIFont::Letter> out;
        font.CreateText(out, c.text, c.area, c.size, c.h, c.v, c.multiline);
        // Stops here on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(out.size(), c.letters.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_FLOAT_EQ(out[i].x, c.letters[i].x) << "letter " << i;
            EXPECT_FLOAT_EQ(out[i].y, c.letters[i].y) << "letter " << i;
            EXPECT_FLOAT_EQ(out[i].w, c.letters[i].w) << "letter " << i;
            EXPECT_FLOAT_EQ(out[i].h, c.letters[i].h) << "letter " << i;
        }
        // The one row without multiline contains a line feed, for which the font has no glyph. In
        // the other rows it separates pieces, and nothing is missing.
        EXPECT_EQ(log.contains("does not exist"), !c.multiline);
    }
}

// The corners are fractions of the 256 x 128 page, with v growing downwards: C is 16 x 24, so
// right is 0.25 + 16 / 256 and bottom is 0.5 + 24 / 128.
TEST_F(GUIFontLayoutTest, LettersCarryTheirCornersOnTheFontPage) {
    const std::vector<GUIFont::Letter> out = layOut("C");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].texLeft, 0.25f);
    EXPECT_EQ(out[0].texTop, 0.5f);
    EXPECT_EQ(out[0].texRight, 0.3125f);
    EXPECT_EQ(out[0].texBottom, 0.6875f);
}

TEST_F(GUIFontLayoutTest, AppendsAfterLettersAlreadyInTheList) {
    std::vector<GUIFont::Letter> out = layOut("D");
    font.CreateText(out, "AB", Vector2(100, 50), 32, R, B, true);
    ASSERT_EQ(out.size(), 3u);
    // Alignment shifts only the letters added by the same call: the D stays at 0 while the new A
    // goes to 66.
    EXPECT_FLOAT_EQ(out[0].x, 0);
    EXPECT_FLOAT_EQ(out[1].x, 66);
    EXPECT_FLOAT_EQ(out[2].y, 0);
}

TEST_F(GUIFontLayoutTest, MissingGlyphsAreSkippedWithAWarningNamingTheCode) {
    // Codes are logged with thousands separators. Bytes that are not valid UTF-8, such as a
    // cut-off sequence, become U+FFFD, which is 65,533. The literal "\xFF" "B" is split because B
    // is a hex digit and would otherwise join the escape.
    const struct {
        std::string text;
        bool multiline;
        std::string warning;
        size_t letters;
    } cases[] = {
        {"A\xE2\x82\xAC", true, "text: A\xE2\x82\xAC could not be created because character with id: 8,364 does not exist",
         1},
        {"AB\nCD", false, "character with id: 10 does not exist", 4},
        {"A\xE2\x82", true, "character with id: 65,533 does not exist", 1},
        {"\xFF" "B", true, "character with id: 65,533 does not exist", 1},
        {"A\xF0\x9F\x90\x9F", true, "character with id: 128,031 does not exist", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(layOut(c.text, Vector2(100, 50), c.multiline).size(), c.letters);
        // One missing glyph logs four lines, and the third, read below, carries the message.
        ASSERT_EQ(log.lines().size(), 4u);
        EXPECT_EQ(log.texts()[2].rfind("void GUIFont::CreateTexttext: ", 0), 0u) << log.texts()[2];
        EXPECT_NE(log.texts()[2].find(c.warning), std::string::npos) << log.texts()[2];
        // The closing phrase is 15 characters long, counting its leading space.
        EXPECT_EQ(log.texts()[2].substr(log.texts()[2].size() - 15), " please fix it.");
    }
}

} // namespace
