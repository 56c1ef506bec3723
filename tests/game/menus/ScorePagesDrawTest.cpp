#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/menus/BigNumberPanel.h"
#include "game/menus/MenuScore.h"
#include "game/menus/MenuScoreInfoPanel.h"
#include "game/menus/ModalMessage_notEnoughMoney.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StatsMenu.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/MissionMenu.h"
#include "game/missions/MissionPanel.h"
#include "game/run/ComboPoints.h"
#include "game/run/MilesPanel2.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/TouchDispatcher.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/game/missions/MissionPagesFixture.h"
#include "tests/support/InkLine.h"

namespace {

// The score page, the statistics page and the not-enough-stars message of the game-over menu, drawn at
// 640 x 960 from the generated atlas and saved for a person to look at.
class ScorePagesDrawTest : public MissionPagesFixture {
protected:
    static constexpr int H = 960;

    void SetUp() override {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        MissionPagesFixture::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    }
    // The frame's pixel and the atlas texel that show the control at the fraction (x from the left, y from the
    // top), compared channel by channel, the texel tinted by the control's colour.
    void expectPicture(const eng::Image& frame, GUIControl* c, float fx, float fy, const char* what) {
        const float tint = c->Colour.Get().r / 255.f;
        const Vector2 size = c->Size.Get();
        const Vector2 at = c->WorldMatrix.GetValue().TransformPoint(Vector2(fx * size.x, (1.f - fy) * size.y));
        const Box b = c->TextureBox.Get();
        const uint8_t* want = atlas.pixel(static_cast<int>((b.left + fx * (b.right - b.left)) * atlas.width()),
                                          static_cast<int>((b.top + fy * (b.bottom - b.top)) * atlas.height()));
        const uint8_t* got = frame.pixel(static_cast<int>(at.x), H - 1 - static_cast<int>(at.y));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i] * tint, 6) << what << " channel " << i;
    }
    // Whether a pixel of the colour shows anywhere in the rectangle of GUI points.
    static bool shows(const eng::Image& frame, int r, int g, int b, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = frame.pixel(x, H - 1 - y);
                if (std::abs(p[0] - r) < 6 && std::abs(p[1] - g) < 6 && std::abs(p[2] - b) < 6) return true;
            }
        return false;
    }
    template <class Page>
    static Page* page(MenuItem::MENU_TYPE type) {
        return dynamic_cast<Page*>(strip()->findMenu(type));
    }
    // The score page after a run of these combo points, counted to its end; null when it did not end.
    MenuScore* countedScorePage(int points) {
        // The medal exchange before the count needs the rank's missions in their slots.
        progress(1, 0);
        ComboPoints::I()->ntf_gotComboPoints(points);
        open(MenuItem::MENU_SCORE);
        auto* score = page<MenuScore>(MenuItem::MENU_SCORE);
        for (int i = 0; score && i < 600 && score->getState() != 12; ++i) frames(1);
        return score && score->getState() == 12 ? score : nullptr;
    }

    eng::Image atlas;
};

