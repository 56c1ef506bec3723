#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "game/core/UtilityController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/shop/ContinueController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/system/Random.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// The screens drawn at 640 x 960 from the generated atlases, saved for a person to look at.
class MenuScreensDrawTest : public MenuFixture {
protected:
    void SetUp() override {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        MenuFixture::SetUp();
    }
    void TearDown() override {
        sys::Random::override32(nullptr);
        MenuFixture::TearDown();
    }
    // Channels within a few units: read-back alpha is blended.
    static void expectColour(const eng::Image& frame, int x, int y, int r, int g, int b) {
        const uint8_t* p = frame.pixel(x, y);
        EXPECT_NEAR(p[0], r, 4) << x << "," << y;
        EXPECT_NEAR(p[1], g, 4) << x << "," << y;
        EXPECT_NEAR(p[2], b, 4) << x << "," << y;
    }
    // The in-game atlas's colour at the fraction of the sprite, measured from its top-left corner.
    static std::array<uint8_t, 3> spriteColour(const std::string& name, float fx, float fy) {
        eng::Image atlas;
        EXPECT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
        const Box rect = GUISkin::Skin()->Rect(name);
        const uint8_t* p = atlas.pixel(static_cast<int>((rect.left + fx * (rect.right - rect.left)) * atlas.width()),
                                       static_cast<int>((rect.top + fy * (rect.bottom - rect.top)) * atlas.height()));
        return {p[0], p[1], p[2]};
    }
    static void expectColour(const eng::Image& frame, int x, int y, const std::array<uint8_t, 3>& c) {
        expectColour(frame, x, y, c[0], c[1], c[2]);
    }
    static bool black(const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
    // How many rows of the box [x0, x1) x [y0, y1) lie between the first and the last that hold a pixel the
    // test picks: the height at which a text in that colour stands.
    template <class Pick>
    static int heightOf(const eng::Image& frame, int x0, int x1, int y0, int y1, Pick pick) {
        int first = -1, last = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pick(frame.pixel(x, y))) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    }
    // Whether any pixel of the row between the two columns is not black.
    static bool rowShows(const eng::Image& frame, int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (!black(frame.pixel(x, y))) return true;
        return false;
    }
};

TEST_F(MenuScreensDrawTest, TheLoadingScreenAtHalfProgress) {
    sys::Random::override32([] { return 7u; });
    MenuViewController::I()->request_show_load_screen();
    MenuViewController::I()->request_show_load_screen_progress(0.5f);
    const eng::Image frame = shoot("loading_screen");
    expectColour(frame, 4, 4, 0, 0, 0);
    EXPECT_TRUE(rowShows(frame, 480, 200, 440)) << "the bar";
    EXPECT_TRUE(rowShows(frame, 960 - 672, 64, 576)) << "tip line A";
    EXPECT_TRUE(rowShows(frame, 960 - 317, 64, 576)) << "tip line B";
}

TEST_F(MenuScreensDrawTest, TheYouNeedInternetMessageOverThePauseButton) {
    MenuViewController::I()->request_show_ingame_menu();
    ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
    const eng::Image frame = shoot("message_you_need_internet");
    // The tint over the black run: 0.08 of red at 0.92.
    expectColour(frame, 40, 40, 19, 0, 0);
    // The close button covers the pause button at the bottom-right, in its sprite's own colour.
    const float fx = 0.2f, fy = 0.85f; // clear of the sprite's frame and label
    const std::array<uint8_t, 3> sprite = spriteColour("inCommon/btn_close", fx, fy);
    GUIControl* root = MenuViewController::I()->getGuiRoot();
    GUIControl* close = root->Children.Get(root->Children.Count() - 2)->Children.Get(0);
    const Vector2 size = close->Size.Get();
    // GUI points are the frame's pixels at this size; the button's pivot is its bottom-right corner.
    EXPECT_EQ(close->Position.Get(), Vector2(640, 0));
    expectColour(frame, 640 - static_cast<int>((1 - fx) * size.x), 960 - static_cast<int>((1 - fy) * size.y), sprite);
}

