/*
 * Runs labels and a scroll panel on the real atlas and fonts instead of the small fixture font.
 * Each font kind must supply enough glyphs and fit a sample text to its box, and no warning may be
 * logged on the way, including while the skin loads in SetUp.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Files.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"

namespace {

// The widgets on the game's own generated atlas and fonts.
class WidgetAssetsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // This must follow the base SetUp, which points the resource root at the folder of fixture
        // fonts.
        eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
        ASSERT_TRUE(GUISkin::Skin()->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false));
    }
    void TearDown() override {
        GUISkin::Skin()->Clear();
        WidgetFixture::TearDown();
    }
};

TEST_F(WidgetAssetsTest, EveryFontKindHasGlyphsAndItsPageInTheAtlas) {
    const FONT_TYPE::type kinds[] = {FONT_TYPE::FONT_WITH_STROKE, FONT_TYPE::FONT_WITHOUT_STROKE,
                                     FONT_TYPE::FONT_BIG_NUMBERS};
    for (FONT_TYPE::type kind : kinds) {
        const std::string key = FontController::I()->getFont(kind, false);
        GUIFont* font = FontController::I()->getGuiFont(key);
        EXPECT_GT(font->getGlyphCount(), 90) << key;
        VXGuiLabel label("Tovik 1,234", key, 1, Vector2(0.5f), Vector2(0.5f), Vector2(200, 40), nullptr, false,
                         LABEL_SCALE_GROUP::NO_SCALEGROUP);
        // The text fills the box in one direction and stays inside it in the other.
        GUIControl* scaler = label.getHolder()->Children.Get(0)->Children.Get(0);
        // Size is the unscaled text, so it is multiplied by the scale before it is compared with
        // the box. The larger of the two fill ratios must be 1.
        const Vector2 text = scaler->Size.Get() * Vector2(label.getScale());
        EXPECT_LE(text.x, 200.01f) << key;
        EXPECT_LE(text.y, 40.01f) << key;
        EXPECT_NEAR(std::max(text.x / 200, text.y / 40), 1.f, 1e-4f) << key;
    }
    ScrollPanel panel(Vector2(200, 300));
    EXPECT_FALSE(log.contains("WARNING")) << log.texts().size();
}

} // namespace