TEST_F(ScorePagesDrawTest, TheScorePageAfterACountedHiScore) {
    MenuScore* score = countedScorePage(5000);
    ASSERT_NE(score, nullptr);
    const eng::Image frame = shoot("score_page_hiscore");
    MenuScoreInfoPanel* info = score->getInfoPanel();
    // The beige box around (0.5, 0.6) of the screen, above its titles, framed by the outer box's edge; the
    // buttons cover its lower edge, the post buttons its left one.
    expectPicture(frame, info->getInnerBox(), 0.4f, 0.08f, "inner box");
    expectPicture(frame, info->getInnerBox(), 0.6f, 0.08f, "inner box, right");
    expectPicture(frame, info->getOuterBox(), 0.995f, 0.5f, "outer box's right edge");
    expectPicture(frame, info->getMainMenuButton(), 0.2f, 0.85f, "main-menu button");
    // "NEW HI-SCORE!" 7.5 % of the screen height below the number at 0.825.
    EXPECT_TRUE(shows(frame, 252, 178, 76, 200, 700, 440, 740));
    EXPECT_FALSE(shows(frame, 252, 178, 76, 200, 820, 440, 840)) << "not at the number itself";
    // The number stands wholly above the label: its digits' white, the label hidden, ends above the label's orange,
    // the number hidden. (Between the post button's caption and the chaser's eyes, below the tabs and above the
    // info box, all of them white in places.)
    BigNumberPanel* points = score->getPointsPanel();
    points->getHiScoreLabel()->show(false);
    const eng::Image number = shoot("score_page_hiscore_number");
    points->getHiScoreLabel()->show(true);
    points->getPointsLabel()->show(false);
    const eng::Image label = shoot("score_page_hiscore_label");
    int lowestWhite = H, highestOrange = -1;
    for (int y = 640; y < 860; ++y)
        for (int x = 140; x < 490; ++x) {
            const uint8_t *a = number.pixel(x, H - 1 - y), *b = label.pixel(x, H - 1 - y);
            if (a[0] > 245 && a[1] > 245 && a[2] > 245) lowestWhite = std::min(lowestWhite, y);
            if (std::abs(b[0] - 252) < 6 && std::abs(b[1] - 178) < 6 && std::abs(b[2] - 76) < 6) highestOrange = std::max(highestOrange, y);
        }
    ASSERT_GE(highestOrange, 0);
    EXPECT_GT(lowestWhite, highestOrange);
}

// Counts the clicks of a button.
struct Clicks {
    void clicked(GUIControl::EventData*) { ++count; }
    int count = 0;
};

// The caption in white on the part of a button between the two heights (GUI points, from the bottom): the
// rows it spans and the point at its middle, in frame pixels.
struct Caption {
    int rows = 0;
    int x = 0, y = 0;
};

Caption captionOn(const eng::Image& frame, GUIControl* button, float low, float high) {
    const Vector2 size = button->Size.Get();
    const Vector2 corner = button->LocalToWorld(Vector2(0, 0)), far = button->LocalToWorld(size);
    const int x0 = std::max(0, static_cast<int>(corner.x)), x1 = std::min(640, static_cast<int>(far.x));
    int first = -1, last = -1;
    long sumX = 0, count = 0;
    for (int y = static_cast<int>(960 - high); y < static_cast<int>(960 - low); ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            if (p[0] < 236 || p[1] < 236 || p[2] < 236) continue;
            if (first < 0) first = y;
            last = y;
            sumX += x;
            ++count;
        }
    if (count == 0) return {};
    return {last - first + 1, static_cast<int>(sumX / count), (first + last) / 2};
}

TEST_F(ScorePagesDrawTest, EachPostButtonsCaptionShowsWhereATapReachesThatButton) {
    MenuScore* score = countedScorePage(500);
    ASSERT_NE(score, nullptr);
    const eng::Image frame = shoot("score_page_posts");
    MenuScoreInfoPanel* info = score->getInfoPanel();
    VXButton* facebook = info->getFacebookButton();
    VXButton* twitter = info->getTwitterButton();
    GUIControl* banner = info->getPostBanner();
    // The Facebook button shows above the banner, the Twitter button below it.
    const float bannerBottom = banner->LocalToWorld(Vector2(0, 0)).y;
    const float bannerTop = banner->LocalToWorld(banner->Size.Get()).y;
    const Caption post = captionOn(frame, facebook, bannerTop, facebook->LocalToWorld(facebook->Size.Get()).y);
    const Caption tweet = captionOn(frame, twitter, twitter->LocalToWorld(Vector2(0, 0)).y, bannerBottom);
    EXPECT_GE(post.rows, 12) << "POST";
    EXPECT_GE(tweet.rows, 12) << "TWEET";
    Clicks onFacebook, onTwitter;
    facebook->Click += event_handler(&onFacebook, &Clicks::clicked);
    twitter->Click += event_handler(&onTwitter, &Clicks::clicked);
    for (const Caption& caption : {post, tweet}) {
        eng::TouchDispatcher::get()->touchBegan(1, eng::Point(static_cast<float>(caption.x), static_cast<float>(caption.y)));
        eng::TouchDispatcher::get()->touchEnded(1, eng::Point(static_cast<float>(caption.x), static_cast<float>(caption.y)));
        frames(1);
        delete ModalViewMessageController::existing(); // offline: the message that says so
    }
    EXPECT_EQ(onFacebook.count, 1);
    EXPECT_EQ(onTwitter.count, 1);
    facebook->Click -= event_handler(&onFacebook, &Clicks::clicked);
    twitter->Click -= event_handler(&onTwitter, &Clicks::clicked);
}

