#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "game/level/SeasonController.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreeen_background.h"
#include "game/menus/StartScreeen_curtain.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenMenu.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/menus/StartScreenFixture.h"
#include "tests/support/InkLine.h"

namespace {

// In play the season is summer; this one loads another season's atlas by the naming rule.
struct SeasonStartScreen : MenuController_startScreen {
    explicit SeasonStartScreen(int season) { loadAtlas(season); }
};

// A colour read from the screen or from an atlas.
struct Rgb {
    int r, g, b;
};

// The start screen drawn at 640 x 960 from the generated atlases, saved for a person to look at.
class StartScreenDrawTest : public StartScreenFixture {
protected:
    void SetUp() override {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        StartScreenFixture::SetUp();
    }
    eng::Image shoot(const std::string& name) {
        const std::string dir = std::string(TOVIK_ASSETS_DIR) + "/../screens";
        mkdir(dir.c_str(), 0755);
        EXPECT_TRUE(gl.saveFrame(dir + "/" + name + ".png"));
        return gl.readFrame();
    }
    // The start screen of a season, shown and drawn once.
    void showSeason(int season) {
        new SeasonStartScreen(season);
        showStartScreen();
        frame();
    }
    void leave() {
        delete StartScreenController::existing();
        delete MenuController_startScreen::existing();
    }
    // The sprite's own fill, read from the season's atlas clear of its frame and label.
    static Rgb atlasFill(const std::string& atlasFile, const std::string& sprite) {
        eng::Image atlas;
        EXPECT_TRUE(atlas.loadPng(eng::Files::get()->readAll(atlasFile)));
        const Box rect = GUISkin::Skin()->Rect(sprite);
        const uint8_t* p =
            atlas.pixel(static_cast<int>((rect.left + 0.2f * (rect.right - rect.left)) * atlas.width()),
                        static_cast<int>((rect.top + 0.85f * (rect.bottom - rect.top)) * atlas.height()));
        return {p[0], p[1], p[2]};
    }
    // The frame's colour at the same place of a control's picture.
    static Rgb screenFill(const eng::Image& frame, GUIControl* control) {
        const Vector2 size = control->Size.Get();
        const Vector2 at = control->LocalToWorld(Vector2(0.2f * size.x, 0.15f * size.y));
        const uint8_t* p = frame.pixel(static_cast<int>(at.x), 960 - 1 - static_cast<int>(at.y));
        return {p[0], p[1], p[2]};
    }
    static void expectNear(const Rgb& a, const Rgb& b) {
        EXPECT_NEAR(a.r, b.r, 4);
        EXPECT_NEAR(a.g, b.g, 4);
        EXPECT_NEAR(a.b, b.b, 4);
    }
    static int distance(const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    GUIControl* holderChild(int item, int child) {
        return menu()->getHolder()->Children.Get(item)->Children.Get(child);
    }
    GUIControl* optionsButton() { return holderChild(0, 3); }
    GUIControl* moreGamesButton() { return holderChild(0, 4); }
    GUIControl* logo() { return holderChild(0, 5); }
    GUIControl* bowlFront() { return holderChild(3, 3); }
    GUIControl* shopButton() { return holderChild(3, 4); }
    GUIControl* sign() { return holderChild(4, 0); }
};

TEST_F(StartScreenDrawTest, SummerAndWinterShowTheirOwnTintsOnTheLogoTheShopButtonAndTheSign) {
    const struct {
        int season;
        const char* atlas;
        const char* shot;
    } seasons[] = {{SEASONS::SUMMER, "GuiAtlas_start_summerHD.png", "start_screen_summer"},
                   {SEASONS::WINTER, "GuiAtlas_start_winterHD.png", "start_screen_winter"}};
    Rgb seen[2][3];
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(seasons[s].shot);
        showSeason(seasons[s].season);
        const eng::Image frame = shoot(seasons[s].shot);
        // The places the screen gives them: logo (0.5, 0.75), bowl (0.5, 0.25), sign (0.5, 0.51).
        EXPECT_EQ(logo()->Position.Get(), Vector2(320, 720));
        EXPECT_NEAR(bowlFront()->Position.Get().y, 0.25f * 960 + 9.6f, 1e-3f);
        EXPECT_NEAR(sign()->Position.Get().x, 320, 1e-3f);
        const struct {
            GUIControl* control;
            const char* sprite;
        } parts[] = {{logo(), "Start menu/logotype"},
                     {shopButton(), "Start menu/btn_shop"},
                     {sign(), "Start menu/swipetostart"}};
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(parts[p].sprite);
            seen[s][p] = screenFill(frame, parts[p].control);
            expectNear(seen[s][p], atlasFill(seasons[s].atlas, parts[p].sprite));
        }
        leave();
    }
    for (int p = 0; p < 3; ++p) EXPECT_GT(distance(seen[0][p], seen[1][p]), 30) << p;
}