TEST_F(MenuScreensDrawTest, TheQuitDialog) {
    AndroidQuitAppDialogController::I()->request_show(false);
    const eng::Image frame = shoot("quit_dialog");
    expectColour(frame, 320, 480, 236, 226, 196);
    expectColour(frame, 6, 6, 20, 30, 70);
    expectColour(frame, 633, 953, 20, 30, 70);
    // The box asks its question in dark letters above the buttons, which say CANCEL and YES in white, all
    // at least 12 pixels high.
    const auto ink = [](const uint8_t* p) { return p[0] < 90 && p[1] < 70 && p[2] < 50; };
    const auto white = [](const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
    EXPECT_GE(heightOf(frame, 90, 550, 345, 470, ink), 24);
    EXPECT_GE(heightOf(frame, 95, 255, 502, 560, white), 12) << "CANCEL";
    EXPECT_GE(heightOf(frame, 380, 540, 502, 560, white), 12) << "YES";
}

// A white backdrop in place of the run, so that the overlay's dimming shows.
GUIControl* whiteBackdrop() {
    auto* backdrop = new GUIControl();
    backdrop->Parent = MenuViewController::I()->getGuiRoot();
    backdrop->Size = Vector2(640, 960);
    backdrop->Pivot = Vector2(0, 0);
    backdrop->Position = Vector2(0, 0);
    backdrop->Texture = nullptr;
    backdrop->Colour = GUIColour(1.f, 1.f, 1.f, 1.f);
    backdrop->ToBack();
    return backdrop;
}

TEST_F(MenuScreensDrawTest, TheContinueOfferShowingFive) {
    GUIControl* backdrop = whiteBackdrop();
    ContinueController::I()->sessionBegin();
    const eng::Image frame = shoot("continue_dialog");
    // The 0.3 of black dims the scene outside the panel.
    expectColour(frame, 4, 4, 179, 179, 179);
    expectColour(frame, 600, 940, 179, 179, 179);
    // The buy box, centred low in the panel, near its bottom-left corner; the ribbon above it, near its left end.
    expectColour(frame, 239, 550, spriteColour("GameOverContinue/bg", 0.2f, 0.85f));
    expectColour(frame, 147, 386, spriteColour("Show video offer/ribbon", 0.05f, 0.85f));
    delete ModalViewMessageController::existing();
    delete backdrop;
    delete ContinueController::existing();
}

TEST_F(MenuScreensDrawTest, TheContinueOffersPriceStandsWholeBetweenCostAndTheStar) {
    GUIControl* backdrop = whiteBackdrop();
    ContinueController* offer = ContinueController::I();
    for (int used = 0; used < 11; ++used) offer->ntf_continue_bought_from_normal_menu();
    ASSERT_EQ(UtilityController::I()->intToString(offer->getPrice(), true), "1,638,400");
    offer->sessionBegin();
    const eng::Image frame = shoot("continue_dialog_top_price");
    // The buy box spans x 185 to 457 and y 482 to 562; its top line, on y 485 to 501, holds "Cost" on the
    // light left and the price in white on the dark right; the star's icon begins at x 427.
    int first = -1, last = -1, top = -1, bottom = -1;
    for (int y = 482; y < 505; ++y)
        for (int x = 320; x < 457; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            if (p[0] < 236 || p[1] < 236 || p[2] < 236) continue;
            if (first < 0 || x < first) first = x;
            last = std::max(last, x);
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GE(first, 0) << "no price";
    EXPECT_LT(last, 425) << "the price runs under the star";
    EXPECT_GE(bottom - top + 1, 12);
    // "Cost" in black on its light plate.
    long dark = 0;
    for (int y = 485; y < 501; ++y)
        for (int x = 190; x < 310; ++x) dark += black(frame.pixel(x, y));
    EXPECT_GT(dark, 80);
    delete ModalViewMessageController::existing();
    delete backdrop;
    delete ContinueController::existing();
}

TEST_F(MenuScreensDrawTest, TheResumeCountdownShowingThree) {
    GUIControl* backdrop = whiteBackdrop();
    ModalViewMessageController::I()->request_create(ModalViewMessageController::COUNTDOWN);
    ModalViewMessageController::I()->update();
    ModalViewMessageController::I()->update();
    const eng::Image frame = shoot("countdown");
    expectColour(frame, 4, 4, 179, 179, 179);
    // The 3 pops up at 0.3 of the screen height, undimmed above the overlay.
    expectColour(frame, 280, 622, spriteColour("countdown/counter_3", 0.2f, 0.2f));
    delete ModalViewMessageController::existing();
    delete backdrop;
}

} // namespace