// A caption's white on a button, or its grey where the button is shown inactive.
bool captionLight(const uint8_t* p) {
    return p[0] > 170 && p[1] > 170 && p[2] > 170 && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 30;
}

// Every caption a player reads on the score page and the bottom bar after a run, and on the statistics page, stands
// at least 12 pixels high, the first line of one on two lines ("MAIN / MENU", "PLAY / NOW", "WEEKLY / HI-SCORE")
// too: MAIN MENU and WEEKLY HI-SCORE once stood 5 to 7 pixels high on their buttons.
TEST_F(ScorePagesDrawTest, TheButtonsCaptionsOnTheScoreAndStatisticsPagesCanBeRead) {
    MenuScore* score = countedScorePage(500);
    ASSERT_NE(score, nullptr);
    const eng::Image frame = shoot("score_page_captions");
    MenuScoreInfoPanel* info = score->getInfoPanel();
    const struct {
        const char* caption;
        GUIControl* button;
    } buttons[] = {{"GET STARS", info->getGetStarsButton()},      {"MAIN MENU", info->getMainMenuButton()},
                   {"SHOP", info->getShopButton()},                {"PLAY NOW", bottom()->getPlayButton()},
                   {"HEADSTART", bottom()->getHeadstartButton()}, {"CONTINUE", bottom()->getContinueButton()}};
    for (const auto& b : buttons)
        EXPECT_GE(firstInkLine(frame, b.button, Vector2(0.05f, 0.05f), Vector2(0.95f, 0.95f), captionLight), 12)
            << b.caption;

    strip()->request_show_menu_page(MenuItem::MENU_STATS);
    frames(5);
    auto* stats = page<StatsMenu>(MenuItem::MENU_STATS);
    ASSERT_NE(stats, nullptr);
    const eng::Image statistics = shoot("statistics_page_captions");
    // Its upper part: the bottom bar hides the rest.
    EXPECT_GE(firstInkLine(statistics, stats->getWeeklyButton(), Vector2(0.05f, 0.3f), Vector2(0.95f, 0.95f), captionLight), 12)
        << "WEEKLY HI-SCORE";
}

TEST_F(ScorePagesDrawTest, TheGoalsPageBesideAHiScoreShowsNoneOfItsGlowAndItsSkipButtonsWhole) {
    MenuScore* counted = countedScorePage(5000);
    ASSERT_NE(counted, nullptr);
    ASSERT_TRUE(counted->getPointsPanel()->gotHiScore());
    strip()->request_show_menu_page(MenuItem::MENU_MISSIONS);
    frames(90);
    ASSERT_NE(page<MenuScore>(MenuItem::MENU_SCORE), nullptr) << "the score page beside the goals page";
    // The glow turns every frame: any of it on the screen would make two frames differ.
    const eng::Image before = shoot("goals_page_after_hiscore");
    frames(1);
    const eng::Image after = gl.readFrame();
    long differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 640; ++x) differing += std::memcmp(before.pixel(x, y), after.pixel(x, y), 3) != 0;
    EXPECT_EQ(differing, 0);
    // Each goal's skip button whole on the screen, right of its row.
    auto* goals = page<MissionMenu>(MenuItem::MENU_MISSIONS);
    ASSERT_NE(goals, nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        VXButton* lock = goals->getPanel(slot)->getSkipButton();
        ASSERT_LE(lock->LocalToWorld(lock->Size.Get()).x, 640.f) << slot;
        expectPicture(before, lock, 0.9f, 0.9f, "the skip button's right edge");
        // The goal's picture: its symbol in the middle, on a tile of another colour.
        GUIControl* icon = goals->getPanel(slot)->getIcon();
        expectPicture(before, icon, 0.5f, 0.5f, "the goal's symbol");
        expectPicture(before, icon, 0.15f, 0.85f, "the goal's tile");
        const Box b = icon->TextureBox.Get();
        const auto texel = [&](float fx, float fy) {
            return atlas.pixel(static_cast<int>((b.left + fx * (b.right - b.left)) * atlas.width()),
                               static_cast<int>((b.top + fy * (b.bottom - b.top)) * atlas.height()));
        };
        const uint8_t *middle = texel(0.5f, 0.5f), *corner = texel(0.15f, 0.85f);
        EXPECT_GT(std::abs(middle[0] - corner[0]) + std::abs(middle[1] - corner[1]) + std::abs(middle[2] - corner[2]), 60)
            << slot;
    }
}

