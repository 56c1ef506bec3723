/*
 * Draws the in-game menu's strip offscreen and compares pixels of the saved frame with the atlas
 * its sprites come from. SetUp fixes the surface size and loads the atlas. A test then opens a
 * page, optionally turns it part of the way, and calls shoot for the frame. The first tests sample
 * one point of a sprite and the same point of the control that shows it, so full or half
 * brightness tells a lit tab or button from a dimmed one. The parameterised test repeats the
 * layout on several surfaces and compares horizontal spans, with a single frame at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/menus/TopMenuArrow.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/menus/TopMenuArrowsNY.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/menus/MenuStripFixture.h"

namespace {

// The in-game menu drawn at 640 x 960 from the generated atlas, saved for a person to look at.
class MenuStripDrawTest : public MenuStripFixture {
protected:
    // Clear of the generated sprites' frames and labels.
    static constexpr float FX = 0.2f, FY = 0.85f;

    void SetUp() override {
        // The drawing settings are in place before the base SetUp runs. The size comes through
        // virtual calls, which reach a derived fixture's overrides here because gtest calls SetUp
        // on the fully constructed object.
        drawing = true;
        drawWidth = surfaceWidth();
        drawHeight = surfaceHeight();
        MenuStripFixture::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    }
    // The generated sprite's colour at the fraction (from its top-left).
    const uint8_t* sprite(const char* name, float fx = FX) const {
        // The skin gives the rectangle as shares of the atlas, so both edges are scaled by the
        // atlas's pixel size. The pointer leads into the atlas member and holds only as long as
        // that image is unchanged.
        const Box r = GUISkin::Skin()->Rect(name);
        return atlas.pixel(static_cast<int>((r.left + fx * (r.right - r.left)) * atlas.width()),
                           static_cast<int>((r.top + FY * (r.bottom - r.top)) * atlas.height()));
    }
    // The frame's pixel showing that fraction of a control whose pivot stands at the screen point.
    static const uint8_t* at(const eng::Image& frame, GUIControl* c, const Vector2& screen, float fx = FX) {
        // Screen y runs up while image rows run down, so the height FY from the sprite's top
        // becomes 1 - FY from the control's bottom, and the result is taken from 960. That
        // constant ties this helper to frames 960 pixels high. Across, a control 200 wide with
        // pivot 0.5 at x 320 and fx 0.2 gives 320 - 100 + 40 = 260.
        const Vector2 size = c->Size();
        const float x = screen.x - c->Pivot().x * size.x + fx * size.x;
        const float y = screen.y - c->Pivot().y * size.y + (1.f - FY) * size.y;
        return frame.pixel(static_cast<int>(x), 960 - static_cast<int>(y));
    }
    // A shade of 1 expects the sprite's own colour and 0.5 a dimmed control: a channel of 200 at
    // 0.5 passes from 95 to 105. Both pixels must be taken at the same fx, or different parts of
    // the sprite are compared.
    static void expectShade(const uint8_t* got, const uint8_t* spriteColour, float shade, const char* what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], spriteColour[i] * shade, 5) << what << " channel " << i;
    }
    static bool black(const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
    // The index is also the page's number in MenuItem::MENU_TYPE, which the surface test relies on
    // when it casts one to the other.
    GUIControl* tab(int page) { return top()->getTabs()[page]; }
    // A tab's pivot on the screen: the top layer moves it.
    Vector2 tabAt(int page) { return tab(page)->Position() + topLayer()->Position(); }
    const uint8_t* arrowPixel(const eng::Image& frame, TopMenuArrow* a) {
        GUIControl* arrow = a->getView()->getArrow();
        // Its middle stands between two tabs.
        return at(frame, arrow, arrow->Position(), 0.5f);
    }

    // The pixel size of the surface, read once in SetUp. A fixture that overrides these must not
    // use at(), which counts rows from 960.
    virtual int surfaceWidth() const { return 640; }
    virtual int surfaceHeight() const { return 960; }

    eng::Image atlas;
};

TEST_F(MenuStripDrawTest, ThePauseMenuOnTheGoalsPage) {
    open(MenuItem::MENU_MISSIONS, MenuLogicController::GAME_PAUSED)->enableMenuInteraction();
    const eng::Image frame = shoot("menu_pause_goals");
    expectShade(at(frame, tab(1), tabAt(1)), sprite("top menu/topmenu_goals"), 1.f, "centre tab");
    // Side tabs are sampled on their inner side, nearer the centre of the screen: the left one at
    // 0.8 of its width, the right one at the default 0.2. The sprite is read at the same 0.8.
    expectShade(at(frame, tab(0), tabAt(0), 0.8f), sprite("top menu/topmenu_stats", 0.8f), 0.5f, "left tab");
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 0.5f, "right tab");
    BottomMenu* bar = bottom();
    expectShade(at(frame, bar->getPlayButton(), bar->getPlayButton()->Position()), sprite("score menu/btn_play"), 1.f,
                "play");
    expectShade(at(frame, bar->getHeadstartButton(), bar->getHeadstartButton()->Position()),
                sprite("score menu/btn_headstart_state1"), 0.5f, "head start");
    expectShade(at(frame, bar->getContinueButton(), bar->getContinueButton()->Position()),
                sprite("score menu/btn_continue_state1"), 0.5f, "continue");
    // Black between the tabs means that neither arrow is drawn there, unlike on the finished score
    // page in the next test.
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_TRUE(black(arrowPixel(frame, arrows->getLeft())));
    EXPECT_TRUE(black(arrowPixel(frame, arrows->getRight())));
}

TEST_F(MenuStripDrawTest, TheGameOverMenuOnTheScorePageWithBothArrows) {
    open(MenuItem::MENU_SCORE);
    // The score page's count has to end first, since it hands the menu back by itself. Interaction
    // is then enabled and twelve frames run before the arrows are looked for.
    finishScorePage();
    strip()->enableMenuInteraction();
    frames(12);
    const eng::Image frame = shoot("menu_gameover_score");
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 1.f, "centre tab");
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_FALSE(black(arrowPixel(frame, arrows->getLeft())));
    EXPECT_FALSE(black(arrowPixel(frame, arrows->getRight())));
}

TEST_F(MenuStripDrawTest, ATurnStoppedHalfway) {
    open(MenuItem::MENU_SCORE)->enableMenuInteraction();
    // A turn is announced before it is moved. A negative amount carries the strip to the left,
    // towards the page with the next higher number.
    strip()->ntf_curl_begin();
    strip()->curl(-0.5f);
    const eng::Image frame = shoot("menu_turn_halfway");
    // Half a turn moves the tab from the middle, 320, to 160. Comparing with the tab's own y also
    // requires that the top layer has shifted sideways only.
    EXPECT_EQ(tabAt(2), Vector2(160, tab(2)->Position().y)) << "the shown tab a quarter screen to the left";
    // Halfway through, the brightness has not changed hands: the page's tab is still fully lit and
    // the one coming in is still at half.
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 1.f, "the page's tab");
    expectShade(at(frame, tab(3), tabAt(3)), sprite("top menu/topmenu_shop"), 0.5f, "the neighbour's tab");
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_FALSE(arrows->getRight()->getView()->getArrow()->Visible()) << "a turn hides the arrows";
}

// The strip on the surfaces a window or a phone may give the game, from wide to 9 by 21.
struct Surface {
    int width, height;
};

// Runs only the TEST_P below, once per surface; the TEST_F cases above stay with the 640 x 960
// fixture. The base is an ordinary fixture, so the parameter comes in through WithParamInterface.
class MenuStripOnASurfaceDrawTest : public MenuStripDrawTest, public ::testing::WithParamInterface<Surface> {
protected:
    int surfaceWidth() const override { return GetParam().width; }
    int surfaceHeight() const override { return GetParam().height; }

    struct Span {
        float left, right;
    };
    // Where, as shares of the sprite's width, its caption's white lies.
    Span captionInSprite(const char* name) const {
        const Box r = GUISkin::Skin()->Rect(name);
        const int x0 = static_cast<int>(r.left * atlas.width()), x1 = static_cast<int>(r.right * atlas.width());
        const int y0 = static_cast<int>(r.top * atlas.height()), y1 = static_cast<int>(r.bottom * atlas.height());
        // The bounds start inverted, so the first white pixel found sets both of them. Only
        // opaque, nearly pure white counts as caption.
        int first = x1, last = x0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = atlas.pixel(x, y);
                if (p[3] > 250 && p[0] > 250 && p[1] > 250 && p[2] > 250) first = std::min(first, x), last = std::max(last, x);
            }
        // One is added to the last column to make the right edge exclusive. In a sprite 200 wide,
        // white from column 30 to column 69 gives 0.15 to 0.35.
        const float w = static_cast<float>(x1 - x0);
        return {static_cast<float>(first - x0) / w, static_cast<float>(last + 1 - x0) / w};
    }
    // A control's span across the screen.
    static Span onScreen(GUIControl* c) {
        // LocalToWorld takes in the shifts of the parents, so a turned top layer needs no adding
        // here, unlike in tabAt.
        const Vector2 from = c->LocalToWorld(Vector2(0.f, 0.f)), to = c->LocalToWorld(c->Size());
        return {from.x, to.x};
    }
    // Spans that merely touch count as apart.
    static bool apart(const Span& a, const Span& b) { return a.right <= b.left || b.right <= a.left; }
};

// On every page of the game-over and the pause menu, at rest and all through a turn to the next page, no tab
// and no page arrow stands over a neighbouring tab's caption, so that each reads whole (two captions sharing
// their letters read as one word). The frame halfway through a turn shows the page's lit caption whole.
TEST_P(MenuStripOnASurfaceDrawTest, NoTabOrArrowCoversANeighbouringTabsCaption) {
    const char* const sprites[] = {"top menu/topmenu_stats", "top menu/topmenu_goals",    "top menu/topmenu_score",
                                   "top menu/topmenu_shop",  "top menu/topmenu_getstars", "top menu/topmenu_challenges"};
    // Kept in the order of the tabs, so that captions[i] belongs to tab(i). The shares do not
    // depend on the surface, so they are measured once.
    std::vector<Span> captions;
    for (const char* name : sprites) captions.push_back(captionInSprite(name));
    const float screen = static_cast<float>(GetParam().width);
    for (MenuLogicController::STATE state : {MenuLogicController::GAMEOVER, MenuLogicController::GAME_PAUSED})
        for (int page = 0; page < 6; ++page)
            for (float turn : {0.f, -0.2f, -0.4f, -0.6f, -0.8f}) {
                // The menu is requested anew for each turn amount, so that each amount is applied
                // to a newly opened page and not on top of the turn before.
                open(static_cast<MenuItem::MENU_TYPE>(page), state);
                strip()->ntf_curl_begin();
                strip()->curl(turn);
                TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
                std::vector<Span> covers;
                // The six tabs go in first, at their own indices, and the arrows follow at 6 and
                // 7. The check below needs this order to skip a tab's own sprite and to name what
                // covers a caption. A hidden arrow gets a span far to the left, which is apart
                // from any caption on the screen.
                for (int i = 0; i < 6; ++i) covers.push_back(onScreen(tab(i)));
                for (TopMenuArrow* arrow : {arrows->getLeft(), arrows->getRight()}) {
                    GUIControl* picture = arrow->getView()->getArrow();
                    // A turn hides the arrows.
                    covers.push_back(picture->Visible() ? onScreen(picture) : Span{-1e6f, -1e6f});
                }
                for (int i = 0; i < 6; ++i) {
                    const Span sprite = onScreen(tab(i));
                    const float w = sprite.right - sprite.left;
                    // The caption's shares are scaled to the tab as it stands: a tab from x 100,
                    // 200 wide, with shares 0.15 to 0.35 has its caption from 130 to 170.
                    const Span caption = {sprite.left + captions[i].left * w, sprite.left + captions[i].right * w};
                    if (caption.right < 0.f || caption.left > screen) continue; // off the screen
                    for (size_t j = 0; j < covers.size(); ++j) {
                        if (j == static_cast<size_t>(i)) continue;
                        EXPECT_TRUE(apart(caption, covers[j]))
                            << "tab " << i << "'s caption under " << (j < 6 ? "tab " : "arrow ") << j << " on page "
                            << page << " at " << turn << (state == MenuLogicController::GAMEOVER ? " after a run" : " paused");
                    }
                }
            }
    open(MenuItem::MENU_SCORE);
    strip()->ntf_curl_begin();
    strip()->curl(-0.5f);
    const Surface s = GetParam();
    const eng::Image frame = shoot("menu_tabs_" + std::to_string(s.width) + "x" + std::to_string(s.height));
    // The lit tab's caption at its two ends and its middle, at the height of its capitals' middle.
    const Box r = GUISkin::Skin()->Rect("top menu/topmenu_score");
    const Span sprite = onScreen(tab(2));
    const float bottom = tab(2)->LocalToWorld(Vector2(0.f, 0.f)).y, height = tab(2)->LocalToWorld(tab(2)->Size()).y - bottom;
    // Walks the middle row of the sprite in the atlas and, for each white column, looks up the
    // matching point of the drawn tab. ink counts the white columns and light those that are also
    // light in the frame.
    int light = 0, ink = 0;
    const int ay = static_cast<int>((r.top * 0.5f + r.bottom * 0.5f) * atlas.height());
    for (int ax = static_cast<int>(r.left * atlas.width()); ax < static_cast<int>(r.right * atlas.width()); ++ax) {
        const uint8_t* p = atlas.pixel(ax, ay);
        if (!(p[3] > 250 && p[0] > 250 && p[1] > 250 && p[2] > 250)) continue;
        const float fx = (static_cast<float>(ax) / atlas.width() - r.left) / (r.right - r.left);
        const int x = static_cast<int>(sprite.left + fx * (sprite.right - sprite.left));
        // Turns the height above the screen's bottom into an image row, using this surface's own
        // height.
        const int y = s.height - 1 - static_cast<int>(bottom + 0.5f * height);
        const uint8_t* q = frame.pixel(x, y);
        // The bar is 200 here against 250 in the atlas, which leaves room for blending when the
        // sprite is drawn at another size.
        light += q[0] > 200 && q[1] > 200 && q[2] > 200;
        ++ink;
    }
    // Without this check a row with no white in it would pass the next one as 0 >= 0.
    ASSERT_GT(ink, 0);
    // Sixty percent is enough, as thin strokes may blur when scaled. The division rounds down: 45
    // white columns need 27 light ones.
    EXPECT_GE(light, ink * 6 / 10) << "the lit caption drawn";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, MenuStripOnASurfaceDrawTest,
                         ::testing::Values(Surface{640, 960}, Surface{320, 480}, Surface{768, 1024}, Surface{1080, 1920},
                                           Surface{1080, 2400}, Surface{720, 1600}, Surface{1080, 2520}, Surface{960, 640}, Surface{1280, 720}),
                         [](const ::testing::TestParamInfo<Surface>& info) {
                             // Gives names such as 640x960. gtest accepts only letters, digits and
                             // underscores here and needs each name to be unique, so width and
                             // height both go in.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
