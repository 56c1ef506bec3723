#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/run/EntityController.h"
#include "game/run/MilesPanel2.h"
#include "game/run/StarsPanel.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/run/RunFixture.h"

namespace {

// The star counter, the metre counter and a distance banner drawn on the in-game GUI; each sprite
// is looked for where the layout puts it, in the colour the atlas has there.
class IngameCountersDrawTest : public RunFixture {
protected:
    void SetUp() override {
        drawing = true;
        RunFixture::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
        fit = FitToScreenController::I()->getScaleToFitBestFit();
    }
    // The sprite drawn at its atlas size, fitted and scaled, with its bottom-left corner at the
    // point: the colour at the fraction of the sprite must be on screen there.
    void expectSprite(const std::string& name, const Vector2& corner, float scale, const Vector2& f) {
        SCOPED_TRACE(name);
        const Vector2 size = GUISkin::Skin()->SizeFromRect(name) * Vector2(fit * scale);
        const Vector2 p = corner + f * size;
        const Box b = GUISkin::Skin()->Rect(name);
        const uint8_t* want = atlas.pixel(static_cast<int>((b.left + f.x * (b.right - b.left)) * atlas.width()),
                                          static_cast<int>((b.bottom - f.y * (b.bottom - b.top)) * atlas.height()));
        const eng::Image frame = gl.readFrame();
        const uint8_t* got = frame.pixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << c << " at " << p.x << "," << p.y;
        EXPECT_GT(want[0] + want[1] + want[2], 60); // a painted sprite, not the clear colour
    }
    Vector2 spriteSize(const std::string& name, float scale) {
        return GUISkin::Skin()->SizeFromRect(name) * Vector2(fit * scale);
    }

    eng::Image atlas{1, 1};
    float fit = 1.f;
};

TEST_F(IngameCountersDrawTest, CountersAtTheTopCornersAndTheBannerBelowThem) {
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    StarsPanel::I()->request_setNewScore(12, false);
    MilesPanel2::I()->request_setMiles(345);
    runFrames(1);
    // Both icons stand with their left edge at the point and their middle on its height.
    const Vector2 star(0.87f * w, 0.95f * h - 0.5f * spriteSize("ingame signs/gui_star", 1).y);
    const Vector2 metres(0.2f * w, 0.95f * h - 0.5f * spriteSize("ingame signs/gui_meters", 1).y);
    for (const Vector2& f : {Vector2(0.15f, 0.15f), Vector2(0.85f, 0.85f)}) {
        expectSprite("ingame signs/gui_star", star, 1, f);
        expectSprite("ingame signs/gui_meters", metres, 1, f);
    }

    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_DISTANCE, 250, "", 0, 0, 0, 0, 0);
    runFrames(1);
    const Vector2 centre(0.5f * w, 0.85f * h);
    const Vector2 half = spriteSize("goals menu/goal_reach", 1) * Vector2(0.5f);
    expectSprite("goals menu/goal_reach", centre + Vector2(-0.3f * w, 0) - half, 1, Vector2(0.15f, 0.15f));
    expectSprite("goals menu/goal_reach", centre + Vector2(0.3f * w, 0) - half, 1, Vector2(0.85f, 0.85f));
    // The glow's disc behind, twice its fitted size, below the texts in the middle.
    expectSprite("score menu/score_glow", centre - spriteSize("score menu/score_glow", 2) * Vector2(0.5f), 2,
                 Vector2(0.5f, 0.4f));
}


// The counters at the phone's size, at the largest values a run reaches: every digit stands on the screen, at
// a height a player reads.
class IngameCountersAtLargeValuesTest : public IngameCountersDrawTest {
protected:
    void SetUp() override {
        drawWidth = 640;
        drawHeight = 960;
        IngameCountersDrawTest::SetUp();
    }
    static bool white(const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
    // The columns and rows (counted from the top) between which the band's digits show their white fill.
    struct Extent {
        int left = -1, right = -1, top = -1, bottom = -1;
    };
    static Extent whiteIn(const eng::Image& frame, int x0, int x1, int y0, int y1) {
        Extent e;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!white(frame.pixel(x, y))) continue;
                if (e.left < 0 || x < e.left) e.left = x;
                if (x > e.right) e.right = x;
                if (e.top < 0) e.top = y;
                e.bottom = y;
            }
        return e;
    }
};

TEST_F(IngameCountersAtLargeValuesTest, TheMetreAndStarCountersShowEveryDigitOfTheirLargestNumbers) {
    MilesPanel2::I()->request_setMiles(99999);
    StarsPanel::I()->request_setNewScore(1000000, false);
    runFrames(1);
    const eng::Image frame = gl.readFrame();
    // The band of the top 10 % where both counters stand; the metre counter left of the metre icon at
    // 0.2 of the width, the star counter left of the star icon at 0.87.
    const Extent metres = whiteIn(frame, 0, 128, 0, 96);
    ASSERT_GE(metres.left, 0) << "no metres";
    EXPECT_GT(metres.left, 1) << "the first digit runs off the screen";
    EXPECT_GE(metres.bottom - metres.top + 1, 12);
    // Right of the metre icon's white letter.
    const Extent stars = whiteIn(frame, 220, 556, 0, 96);
    ASSERT_GE(stars.left, 0) << "no stars";
    EXPECT_GT(stars.left, 220);
    EXPECT_GE(stars.bottom - stars.top + 1, 12);
    // Six of the metre counter's glyphs and nine of the star counter's: the wider the number, the wider its
    // white, so that a number cut at the edge would show less than its own share.
    EXPECT_GT(metres.right - metres.left, 90);
    EXPECT_GT(stars.right - stars.left, 120);
}

TEST_F(IngameCountersAtLargeValuesTest, TheDistanceBannerShowsItsNumberAtAReadableHeight) {
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_DISTANCE, 25000, "", 0, 0, 0, 0, 0);
    runFrames(1);
    const eng::Image frame = gl.readFrame();
    // The number ends just right of the middle, at 0.85 of the height from the bottom.
    const Extent number = whiteIn(frame, 0, 352, 96, 192);
    ASSERT_GE(number.left, 0);
    EXPECT_GE(number.bottom - number.top + 1, 12);
}

} // namespace