TEST_F(ScorePagesDrawTest, TheStatisticsPageWithMedals) {
    CheckpointController::I()->request_loadCheckpoint_missions_(EnvironmentCheckpointDef::CHECKPOINT(0));
    CheckpointController::I()->ntfGotOneMoreStar();
    CheckpointController::I()->ntfGotOneMoreStar();
    menuState->ntf_scorescreen_done_counting();
    open(MenuItem::MENU_STATS);
    auto* stats = page<StatsMenu>(MenuItem::MENU_STATS);
    ASSERT_NE(stats, nullptr);
    frames(5);
    ASSERT_EQ(stats->getMedals().size(), 2u);
    const eng::Image frame = shoot("statistics_page_medals");
    GUIControl* border = stats->getFrame();
    expectPicture(frame, border, 4.f / border->Size.Get().x, 0.5f, "frame's left margin");
    expectPicture(frame, stats->getRankBox(), 0.1f, 0.9f, "rank box");
    expectPicture(frame, stats->getMedalContainers()[2], 0.5f, 0.82f, "empty medal container");
    for (GUIControl* medal : stats->getMedals()) expectPicture(frame, medal, 0.2f, 0.85f, "medal");
}

TEST_F(ScorePagesDrawTest, TheStatisticsTabStandsClearOfTheRunsMetreCounterBesideIt) {
    MilesPanel2::I()->request_setMiles(12345);
    open(MenuItem::MENU_STATS);
    frames(5);
    const eng::Image frame = shoot("statistics_page_metres");
    // The counter's icon begins at 0.2 of the width; the page's tab, in the middle, begins after it ends.
    const float iconRight = 0.2f * 640 + GUISkin::Skin()->SizeFromRect("ingame signs/gui_meters").x *
                                             FitToScreenController::I()->getScaleToFitBestFit();
    GUIControl* tab = top()->getTabs()[0];
    const float tabLeft = tab->LocalToWorld(Vector2(0, 0)).x;
    EXPECT_LT(iconRight, tabLeft);
    // The tab's own left edge, with nothing of the run drawn over or under it.
    expectPicture(frame, tab, 3.f / tab->Size.Get().x, 0.5f, "the tab's left edge");
    expectPicture(frame, tab, 0.1f, 0.85f, "the tab's left part");
    delete MilesPanel2::existing();
}

TEST_F(ScorePagesDrawTest, TheNotEnoughStarsMessageOverTheGameOverMenu) {
    IngameValutaController::I()->ntf_earned(1234);
    ModalViewMessageController::LastMoneyDifference = 25000;
    open(MenuItem::MENU_SCORE);
    ModalViewMessageController::I()->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
    auto* message = dynamic_cast<ModalMessage_notEnoughMoney*>(ModalViewMessageController::I()->getCurrentMessage());
    ASSERT_NE(message, nullptr);
    const eng::Image frame = shoot("message_not_enough_stars");
    // One 64-point tile below the centre, 0.24 screen widths apart.
    VXButton* free = message->getFreeStarsButton();
    VXButton* get = message->getGetStarsButton();
    EXPECT_EQ(free->Position.Get().y, 480 - 64);
    EXPECT_NEAR(get->Position.Get().x - free->Position.Get().x, 0.24f * 640, 1e-3f);
    expectPicture(frame, free, 0.2f, 0.85f, "free stars");
    expectPicture(frame, get, 0.2f, 0.85f, "get stars");
    // The tint covers the menu elsewhere.
    const uint8_t* corner = frame.pixel(4, 4);
    EXPECT_LT(corner[1], 40);
}

} // namespace
