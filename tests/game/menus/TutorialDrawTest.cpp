#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "game/menus/TutorialMenu.h"
#include "game/run/EntityController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

const int kW = 640, kH = 960;

// The tutorial's prompts and hint drawn at 640 x 960 from the generated atlases over the black run, saved
// for a person to look at. Rows are counted from the bottom, as GUI space is.
class TutorialDrawTest : public MenuFixture {
protected:
    void SetUp() override {
        drawing = true;
        drawWidth = kW;
        drawHeight = kH;
        MenuFixture::SetUp();
    }
    void TearDown() override {
        EntityController::I()->request_destroyAll();
        MenuFixture::TearDown();
    }
    static void spawn(ENTITY_TYPES::types type) {
        EntityController::I()->request_spawnEntity(type, 0, "", 0, 0, 0, 0, 0);
    }
    static const uint8_t* at(const eng::Image& frame, int x, int y) { return frame.pixel(x, kH - 1 - y); }
    static bool black(const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
    static bool near(const uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) <= 4 && std::abs(p[1] - g) <= 4 && std::abs(p[2] - b) <= 4;
    }
    // The in-game atlas's fill colour of a sprite, from a point clear of its frame and label.
    static std::array<uint8_t, 3> fillOf(const std::string& name) {
        eng::Image atlas;
        EXPECT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
        const Box rect = GUISkin::Skin()->Rect(name);
        const int x = static_cast<int>((rect.left + 0.5f * (rect.right - rect.left)) * atlas.width());
        const int y = static_cast<int>((rect.top + 0.12f * (rect.bottom - rect.top)) * atlas.height());
        const uint8_t* p = atlas.pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    // The first and last column of the row in that colour; -1 without any.
    static std::pair<int, int> spanOf(const eng::Image& frame, int y, const std::array<uint8_t, 3>& c) {
        int first = -1, last = -1;
        for (int x = 0; x < kW; ++x)
            if (near(at(frame, x, y), c[0], c[1], c[2])) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // The rows between which pixels of the colour show; -1 without any.
    static std::pair<int, int> rowsOf(const eng::Image& frame, int r, int g, int b) {
        int lowest = -1, highest = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (near(at(frame, x, y), r, g, b)) {
                    if (lowest < 0) lowest = y;
                    highest = y;
                    break;
                }
        return {lowest, highest};
    }
    // The lowest row showing anything in the column.
    static int bottomOf(const eng::Image& frame, int x, int from) {
        int y = from;
        while (y > 0 && !black(at(frame, x, y - 1))) --y;
        return y;
    }
};

TEST_F(TutorialDrawTest, SwipeToJumpIsAGoldTextBelowItsArrow) {
    spawn(ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP);
    const eng::Image frame = shoot("tutorial_swipe_to_jump");
    // The arrow stands centred on 0.77 H; the text's gold lies below its lower edge, around 0.62 H.
    const int arrowCentre = static_cast<int>(0.77f * kH);
    ASSERT_FALSE(black(at(frame, kW / 2, arrowCentre)));
    const int arrowBottom = bottomOf(frame, kW / 2 - 20, arrowCentre);
    const std::pair<int, int> gold = rowsOf(frame, 242, 217, 0);
    ASSERT_GE(gold.first, 0) << "no text in the prompt's gold";
    EXPECT_LT(gold.second, arrowBottom);
    EXPECT_NEAR(0.5f * (gold.first + gold.second), 0.62f * kH, 0.03f * kH);
}

TEST_F(TutorialDrawTest, TheTiltPictureShowsATippedPhoneBetweenItsArrowsWithinSixTenthsOfTheWidth) {
    spawn(ENTITY_TYPES::ET_TUTORIAL_TILT);
    const eng::Image frame = shoot("tutorial_tilt");
    const Vector2 own = GUISkin::Skin()->SizeFromRect("tutorial/device_tilt");
    const float height = 0.6f * kW * own.y / own.x;
    const int centre = static_cast<int>(0.82f * kH);
    // The phone's screen in the middle, the run showing at the picture's corners: a drawing, not a slab.
    EXPECT_TRUE(near(at(frame, kW / 2, centre), 120, 200, 240));
    const int left = static_cast<int>(0.2f * kW) + 2, right = static_cast<int>(0.8f * kW) - 3;
    const int top = centre + static_cast<int>(0.5f * height) - 3, bottom = centre - static_cast<int>(0.5f * height) + 2;
    for (const int x : {left, right})
        for (const int y : {top, bottom}) EXPECT_TRUE(black(at(frame, x, y))) << x << "," << y;
    // The arrows of the tilt either side of it, within the picture's six tenths of the width.
    const std::array<uint8_t, 3> arrow = {255, 220, 60};
    const std::pair<int, int> arrows = spanOf(frame, centre, arrow);
    ASSERT_GE(arrows.first, 0);
    EXPECT_GT(arrows.first, left - 2);
    EXPECT_LT(arrows.first, static_cast<int>(0.4f * kW));
    EXPECT_GT(arrows.second, static_cast<int>(0.6f * kW));
    EXPECT_LT(arrows.second, right + 3);
    EXPECT_TRUE(rowsOf(frame, 242, 217, 0).second < static_cast<int>(0.82f * kH - 0.5f * height));
}

TEST_F(TutorialDrawTest, TheHintPanelShowsItsPictureAboveItsText) {
    TutorialMenu panel(false);
    panel.getHolder()->Parent = guiRoot();
    const eng::Image frame = shoot("tutorial_hint_panel");
    const std::array<uint8_t, 3> icon = fillOf("goals menu/goal_reach_ingame");
    const int iconCentre = static_cast<int>(0.66f * kH);
    const std::pair<int, int> iconRow = spanOf(frame, iconCentre + 20, icon);
    ASSERT_GE(iconRow.first, 0) << "no goal picture";
    EXPECT_NEAR(0.5f * (iconRow.first + iconRow.second), 0.5f * kW, 2);
    const std::pair<int, int> text = rowsOf(frame, 230, 153, 26);
    ASSERT_GE(text.first, 0) << "no text in the hint's orange";
    EXPECT_LT(text.second, bottomOf(frame, kW / 2, iconCentre));
    EXPECT_NEAR(0.5f * (text.first + text.second), 0.515f * kH, 0.04f * kH);
}

// The pause menu over the tutorial keeps its prompts counting down behind the goals page: the hint's card hides
// the jump and the tilt prompts (none of their gold shows) and leaves the hint's text whole below it.
TEST_F(TutorialDrawTest, TheHintPanelsCardHidesThePromptsBehindIt) {
    spawn(ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP);
    spawn(ENTITY_TYPES::ET_TUTORIAL_TILT);
    runFrames(1);
    TutorialMenu panel(false);
    panel.getHolder()->Parent = guiRoot();
    const eng::Image frame = shoot("tutorial_hint_over_prompts");
    EXPECT_LT(rowsOf(frame, 242, 217, 0).first, 0) << "a prompt's gold shows";
    const std::pair<int, int> text = rowsOf(frame, 230, 153, 26);
    ASSERT_GE(text.first, 0) << "no text in the hint's orange";
    EXPECT_NEAR(0.5f * (text.first + text.second), 0.515f * kH, 0.04f * kH);
}

} // namespace
