/*
 * Loads the atlas pictures, sprite tables and fonts through the shared GUISkin and checks that
 * names, sizes, glyphs and pixels are what the GUI relies on. Constant tables and two small
 * builders supply the expected names and a sample text, and each test loads an atlas before asking
 * the skin for sprites or fonts. Rectangles come back as fractions of the atlas, so the last test
 * scales them to texels of a separately decoded picture. The skin outlives a single test, which is
 * why the fixture clears it at the end.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// One atlas to load: image and table go to GUISkin::Load as they stand, and the sprites are a
// sample that must be found with a size above zero.
struct AtlasCase {
    const char* image;
    const char* table;
    std::vector<const char*> sprites; // besides the font pages
};

// The seasons' rows name only a few sprites because another test goes through the full start
// screen list. That test builds its file names from the season word, so a renamed atlas has to be
// changed in both places.
const AtlasCase kAtlases[] = {
    {"GuiAtlas_ingameHD.png",
     "GuiAtlas_ingame.xml",
     {"banner/banner", "ingame signs/gui_meters", "ingame signs/gui_star", "score menu/score_glow",
      "goals menu/goal_reach", "score menu/box_boarder", "score menu/medal_container"}},
    {"GuiAtlas_start_summerHD.png", "GuiAtlas_start_summer.xml", {"score menu/box_boarder", "score menu/medal_container"}},
    {"GuiAtlas_start_automnHD.png", "GuiAtlas_start_automn.xml", {"score menu/box_boarder", "inCommon/btn_close"}},
    {"GuiAtlas_start_winterHD.png", "GuiAtlas_start_winter.xml", {"score menu/box_boarder", "inCommon/btn_close"}},
};

// Every picture the start screen names, in each season's atlas.
std::vector<std::string> startSprites() {
    std::vector<std::string> names = {
        "sky", "sun", "window", "logotype", "btn_options", "btn_moregames", "startscreen_bowl_back",
        "startscreen_bowl_front", "btn_shop", "swipetostart", "pelinora", "options_container", "btn_leaderboards",
        "btn_achievements", "btn_FX_off", "btn_FX", "btn_music_off", "btn_music", "btn_tutoriel_off", "btn_tutoriel",
        "btn_credits", "btn_pelinora_off", "btn_pelinora_on"};
    // Frames run from 1 to last inclusive in jumps of step: fish gives 1, 3, ... 31, which is 16
    // names, and fish_jump gives 1, 7, ... 49, which is 9.
    const struct {
        const char* stem;
        int last, step;
    } series[] = {{"fish", 31, 2}, {"fish_jump", 49, 6}, {"fish_jump_splash", 21, 4}, {"plant", 29, 4}};
    for (const auto& s : series)
        for (int n = 1; n <= s.last; n += s.step) {
            char text[40];
            // The number is padded to four digits, as in fish_0001. The longest result,
            // fish_jump_splash_0021, takes 22 bytes with its terminator, so the buffer has room.
            std::snprintf(text, sizeof text, "%s_%04d", s.stem, n);
            names.emplace_back(text);
        }
    // The folder is put on last so that the fixed names and the numbered frames both get it.
    for (std::string& name : names) name = "Start menu/" + name;
    return names;
}

// The key is what the font is added and fetched under; the page is a sprite name in the atlas,
// hence without a file extension.
struct FontCase {
    const char* key;
    const char* file;
    const char* page;
};

const FontCase kFonts[] = {
    {"BigNumbers", "brindlemoor_point_04.fnt", "brindlemoor_point_04_0"},
    {"FontWithStroke", "BrindlemoorFont.fnt", "BrindlemoorFont"},
    {"FontWithoutStroke", "BrindlemoorFont_02.fnt", "BrindlemoorFont_02"},
};

// Latin-1 and the characters beyond it that the game's texts hold.
std::string sampleText() {
    std::string text = "Don\xE2\x80\x99t collect stars \nfor 12,000 meters \xC2\xB4 ";
    for (int c = 0x21; c <= 0x7E; ++c) text += static_cast<char>(c);
    // These characters need two bytes in UTF-8. For 0xE9 the first is 0xC0 | 3 = 0xC3 and the
    // second 0x80 | 0x29 = 0xA9. The range starts at 0xA1 to leave out the no-break space, which
    // would upset the letter count.
    for (int c = 0xA1; c <= 0xFF; ++c) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

class GeneratedGuiAssetsTest : public EngineFixture {
protected:
    void TearDown() override {
        GUISkin::Skin()->Clear();
        delete UtilityController::I();
        delete AndroidUtility::I();
        EngineFixture::TearDown();
    }
};

TEST_F(GeneratedGuiAssetsTest, EveryAtlasLoadsWithItsSpritesAndFontPages) {
    for (const AtlasCase& a : kAtlases) {
        SCOPED_TRACE(a.image);
        // A capture for each atlas, so that a message logged for one is not counted against the
        // next.
        LogCapture log;
        GUISkin* skin = GUISkin::Skin();
        ASSERT_TRUE(skin->Load(a.image, a.table, Vector2(2048, 2048), false));
        EXPECT_EQ(skin->Texture()->pixelWidth(), 2048);
        EXPECT_EQ(skin->Texture()->pixelHeight(), 2048);
        for (const char* sprite : a.sprites) {
            EXPECT_TRUE(skin->Atlas()->Has(sprite)) << sprite;
            const Vector2 size = skin->SizeFromRect(sprite);
            EXPECT_GT(size.x, 0.f);
            EXPECT_GT(size.y, 0.f);
        }
        for (const FontCase& f : kFonts) EXPECT_TRUE(skin->Atlas()->Has(f.page)) << f.page;
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(GeneratedGuiAssetsTest, EverySeasonsStartAtlasHoldsEveryStartSprite) {
    const std::vector<std::string> names = startSprites();
    // Guards the list itself: 23 fixed names, then 16 fish, 9 fish_jump, 6 fish_jump_splash and 8
    // plant frames, 62 in all. A changed series needs its number changed here.
    EXPECT_EQ(names.size(), 23u + 16 + 9 + 6 + 8);
    for (const char* season : {"summer", "automn", "winter"}) {
        SCOPED_TRACE(season);
        const std::string base = std::string("GuiAtlas_start_") + season;
        GUISkin* skin = GUISkin::Skin();
        ASSERT_TRUE(skin->Load(base + "HD.png", base + ".xml", Vector2(2048, 2048), false));
        for (const std::string& name : names) EXPECT_TRUE(skin->Atlas()->Has(name)) << name;
    }
    GUISkin* skin = GUISkin::Skin();
    ASSERT_TRUE(skin->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false));
    // The same skin held a start atlas just before, so this shows that loading replaces the old
    // names, and that Has can answer false.
    EXPECT_FALSE(skin->Atlas()->Has("Start menu/sky"));
}

TEST_F(GeneratedGuiAssetsTest, EveryFontLaysOutTheGameCharactersFromItsAtlasPage) {
    GUISkin* skin = GUISkin::Skin();
    ASSERT_TRUE(skin->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false));
    const std::string text = sampleText();
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        LogCapture log;
        ASSERT_TRUE(skin->AddFont(f.key, f.file, f.page));
        GUIFont* font = skin->GetFont(f.key);
        EXPECT_GT(font->getBase(), 0.f);
        EXPECT_GT(font->getLineHeight(), 1.f);
        const Box page = skin->Rect(font->getAtlasRectName());
        // The box (0, 0, 1, 1) is the whole atlas; a font page must be only a part of it.
        EXPECT_NE(page, Box(0, 0, 1, 1));

        std::vector<GUIFont::Letter> letters;
        font->CreateText(letters, text, Vector2(2000, 400), 24, GUIFont::AlignCentre, GUIFont::AlignMiddle, true);
        EXPECT_TRUE(log.lines().empty()) << (log.lines().empty() ? "" : log.texts()[2]);
        EXPECT_EQ(letters.size(), 33u + 94u + 95u); // the prompt without spaces, printable ASCII, Latin-1
        // The digits share one cell height, which may span the line and margins round it so that a number
        // fitted to a box stands smaller; every other glyph stays within its line.
        std::vector<GUIFont::Letter> digits;
        font->CreateText(digits, "0123456789", Vector2(2000, 400), 24, GUIFont::AlignCentre, GUIFont::AlignMiddle, true);
        ASSERT_EQ(digits.size(), 10u);
        for (const GUIFont::Letter& d : digits) EXPECT_FLOAT_EQ(d.h, digits[0].h);
        // A space as wide as the face's own, about a third of the line's glyphs' size: words read as words.
        std::vector<GUIFont::Letter> apart, together;
        font->CreateText(apart, "H H", Vector2(2000, 400), 24, GUIFont::AlignLeft, GUIFont::AlignTop, true);
        font->CreateText(together, "HH", Vector2(2000, 400), 24, GUIFont::AlignLeft, GUIFont::AlignTop, true);
        ASSERT_EQ(apart.size(), 2u);
        // Both lines start at the left edge, so the second H differs only by the space and the
        // width of the letters cancels out. With a capital 20 high, the space must lie between 4
        // and 12.
        const float space = apart[1].x - together[1].x, capital = together[0].h;
        EXPECT_GT(space, 0.2f * capital);
        EXPECT_LT(space, 0.6f * capital);
        for (const GUIFont::Letter& l : letters) {
            EXPECT_GE(l.texLeft, 0.f);
            EXPECT_LE(l.texRight, 1.f);
            EXPECT_GE(l.texTop, 0.f);
            EXPECT_LE(l.texBottom, 1.f);
            EXPECT_LE(l.h, std::max(1.1f * font->getLineHeight() * 24.f, digits[0].h));
        }
    }
}

// How many of the sprite's texels in the band of rows (fractions from the top) are near white: the
// captions are white on the buttons' colours.
int whiteTexels(const eng::Image& atlas, const Box& r, float top, float bottom) {
    // Fractions become texels, cut down to whole numbers, with the end left out. In a 2048 high
    // atlas, a sprite from 0.25 to 0.5 with the band 0.2 to 0.8 covers rows 614 up to but not
    // including 921.
    const int x0 = static_cast<int>(r.left * atlas.width()), x1 = static_cast<int>(r.right * atlas.width());
    const int y0 = static_cast<int>((r.top + top * (r.bottom - r.top)) * atlas.height());
    const int y1 = static_cast<int>((r.top + bottom * (r.bottom - r.top)) * atlas.height());
    int white = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = atlas.pixel(x, y);
            white += p[0] > 235 && p[1] > 235 && p[2] > 235 && p[3] == 255;
        }
    return white;
}

// A button says what it does; a panel, a picture and an icon carry no name; an icon is a symbol on its tile.
TEST_F(GeneratedGuiAssetsTest, ButtonsShowTheirCaptionAndNothingShowsItsName) {
    GUISkin* skin = GUISkin::Skin();
    ASSERT_TRUE(skin->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false));
    eng::Image atlas;
    // Decoded again as a plain image because the test reads single texels; the skin's fractional
    // rectangles fit it as they are.
    ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    for (const char* button : {"score menu/btn_play", "pause_btn", "top menu/topmenu_goals", "xmas/menu2/btn_back"})
        EXPECT_GT(whiteTexels(atlas, skin->Rect(button), 0.2f, 0.8f), 100) << button;
    for (const char* plain : {"score menu/box_beige", "score menu/rank_container", "banner/banner", "goals menu/togo_container"})
        EXPECT_EQ(whiteTexels(atlas, skin->Rect(plain), 0.f, 1.f), 0) << plain;
    const Box lock = skin->Rect("goals menu/lock");
    const uint8_t* middle = atlas.pixel(static_cast<int>((lock.left + lock.right) / 2 * atlas.width()),
                                        static_cast<int>((lock.top + lock.bottom) / 2 * atlas.height()));
    // A point a fifth of the width from the left and four fifths of the way down, where the tile
    // should show beside the symbol. The three channel differences are summed, so 20 in each,
    // making 60, is still too little.
    const uint8_t* tile = atlas.pixel(static_cast<int>((0.8f * lock.left + 0.2f * lock.right) * atlas.width()),
                                      static_cast<int>((0.2f * lock.top + 0.8f * lock.bottom) * atlas.height()));
    EXPECT_GT(std::abs(middle[0] - tile[0]) + std::abs(middle[1] - tile[1]) + std::abs(middle[2] - tile[2]), 60);
}

} // namespace
