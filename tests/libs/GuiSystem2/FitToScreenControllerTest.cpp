/*
 * Checks how sizes, positions and fonts are scaled from the design screen to a device. The ratios
 * are worked out once per process, so checkSurface runs in a child process for each surface and
 * hands its verdict back as the exit code. The other tests share the fixture's 320 x 480 screen
 * and compare controls and sprites with numbers worked out by hand. They also read the captured
 * log, which must stay empty for good input and name the function for bad input.
 */
#include "libs/GuiSystem2/FitToScreenController.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

#include "game/core/Globals.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/View.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"

namespace {

using Fit = FitToScreenController;

// The design screen is 640 x 960: every device counts as HD.
struct SurfaceCase {
    float width, height;
    // The first two are width / 640 and height / 960, and bestFit is their mean. For 480 x 320
    // that is 0.75 and 0.333333, so 0.541667.
    float widthRatio, heightRatio, bestFit;
    // Twice the whole part of 12 * bestFit: for 768 x 1024, 12 * 1.133333 is 13.6, which gives 26
    // and not 27.
    int fontSizeOf12;
};

// The tolerance leaves room for the expected ratios, which are written with six decimals.
bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// Hands ok back so that the caller can collect it, and prints the value because the child process
// reports no more than an exit code.
bool check(bool ok, const char* what, float got) {
    if (!ok) std::cerr << what << " was " << got << std::endl;
    return ok;
}

// The ratios and the best fit are kept for the life of the process, so each surface is looked at in a
// fresh process of its own.
void checkSurface(const SurfaceCase& c) {
    delete Globals::I(); // the fixture's, made for its own surface
    // Has to come before the first ratio is asked for, since that answer is then kept.
    eng::View::shared()->setFrameSize(c.width, c.height);
    eng::Layer* layer = eng::Layer::create();
    Globals::I()->setActiveLayer(layer);
    FitToScreenController* fit = FitToScreenController::I();
    // Both the screen ratio and the max ratio are expected to be the larger of the two, so content
    // scaled by it covers the screen in both directions.
    const float larger = std::fmax(c.widthRatio, c.heightRatio);
    bool ok = check(near(fit->getScaleToFitWidth(), c.widthRatio), "width ratio", fit->getScaleToFitWidth());
    // &= does not short-circuit, so the later checks still run and print after one has failed.
    ok &= check(near(fit->getScaleToFitHeight(), c.heightRatio), "height ratio", fit->getScaleToFitHeight());
    ok &= check(near(fit->getScaleToFitScreen(), larger), "screen ratio", fit->getScaleToFitScreen());
    ok &= check(near(fit->getScaleToFitMax(), larger), "max ratio", fit->getScaleToFitMax());
    ok &= check(near(fit->getScaleToFitBestFit(), c.bestFit), "best fit", fit->getScaleToFitBestFit());
    const int fontSize = fit->ajustFontSize(12);
    ok &= check(fontSize == c.fontSizeOf12, "font size of 12", static_cast<float>(fontSize));
    ok &= check(near(fit->getPixelTileSizeInWorldSpace(), c.height / 64.f), "screen in tiles",
                fit->getPixelTileSizeInWorldSpace());

    GUIControl c1;
    c1.Size = Vector2(10, 20);
    // The factor and the best fit multiply together: on 480 x 320, 10 x 20 becomes about 10.83 x
    // 21.67.
    fit->ajustSize(&c1, 2.f);
    ok &= check(near(c1.Size.Get().x, 20 * c.bestFit) && near(c1.Size.Get().y, 40 * c.bestFit), "best-fit size",
                c1.Size.Get().x);

    // The full-screen sprite covers the screen of the first call.
    eng::Sprite sprite(nullptr, eng::Rect(0, 0, 320, 100));
    fit->ajustToFullScreen(&sprite);
    ok &= check(sprite.getPosition() == eng::Point(c.width / 2, c.height / 2), "sprite x", sprite.getPosition().x);
    // The larger quotient makes the 320 x 100 sprite cover the surface: for 640 x 960 it is 9.6
    // from the height, not 2 from the width.
    ok &= check(near(sprite.getScale(), std::fmax(c.width / 320, c.height / 100)), "sprite scale", sprite.getScale());
    eng::Node node;
    // The position is a fraction of the surface, while the scale is the given one times the larger
    // ratio: on 480 x 320 the node lands at 120, 160 with scale 1.5.
    fit->ajustNode(&node, 0.25f, 0.5f, 2.f);
    ok &= check(node.getPosition() == eng::Point(c.width / 4, c.height / 2), "node x", node.getPosition().x);
    ok &= check(near(node.getScale(), 2 * larger), "node scale", node.getScale());

    // A later surface changes none of it.
    eng::View::shared()->setFrameSize(100, 100);
    // Worked out afresh for 100 x 100, the best fit would be about 0.13, so an unchanged value
    // proves that it was kept.
    ok &= check(near(fit->getScaleToFitBestFit(), c.bestFit), "best fit later", fit->getScaleToFitBestFit());
    fit->ajustToFullScreen(&sprite);
    ok &= check(sprite.getPosition() == eng::Point(c.width / 2, c.height / 2), "sprite x later",
                sprite.getPosition().x);
    // Ends the child process here without unwinding, so the controls and sprites above are not
    // destroyed.
    std::exit(ok ? 0 : 1);
}

class FitToScreenControllerTest : public WidgetFixture {
protected:
    void TearDown() override {
        // Comes before the base class's own clean-up. If existing() gives null, the delete does
        // nothing.
        delete World::existing();
        WidgetFixture::TearDown();
    }
    FitToScreenController* fit() { return FitToScreenController::I(); }
    GUIControl* control(Vector2 size) {
        GUIControl* c = own(new GUIControl());
        c->Size = size;
        return c;
    }
};

TEST_F(FitToScreenControllerTest, RatiosOfEachSurfaceToTheDesignScreen) {
    // Re-run, not forked: earlier tests of this process may have cached values already.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkSurface({640, 960, 1.f, 1.f, 1.f, 24}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(checkSurface({480, 320, 0.75f, 1.f / 3.f, 0.541667f, 12}), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(checkSurface({768, 1024, 1.2f, 1.066667f, 1.133333f, 26}), ::testing::ExitedWithCode(0), "");
    // The one case where the height ratio is the larger, so a scale taken from the width alone
    // would fail here.
    EXPECT_EXIT(checkSurface({720, 1280, 1.125f, 1.333333f, 1.229167f, 28}), ::testing::ExitedWithCode(0), "");
    // The flag is global to the process, so it is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(FitToScreenControllerTest, PositionsAndSizesAreFractionsOfTheParentOrTheScreen) {
    GUIControl* parent = control(Vector2(200, 100));
    GUIControl* c = control(Vector2(0, 0));
    fit()->ajustPos(c, Vector2(0.5f, 0.5f), parent);
    EXPECT_EQ(c->Position.Get(), Vector2(100, 50));
    // Without a parent the fractions are taken of the screen: half of 320 x 480 is 160, 240.
    fit()->ajustPos(c, Vector2(0.5f, 0.5f), nullptr);
    EXPECT_EQ(c->Position.Get(), Vector2(160, 240));
    fit()->ajustSize(c, Vector2(0.5f, 0.1f), parent);
    EXPECT_EQ(c->Size.Get(), Vector2(100, 10));
    fit()->ajustSize(c, Vector2(1, 1), nullptr);
    EXPECT_EQ(c->Size.Get(), Vector2(320, 480));
    EXPECT_EQ(fit()->getScreenPos(Vector2(0.25f, 0.5f)), Vector2(80, 240));
    EXPECT_TRUE(log.texts().empty());

    // The control is named as its own parent. It still gets a usable position, and the logged
    // message shows that the case was noticed.
    fit()->ajustPos(c, Vector2(0.25f, 0.25f), c);
    EXPECT_EQ(c->Position.Get(), Vector2(80, 120));
    EXPECT_TRUE(log.contains("FitToScreenController::ajustPosgc == parent THIS IS WRONG"));
    fit()->ajustSize(c, Vector2(0.25f, 0.25f), c);
    EXPECT_EQ(c->Size.Get(), Vector2(80, 120));
    EXPECT_TRUE(log.contains("FitToScreenController::ajustSizegc == parent THIS IS WRONG"));
}

TEST_F(FitToScreenControllerTest, CoverContainAndParentFitsScaleUniformly) {
    // Each case starts from 320 x 100, and -1, -1 stands for the 320 x 480 screen. Covering takes
    // the larger of 320 / 320 and 480 / 100, so 4.8 gives 1536 x 480; fitting inside takes the
    // smaller, 1. For a 64 x 64 area the two factors are 0.64 and 0.2.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*apply)(Fit*, GUIControl* c, GUIControl* parent);
        Vector2 size;
    } cases[] = {
        {"cover the screen", [](Fit* f, GUIControl* c, GUIControl*) { f->ajustSizeMaxFit(c, -1, -1); },
         Vector2(1536, 480)},
        {"fit in the screen", [](Fit* f, GUIControl* c, GUIControl*) { f->ajustSizeMinFit(c, -1, -1); },
         Vector2(320, 100)},
        {"cover an area", [](Fit* f, GUIControl* c, GUIControl*) { f->ajustSizeMaxFit(c, 64, 64); },
         Vector2(204.8f, 64)},
        {"fit in an area", [](Fit* f, GUIControl* c, GUIControl*) { f->ajustSizeMinFit(c, 64, 64); },
         Vector2(64, 20)},
        {"parent width",
         [](Fit* f, GUIControl* c, GUIControl* p) { f->ajustSizeFitParentWidth(c, p, 0.5f); },
         Vector2(100, 31.25f)},
        {"parent height",
         [](Fit* f, GUIControl* c, GUIControl* p) { f->ajustSizeFitParentHeight(c, p, 0.5f); },
         Vector2(160, 50)},
        {"screen height",
         [](Fit* f, GUIControl* c, GUIControl*) { f->ajustSizeFitParentHeight(c, nullptr, 1); },
         Vector2(1536, 480)},
    };
    GUIControl* parent = control(Vector2(200, 100));
    for (const Case& k : cases) {
        // A new control for each case, since apply overwrites the size it starts from.
        GUIControl* c = control(Vector2(320, 100));
        k.apply(fit(), c, parent);
        EXPECT_NEAR(c->Size.Get().x, k.size.x, 1e-3f) << k.name;
        EXPECT_NEAR(c->Size.Get().y, k.size.y, 1e-3f) << k.name;
    }
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(FitToScreenControllerTest, AZeroSizeIsLeftAloneWithAWarning) {
    // Each size is zero in an extent its fit would divide by.
    struct Case {
        const char* function;
        void (*apply)(Fit*, GUIControl* c);
        Vector2 size;
    } cases[] = {
        {"ajustSizeMaxFit", [](Fit* f, GUIControl* c) { f->ajustSizeMaxFit(c, -1, -1); }, Vector2(0, 10)},
        {"ajustSizeMinFit", [](Fit* f, GUIControl* c) { f->ajustSizeMinFit(c, 50, 50); }, Vector2(10, 0)},
        {"ajustSizeFitParentWidth", [](Fit* f, GUIControl* c) { f->ajustSizeFitParentWidth(c, nullptr, 1); },
         Vector2(0, 10)},
        {"ajustSizeFitParentHeight",
         [](Fit* f, GUIControl* c) { f->ajustSizeFitParentHeight(c, nullptr, 1); }, Vector2(10, 0)},
    };
    for (const Case& k : cases) {
        // Without this, a message left by an earlier case could satisfy the check below.
        log.clear();
        GUIControl* c = control(k.size);
        k.apply(fit(), c);
        EXPECT_EQ(c->Size.Get(), k.size) << k.function;
        EXPECT_TRUE(log.contains(std::string("FitToScreenController::") + k.function +
                                 " a zero width or height cannot be fitted; the size is left as it is"))
            << k.function;
    }
    // A fit that does not divide by the missing extent goes ahead.
    GUIControl* flat = control(Vector2(10, 0));
    // Just the width is divided by: 320 / 10 gives a factor of 32, and a height of 0 times 32
    // stays 0.
    fit()->ajustSizeFitParentWidth(flat, nullptr, 1);
    EXPECT_EQ(flat->Size.Get(), Vector2(320, 0));
}

TEST_F(FitToScreenControllerTest, TextLinesAndSpritesArePlacedOnTheScreen) {
    GUILabel* line = own(new GUILabel(true));
    fit()->ajustGuiLabel(line);
    EXPECT_EQ(line->Pivot.Get(), Vector2(0, 0.5f));
    // The line takes the full screen width and 48 of the 480 in height.
    EXPECT_EQ(line->Size.Get(), Vector2(320, 48));

    eng::Sprite parent(nullptr, eng::Rect(0, 0, 200, 100));
    eng::Sprite child(nullptr, eng::Rect(0, 0, 10, 10));
    fit()->ajustPos(&child, eng::Point(0.5f, 0.25f), &parent);
    EXPECT_EQ(child.getPosition(), eng::Point(100, 25));
    fit()->ajustPos(&child, eng::Point(0.5f, 0.25f), nullptr);
    EXPECT_EQ(child.getPosition(), eng::Point(160, 120));
    EXPECT_TRUE(log.texts().empty());
    // A quarter of the sprite's own 10 x 10 would be 2.5, 2.5, so 80, 120 shows that the screen is
    // used instead.
    fit()->ajustPos(&child, eng::Point(0.25f, 0.25f), &child);
    EXPECT_EQ(child.getPosition(), eng::Point(80, 120));
    EXPECT_TRUE(log.contains("FitToScreenController::ajustPossprite == parent THIS IS WRONG"));
}

} // namespace