// The start screen's buttons' captions stand at least 12 pixels high; OPTIONS once stood 6.
TEST_F(StartScreenDrawTest, TheButtonsCaptionsCanBeRead) {
    showSeason(SEASONS::SUMMER);
    const eng::Image frame = shoot("start_screen_captions");
    const struct {
        const char* caption;
        GUIControl* button;
    } buttons[] = {{"OPTIONS", optionsButton()}, {"MORE", moreGamesButton()}, {"SHOP", shopButton()}};
    for (const auto& b : buttons)
        EXPECT_GE(firstInkLine(frame, b.button, Vector2(0.05f, 0.05f), Vector2(0.95f, 0.95f), captionWhite), 12)
            << b.caption;
}

TEST_F(StartScreenDrawTest, TheOpenCurtainShowsItsToggles) {
    showSeason(SEASONS::WINTER);
    frames(30); // the first closing slide
    MenuController_startScreen::I()->ntf_button_click_option();
    frames(30);
    ASSERT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_OPENED);
    const eng::Image frame = shoot("start_screen_curtain");
    StartScreeen_curtain* curtain = menu()->getCurtain();
    const struct {
        GUIControl* toggle;
        const char* sprite;
    } toggles[] = {{curtain->getSoundsToggle(), "Start menu/btn_FX"},
                   {curtain->getMusicToggle(), "Start menu/btn_music"},
                   {curtain->getTutorialToggle(), "Start menu/btn_tutoriel"},
                   {curtain->getVoiceToggle(), "Start menu/btn_pelinora_on"}};
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.sprite);
        expectNear(screenFill(frame, t.toggle), atlasFill("GuiAtlas_start_winterHD.png", t.sprite));
    }
}

TEST_F(StartScreenDrawTest, TheCreditsRollShowsOrangeTextAlsoThroughTheBowl) {
    showSeason(SEASONS::WINTER);
    menu()->CreditsClicked(menu()->getCurtain());
    frames(240);
    const eng::Image frame = shoot("start_screen_credits");
    // The roll passes behind the bowl's upper part, left of the fish: its lines show through the glass, and
    // are gone from it once the roll is closed.
    menu()->SetCredits(false);
    frames(1);
    const eng::Image closed = gl.readFrame();
    long through = 0;
    for (int y = 540; y < 600; ++y)
        for (int x = 150; x < 300; ++x) through += std::memcmp(closed.pixel(x, y), frame.pixel(x, y), 3) != 0;
    EXPECT_GT(through, 150);
    // Rows within the roll's middle, the upper 70 % of the screen.
    int orange = 0;
    for (int y = 960 - 860; y < 960 - 400; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const uint8_t* p = frame.pixel(x, y);
            if (p[0] > 200 && p[1] > 70 && p[1] < 150 && p[2] < 60) ++orange;
        }
    EXPECT_GT(orange, 50);
}

} // namespace
