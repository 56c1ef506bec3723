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
    // The glow behind, twice its fitted size, below the texts in the middle.
    expectSprite("score menu/score_glow", centre - spriteSize("score menu/score_glow", 2) * Vector2(0.5f), 2,
                 Vector2(0.5f, 0.15f));
}

} // namespace
