/*
 * Follows a font from its kind to a key and from the key to a loaded font. getFont picks the key,
 * on request by the current scene and menu state, and getGuiFont turns a key into a font that it
 * keeps for the next request. The tests compare keys, file names and atlas pages, and use the log
 * to see whether a key was recognized.
 */
#include "libs/GuiSystem2/FontController.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "libs/GuiSystem2/GUIFont.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"

namespace {

using FontControllerTest = WidgetFixture;

TEST_F(FontControllerTest, KindsGiveKeysAndTheMenuStateChoosesTheKind) {
    const auto none = MenuLogicController::INIT;
    const auto chinese = static_cast<FONT_TYPE::type>(7);
    struct Case {
        FONT_TYPE::type type;
        // When true, the state outweighs the type, except for the big numbers. Loading or paused
        // in the game scene, and game over in its own scene, give the font without stroke; the
        // other combinations here give the one with stroke. Scene and state must agree: GAMEOVER
        // on the start screen still gives the stroke.
        bool byMenuState;
        SCENES::TYPE scene;
        MenuLogicController::STATE menu;
        const char* key;
    } cases[] = {
        {FONT_TYPE::FONT_BIG_NUMBERS, true, SCENES::SCENE_GAME, MenuLogicController::LOAD, "BigNumbers"},
        {FONT_TYPE::FONT_WITH_STROKE, false, SCENES::SCENE_GAME, MenuLogicController::LOAD, "FontWithStrokeHD"},
        {FONT_TYPE::FONT_WITHOUT_STROKE, false, SCENES::SCENE_START_SCREEN, none, "FontWithoutStrokeHD"},
        {chinese, false, SCENES::SCENE_START_SCREEN, none, "FontChinese_stroke_1024"},
        {FONT_TYPE::FONT_WITH_STROKE, true, SCENES::SCENE_GAME, MenuLogicController::LOAD, "FontWithoutStrokeHD"},
        {FONT_TYPE::FONT_WITH_STROKE, true, SCENES::SCENE_GAME, MenuLogicController::GAME_PAUSED,
         "FontWithoutStrokeHD"},
        {FONT_TYPE::FONT_WITH_STROKE, true, SCENES::SCENE_GAME_OVER, MenuLogicController::GAMEOVER,
         "FontWithoutStrokeHD"},
        {FONT_TYPE::FONT_WITHOUT_STROKE, true, SCENES::SCENE_GAME, MenuLogicController::GAME, "FontWithStrokeHD"},
        {FONT_TYPE::FONT_WITHOUT_STROKE, true, SCENES::SCENE_GAME, MenuLogicController::INIT, "FontWithStrokeHD"},
        {FONT_TYPE::FONT_WITHOUT_STROKE, true, SCENES::SCENE_START_SCREEN, MenuLogicController::GAMEOVER,
         "FontWithStrokeHD"},
        {chinese, true, SCENES::SCENE_SPLASH_SCREEN, none, "FontWithStrokeHD"},
    };
    for (const Case& c : cases) {
        // Set even when byMenuState is false, to show that the state is then ignored:
        // FONT_WITH_STROKE keeps its stroke in a loading game.
        setScene(c.scene);
        setMenuState(c.menu);
        EXPECT_EQ(FontController::I()->getFont(c.type, c.byMenuState), c.key)
            << c.type << " " << c.byMenuState << " in scene " << c.scene;
    }
}

TEST_F(FontControllerTest, AKeyLoadsItsFontOnceWithItsAtlasPage) {
    GUIFont* stroke = FontController::I()->getGuiFont("FontWithStrokeHD");
    ASSERT_NE(stroke, nullptr);
    EXPECT_GT(stroke->getGlyphCount(), 0);
    EXPECT_EQ(stroke->getName(), "BrindlemoorFont.fnt");
    EXPECT_EQ(stroke->getAtlasRectName(), "BrindlemoorFont");
    std::remove((fontFolder() + "/BrindlemoorFont.fnt").c_str()); // asked again, the file is not read again
    // The same pointer, not merely an equal font, shows that the key was looked up among the fonts
    // already loaded.
    EXPECT_EQ(FontController::I()->getGuiFont("FontWithStrokeHD"), stroke);

    struct Case {
        const char* key;
        const char* file;
        const char* page;
    } cases[] = {
        {"BigNumbers", "brindlemoor_point_04.fnt", "brindlemoor_point_04_0"},
        {"FontWithoutStroke", "BrindlemoorFont_02.fnt", "BrindlemoorFont_02"},
        {"FontWithoutStrokeHD", "BrindlemoorFont_02.fnt", "BrindlemoorFont_02"},
    };
    // Two different keys may share a file, as both keys without stroke do.
    for (const Case& c : cases) {
        GUIFont* font = FontController::I()->getGuiFont(c.key);
        EXPECT_NE(font, stroke) << c.key;
        EXPECT_EQ(font->getName(), c.file) << c.key;
        EXPECT_EQ(font->getAtlasRectName(), c.page) << c.key;
    }
    EXPECT_FALSE(log.contains("FontController"));
}

TEST_F(FontControllerTest, AnUnknownKeyGetsTheStrokeFontAfterAWarning) {
    // getFont can answer with this key, but getGuiFont has no font of its own for it and falls
    // back.
    GUIFont* font = FontController::I()->getGuiFont("FontChinese_stroke_1024");
    EXPECT_TRUE(log.contains("FontController::createGuiFont font was not recognized:  FontChinese_stroke_1024"));
    EXPECT_EQ(font->getName(), "BrindlemoorFont.fnt");
    EXPECT_EQ(font->getAtlasRectName(), "BrindlemoorFont");
    EXPECT_GT(font->getGlyphCount(), 0);
    log.clear();
    // The fallback is kept under the unknown key too, so asking again neither loads nor warns.
    EXPECT_EQ(FontController::I()->getGuiFont("FontChinese_stroke_1024"), font);
    EXPECT_TRUE(log.texts().empty());
}

} // namespace
